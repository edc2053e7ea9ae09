#pragma once
// Kiosk mode as the rest of the program sees it: whether it is on, what it locks, and
// the one switch command that the Kiosk Mode menu and the status-bar menu share.
// Entering and leaving are Finestra1::AttivaKioskMode and Finestra1::DisattivaKioskMode.

class MenuItem;

namespace kiosk {

// Kiosk mode is on while the Kiosk Mode menu's first item does not read "Enable Kiosk
// Mode".
bool attivo();
// On, with "Disable Move" ticked: the keyboard may not be moved or resized by the user.
bool spostamentoBloccato();
// The eight kiosk options in menu order (none missing once the menu bar exists).
MenuItem* opzione(int i);
constexpr int kOpzioni = 8;
// At least one of the eight options is ticked.
bool qualcheOpzione();

// "Enable Kiosk Mode" / "Disable Kiosk Mode": the Password window's one-field form while
// kiosk mode is on, its two-field form while it is off and an option is ticked, else the
// warning and a beep.
void CommutaKioskMode();

// Shows the kiosk-mode warning and beeps.
void MostraAvvisoSafeMode();

}  // namespace kiosk
