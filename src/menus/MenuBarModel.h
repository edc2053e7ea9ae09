#pragma once
// The program's menu bar: File, Edit, Keyboard, Extras and Kiosk Mode, with the About
// item of the application menu. The menus are data as well as commands: the check
// marks record the keyboard style, the size preset, the notes state and the kiosk
// options, and a few item texts record on/off states.
//
// There is no global menu bar on Linux desktops; the one model is shown as the
// keyboard's menu (from the title strip's menu button and as its context menu).

#include <QStringList>

class MenuBar;
class QMenu;
class QWidget;

// Builds the five menus and their items, in menu order, without check marks.
void buildMenuBar(MenuBar& bar);

// Registers the command of every named item under the item's name (names match
// without regard to letter case), plus the Edit items, which act on the focused text
// control of the program's own windows.
void bindMenuHandlers(MenuBar& bar);

// Gives the Font submenu one item per family, in the given order: the designed item
// (index 0) carries the first family, and item i the family i.
void fillFontMenu(MenuBar& bar, const QStringList& families);

// Enables the Edit items exactly when a text control of the program's own windows has
// the focus (Undo also needs something to undo, Cut and Copy a selection, Paste an
// editable control). The keyboard's menu runs it after the enabling pass; the program's
// own enabling rules leave the Edit items alone.
void enableEditItems(MenuBar& bar);

// The keyboard's menu: the application menu's About, Preferences and Quit first, then
// File, Edit, Keyboard, Extras and Kiosk Mode as submenus. Owned by parent; the
// enabling pass (and enableEditItems) runs before it and each of its submenus shows.
QMenu* buildKeyboardMenu(MenuBar& bar, QWidget* parent);
