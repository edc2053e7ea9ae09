// Handlers of the keyboard window's controls that the input, behaviour, labels and
// notes features fill in as they land; until then each does nothing, and a MouseDown
// or MouseUp returns false so the key keeps its ordinary click. Move a body out of this
// file into the feature's own folder when you write it.

#include "app/Finestra1.h"

void Finestra1::TimerAngolo_Action() {}
