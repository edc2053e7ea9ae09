#pragma once
// The desktop around the keyboard, on a connection of the test's own: what the X server
// shows of a window, and the requests that other programs (a pager, a panel, a key of
// the window manager) send about it.
#include <optional>

namespace desktop {

// A window manager announces itself on the root window.
bool windowManagerRuns();
// Mapped, and its parents too: the user can see it.
bool viewable(unsigned long window);
// The window's _NET_WM_WINDOW_OPACITY as a fraction (1.0 when it has none).
double opacity(unsigned long window);

// A panel's "show desktop" on or off (what wmctrl -k sends).
void showDesktop(bool on);
// A pager's iconify request (WM_CHANGE_STATE to IconicState).
void iconify(unsigned long window);
// A pager's request to add a state: full screen, or maximised both ways.
enum class State { Fullscreen, Maximized };
void addState(unsigned long window, State state);

}  // namespace desktop
