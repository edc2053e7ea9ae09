// The other features' windows that OK opens. Each is reached here only, so that OK's own
// steps read as the order of things the user sees.

#include "app/Finestra1.h"
#include "dialogs/AvvisoZoom.h"
#include "preferences/Preferenze.h"

// Waits for the answer; the keyboard stays usable meanwhile.
void Preferenze::MostraAvvisoZoom() { ::MostraAvvisoZoom(tastiera()); }

void Preferenze::MostraPassword() {}

void Preferenze::MostraAvvisoSafeMode() {}
