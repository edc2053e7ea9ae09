// The key pitch and heights, derived from the window's width and style, and
// the placement of single keys and toolbar buttons in units of the half-pitch F.

#include "keyboard/layout/KeyLayout.h"

#include "framework/Geometry.h"
#include "framework/Menu.h"
#include "framework/Window.h"
#include "keyboard/base/KeyboardHost.h"
#include "keyboard/base/MenuItems.h"
#include "keyboard/layout/LayoutSupport.h"

namespace {

// Shows a button at (left, top), one pitch lower while the toolbar row is on.
// Returns the half-pitch F of the window's current width and style.
int placeAt(const Window& window, const Settings& settings, BevelButton* button, int left,
            int top) {
  const int f = layout::halfPitch(window, settings);
  button->setVisible(true);
  const bool toolbar = settings.ToolbarAttiva;
  button->move(left, toolbar ? top + 2 * f : top);
  return f;
}

}  // namespace

KeyLayout::KeyLayout(KeyboardControls& controls, Settings& settings, Window& window,
                     const KeyboardHost& host, ToolbarToggleWindow& toolbarToggle)
    : controls_(controls),
      settings_(settings),
      window_(window),
      host_(host),
      toolbarToggle_(toolbarToggle) {}

bool KeyLayout::notesOpen() const {
  const MenuItem* item = AppuntiAttiva(host_.menuBar());
  return item && item->Checked();
}

void KeyLayout::DTasto(BevelButton* key, double w, double h, int left, int top) {
  if (!key) return;
  const int f = placeAt(window_, settings_, key, left, top);
  if (settings_.TipoSpazioTasti == KeyGap::None) {
    gap_ = 0;
  } else if (settings_.TipoSpazioTasti == KeyGap::Small) {
    gap_ = toPixels(f / 6.0);
  } else if (settings_.TipoSpazioTasti == KeyGap::Medium) {
    gap_ = toPixels(f / 4.0);
  } else if (settings_.TipoSpazioTasti == KeyGap::Large) {
    gap_ = toPixels(f / 3.0);
  }
  // The gap comes off the right and bottom edges: the left and top edges stay on the
  // grid, so neighbours stand the gap apart.
  key->resize(toPixels(w * f - gap_), toPixels(h * f - gap_));
  key->setTextSize(f);
}

void KeyLayout::DTastoToolbar(BevelButton* key, double w, double h, int left, int top) {
  if (!key) return;
  const int f = placeAt(window_, settings_, key, left, top);
  key->resize(toPixels(w * f), toPixels(h * f));
  key->setTextSize(f - 2);
}

void KeyLayout::RidimensionaTastiera() {
  const int units = layout::unitCount(settings_);
  const KeyboardStyle style = settings_.style;
  const int f = window_.Width() / units;
  pitch_ = 2.0 * f;
  const double l = pitch_;
  const bool toolbar = settings_.ToolbarAttiva;

  if (notesOpen()) {
    window_.setMinHeight(toPixels((toolbar ? 9 : 8) * l + 40));
    if (window_.Height() < window_.MinHeight()) window_.setHeight(window_.MinHeight());
  } else {
    const int titleBar = window_.hasTitleStrip() ? 16 : 0;
    const bool minimal = style == KeyboardStyle::Minimal;
    if (toolbar) {
      if (minimal) {
        window_.setHeight(toPixels(6 * l + titleBar));
      } else {
        window_.setHeight(toPixels(7 * l + titleBar));
        window_.setMinHeight(145);
      }
    } else if (minimal || style == KeyboardStyle::Keypad) {
      window_.setHeight(toPixels(5 * l + titleBar));
    } else {
      window_.setHeight(toPixels(6 * l + titleBar));
      window_.setMinHeight(136);
    }
  }

  // A width on the style's grid is laid out now; any other is trimmed down to the grid
  // and the resize event that follows brings the layout. The pass that finishes a trim
  // itself lays out at the pitch just set, so a refused width never loops.
  if (window_.Width() == f * units || sizingNested_) {
    DisegnaTasti();
    return;
  }
  const int passes = layoutPasses_;
  window_.setWidth(window_.Width() - window_.Width() % units);
  if (layoutPasses_ == passes) {
    // The resize event did not come back here: the window is hidden (its resize event
    // waits for the show), or the width was set from inside its own resize handler.
    sizingNested_ = true;
    RidimensionaTastiera();
    sizingNested_ = false;
  }
}
