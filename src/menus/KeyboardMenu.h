#pragma once
// Shows the program's menus from the keyboard window: from its title strip's menu
// button and as its context menu (anywhere but in the notes area, which keeps its own
// editing menu). The menu items' shortcuts work while the keyboard window is active.

class MenuBar;
class QMenu;
class QWidget;
class TitleStrip;

// Watches for the keyboard window and gives it the menu of `bar` once, when it first
// shows: the items' shortcuts at once, the menu itself when it is first asked for. The
// watch lives as long as `bar`.
void installKeyboardMenu(MenuBar& bar);

// The keyboard menu given to `window`, built on the first call; nullptr before the
// window first showed.
QMenu* keyboardMenuOf(QWidget& window);

// Opens the keyboard menu of `window` from the menu button of `strip` (a strip the
// window gets after it first showed; the first one is connected when it shows).
void connectMenuButton(TitleStrip& strip, QWidget& window);
