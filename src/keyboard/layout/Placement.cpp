// Placement of single keys and toolbar buttons in units of the half-pitch F.

#include "framework/Geometry.h"
#include "keyboard/layout/LayoutSupport.h"

namespace {

// Shows a button at (left, top), one pitch lower while the toolbar row is on.
// Returns the half-pitch F of the window's current width and style.
int placeAt(const Finestra1& window, BevelButton* button, int left, int top) {
  const int f = layout::halfPitch(window.Width());
  button->setVisible(true);
  const bool toolbar = window.ToolbarAttiva == QLatin1String("acceso");
  button->move(left, toolbar ? top + 2 * f : top);
  return f;
}

}  // namespace

void Finestra1::DTasto(BevelButton* key, double w, double h, int left, int top) {
  if (!key) return;
  const int f = placeAt(*this, key, left, top);
  if (TipoSpazioTasti == QLatin1String("nessuno")) {
    SpazioTasti = 0;
  } else if (TipoSpazioTasti == QLatin1String("piccolo")) {
    SpazioTasti = toPixels(f / 6.0);
  } else if (TipoSpazioTasti == QLatin1String("medio")) {
    SpazioTasti = toPixels(f / 4.0);
  } else if (TipoSpazioTasti == QLatin1String("grande")) {
    SpazioTasti = toPixels(f / 3.0);
  }
  // The gap comes off the right and bottom edges: the left and top edges stay on the
  // grid, so neighbours stand SpazioTasti apart.
  key->resize(toPixels(w * f - SpazioTasti), toPixels(h * f - SpazioTasti));
  key->setTextSize(f);
}

void Finestra1::DTastoToolbar(BevelButton* key, double w, double h, int left, int top) {
  if (!key) return;
  const int f = placeAt(*this, key, left, top);
  key->resize(toPixels(w * f), toPixels(h * f));
  key->setTextSize(f - 2);
}
