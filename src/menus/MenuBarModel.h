#pragma once
// The program's menu bar: File, Edit, Keyboard, Extras and Kiosk Mode, with the About
// item of the application menu. The menus are data as well as commands: the check
// marks record the keyboard style, the size preset, the notes state and the kiosk
// options, and a few item texts record on/off states.
//
// There is no global menu bar on Linux desktops; the one model is shown as the
// keyboard's menu (from the title strip's menu button and as its context menu).

#include <QStringList>

#include <functional>

class MenuBar;
class MenuItem;
class QMenu;
class QWidget;

// Builds the five menus and their items, in menu order, without check marks.
void buildMenuBar(MenuBar& bar);

// Registers the command of every named item under the item's name (names match
// without regard to letter case), plus the Edit items, which act on the focused text
// control of the program's own windows; installs the enabling rules as the bar's
// enabling pass, and the keyboard window's menu (installKeyboardMenu).
void bindMenuHandlers(MenuBar& bar);

// Registers `command` for the item `name`, in place of any handler bound before. The
// enabling pass runs first, and the command runs only while it leaves the item enabled,
// whether the item was chosen from a menu or reached through its shortcut. Features
// that bring a command of their own (the kiosk mode, the About, Preferences and labels
// windows) register it with this.
void bindMenuCommand(MenuBar& bar, const QString& name, std::function<void(MenuItem*)> command);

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
