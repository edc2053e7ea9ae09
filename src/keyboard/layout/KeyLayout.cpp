// The key pitch and heights, derived from the window's width and style, and
// the placement of single keys and toolbar buttons in units of the half-pitch F.

#include "keyboard/layout/KeyLayout.h"

#include "framework/Geometry.h"
#include "keyboard/layout/LayoutSupport.h"

namespace {

// Shows a button at (left, top), one pitch lower while the toolbar row is on.
// Returns the half-pitch F of the window's current width and style.
int placeAt(const Finestra1& window, BevelButton* button, int left, int top) {
  const int f = layout::halfPitch(window);
  button->setVisible(true);
  const bool toolbar = window.settings.ToolbarAttiva;
  button->move(left, toolbar ? top + 2 * f : top);
  return f;
}

}  // namespace

KeyLayout::KeyLayout(Finestra1& window) : w_(window) {}

void KeyLayout::DTasto(BevelButton* key, double w, double h, int left, int top) {
  if (!key) return;
  const int f = placeAt(w_, key, left, top);
  if (w_.settings.TipoSpazioTasti == KeyGap::None) {
    gap_ = 0;
  } else if (w_.settings.TipoSpazioTasti == KeyGap::Small) {
    gap_ = toPixels(f / 6.0);
  } else if (w_.settings.TipoSpazioTasti == KeyGap::Medium) {
    gap_ = toPixels(f / 4.0);
  } else if (w_.settings.TipoSpazioTasti == KeyGap::Large) {
    gap_ = toPixels(f / 3.0);
  }
  // The gap comes off the right and bottom edges: the left and top edges stay on the
  // grid, so neighbours stand the gap apart.
  key->resize(toPixels(w * f - gap_), toPixels(h * f - gap_));
  key->setTextSize(f);
}

void KeyLayout::DTastoToolbar(BevelButton* key, double w, double h, int left, int top) {
  if (!key) return;
  const int f = placeAt(w_, key, left, top);
  key->resize(toPixels(w * f), toPixels(h * f));
  key->setTextSize(f - 2);
}

void KeyLayout::RidimensionaTastiera() {
  const int units = layout::unitCount(w_);
  const KeyboardStyle style = w_.settings.style;
  const int f = w_.Width() / units;
  pitch_ = 2.0 * f;
  const double l = pitch_;
  const bool toolbar = w_.settings.ToolbarAttiva;

  if (layout::checked(layout::kNotes)) {
    w_.setMinHeight(toPixels((toolbar ? 9 : 8) * l + 40));
    if (w_.Height() < w_.MinHeight()) w_.setHeight(w_.MinHeight());
  } else {
    const int titleBar = w_.hasTitleStrip() ? 16 : 0;
    const bool minimal = style == KeyboardStyle::Minimal;
    if (toolbar) {
      if (minimal) {
        w_.setHeight(toPixels(6 * l + titleBar));
      } else {
        w_.setHeight(toPixels(7 * l + titleBar));
        w_.setMinHeight(145);
      }
    } else if (minimal || style == KeyboardStyle::Keypad) {
      w_.setHeight(toPixels(5 * l + titleBar));
    } else {
      w_.setHeight(toPixels(6 * l + titleBar));
      w_.setMinHeight(136);
    }
  }

  // A width on the style's grid is laid out now; any other is trimmed down to the grid
  // and the resize event that follows brings the layout. The pass that finishes a trim
  // itself lays out at the pitch just set, so a refused width never loops.
  if (w_.Width() == f * units || sizingNested_) {
    DisegnaTasti();
    return;
  }
  const int passes = layoutPasses_;
  w_.setWidth(w_.Width() - w_.Width() % units);
  if (layoutPasses_ == passes) {
    // The resize event did not come back here: the window is hidden (its resize event
    // waits for the show), or the width was set from inside its own resize handler.
    sizingNested_ = true;
    RidimensionaTastiera();
    sizingNested_ = false;
  }
}
