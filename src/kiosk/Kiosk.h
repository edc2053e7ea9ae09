#pragma once
// Kiosk mode's one switch command, which the Kiosk Mode menu and the status-bar menu
// share, and its warning. What kiosk mode locks is keyboard/behaviour/KioskState.h; entering
// and leaving it are kiosk/KioskMode.h.

#include "keyboard/behaviour/KioskState.h"

namespace kiosk {

// "Enable Kiosk Mode" / "Disable Kiosk Mode": the Password window's one-field form while
// kiosk mode is on, its two-field form while it is off and an option is ticked, else the
// warning and a beep.
void ToggleKioskMode();

// Shows the kiosk-mode warning and beeps.
void ShowSafeModeWarning();

}  // namespace kiosk
