#pragma once
// Shows the program's menus from the keyboard window: from its title strip's menu
// button and as its context menu (anywhere but in the notes area, which keeps its own
// editing menu). The menu items' shortcuts work while the keyboard window is active.

class MenuBar;
class QMenu;
class QWidget;

// Watches for the keyboard window and gives it the menu of `bar` once, when it first
// shows. The watch lives as long as `bar`.
void installKeyboardMenu(MenuBar& bar);

// The keyboard menu given to `window`, or nullptr before it first showed.
QMenu* keyboardMenuOf(const QWidget& window);
