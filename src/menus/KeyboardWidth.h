#pragma once
// The bounds of the keyboard's width when a menu command sets it: the style's minimum
// below, the window's maximum and the available width of its screen above, so that the
// keyboard never ends narrower than its style allows nor wider than the screen shows.

class Finestra1;

namespace appmenu {

// The widest the keyboard may be: its maximum width, no wider than the available area
// of the screen it stands on (the main screen when it stands on none).
int widestKeyboard(const Finestra1& window);

// `wanted` within [minWidth, widest]; where the two cross, the minimum wins.
int boundedWidth(int wanted, int minWidth, int widest);

}  // namespace appmenu
