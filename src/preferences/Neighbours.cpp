// The other features' windows that OK opens. Each is reached here only, so that OK's own
// steps read as the order of things the user sees.

#include "dialogs/AvvisoZoom.h"
#include "framework/SingleInstance.h"
#include "keyboard/window/Finestra1.h"
#include "kiosk/Kiosk.h"
#include "kiosk/Password.h"
#include "preferences/Preferenze.h"

// Waits for the answer; the keyboard stays usable meanwhile.
void Preferenze::ShowZoomWarning() { ::ShowZoomWarning(tastiera()); }

// Its OK stores a first kiosk password without entering kiosk mode (app.PassPref).
void Preferenze::ShowPasswordWindow() { SingleInstance<Password>::get().Show(); }

// The warning that no kiosk option is ticked, with its beep.
void Preferenze::ShowSafeModeWarning() { kiosk::ShowSafeModeWarning(); }
