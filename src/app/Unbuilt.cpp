// Methods that the start-up, the open sequence and the preferences reader call, of
// features that are not in the program yet. Each does nothing until its feature lands;
// move the body to the feature's own folder then.

#include "app/Finestra1.h"

// Filled in when kiosk mode lands.
void Finestra1::AttivaKioskMode() {}

// Filled in when kiosk mode lands (it reads the kiosk password file).
void Finestra1::ApriPasswordKioskMode() {}
