// The other features' windows that OK opens. Each is reached here only, so that OK's own
// steps read as the order of things the user sees.

#include "preferences/Preferenze.h"

void Preferenze::MostraAvvisoZoom() {}

void Preferenze::MostraPassword() {}

void Preferenze::MostraAvvisoSafeMode() {}
