// The dashboard's key geometry: a grid 29 units wide and 10 high, one unit being the
// window's width divided by 29. Rows are two units high, keys abut, and every row fills
// the width exactly, so the width is snapped down to a multiple of 29 first.

#include "dashboard/DashboardKeys.h"
#include "dashboard/FinestraDashboard.h"

namespace {

constexpr int kGridUnits = 29;

}  // namespace

void FinestraDashboard::Event_Resized() {
  if (!FinestraMAXI) RidimensionaTastiera();
}

void FinestraDashboard::RidimensionaTastiera() {
  const int width = Width();
  const int unit = width / kGridUnits;
  Ltasto = 2.0 * unit;
  if (width == unit * kGridUnits) {
    DisegnaTasti();
    return;
  }
  // Always down, never up: 463 becomes 435, which keeps the unit.
  const int passes = layoutPasses_;
  setWidth(width - width % kGridUnits);
  // On a shown window the width change runs the resize handler, which places the keys;
  // on a hidden window, or from inside that handler, nothing has placed them yet.
  if (layoutPasses_ == passes) DisegnaTasti();
}

void FinestraDashboard::DisegnaTasti() {
  ++layoutPasses_;
  for (const dashboard::KeyDesign& d : dashboard::keyTable()) {
    BevelButton* key = d.named ? static_cast<BevelButton*>(this->*d.named) : Tasto(d.index);
    const int left = static_cast<int>(d.left / 2.0 * Ltasto);
    const int top = static_cast<int>(d.row * Ltasto);
    DTasto(key, d.width, 2, left, top);
  }
}

void FinestraDashboard::DTasto(BevelButton* key, double wf, double hf, int left, int top) {
  if (!key) return;
  const int unit = Width() / kGridUnits;
  key->setVisible(true);
  // The top argument counts from the row above the first.
  key->setGeometry(left, top - 2 * unit, static_cast<int>(unit * wf), static_cast<int>(unit * hf));
  key->setTextSize(unit);
}
