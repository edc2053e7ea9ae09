// Bringing the program to the front for typing into its own fields.

#include <QTimer>

#include "framework/Window.h"
#include "keyboard/input/KeyInput.h"

void KeyInput::PortaInPrimoPiano() {
  // The caller is often a window still opening; it shows before the loop turns. The focus
  // rule then gives the focus to the window of ours the user types into, never to the
  // keyboard while such a window is open (the keyboard may still hold the focus for its
  // notes: activating the active window would let it take the focus back).
  QTimer::singleShot(0, &window_, [this] { around_.updateFocus(); });
}
