// Clicks that keep the default handling: in the notes area and in the window's content
// (reported by the title-bar events). Neither handler does anything.

#include "keyboard/window/Finestra1.h"

bool Finestra1::CampoTesto_MouseDown(int, int) { return false; }

bool Finestra1::WindowsEvents_WindowClickContentRgn(int, int, float, float, float, float, int, int,
                                                    int, int) {
  return false;
}
