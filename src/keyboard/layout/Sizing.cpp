// The window's key pitch and heights, derived from its width and the checked style.

#include "framework/Geometry.h"
#include "keyboard/layout/LayoutSupport.h"

void Finestra1::RidimensionaTastiera() {
  const int units = layout::unitCount();
  // Without a checked style there is no grid to size against (nothing to divide by);
  // the style commands always leave one checked, and the window keeps its geometry
  // until they do.
  if (units == 0) return;

  const int f = Width() / units;
  Ltasto = 2.0 * f;
  const double l = Ltasto;
  const bool toolbar = ToolbarAttiva == QLatin1String("acceso");

  if (layout::checked(layout::kNotes)) {
    setMinHeight(toPixels((toolbar ? 9 : 8) * l + 40));
    if (Height() < MinHeight()) setHeight(MinHeight());
  } else {
    const int titleBar = hasTitleStrip() ? 16 : 0;
    const bool minimal = layout::checked(layout::kMinimal);
    if (toolbar) {
      if (minimal) {
        setHeight(toPixels(6 * l + titleBar));
      } else {
        setHeight(toPixels(7 * l + titleBar));
        setMinHeight(145);
      }
    } else if (minimal || layout::checked(layout::kKeypad)) {
      setHeight(toPixels(5 * l + titleBar));
    } else {
      setHeight(toPixels(6 * l + titleBar));
      setMinHeight(136);
    }
  }

  // A width on the style's grid is laid out now; any other is trimmed down to the grid
  // and the resize event that follows brings the layout. The pass that finishes a trim
  // itself lays out at the pitch just set, so a refused width never loops.
  if (Width() == f * units || sizingNested_) {
    DisegnaTasti();
    return;
  }
  const int passes = layoutPasses_;
  setWidth(Width() - Width() % units);
  if (layoutPasses_ == passes) {
    // The resize event did not come back here: the window is hidden (its resize event
    // waits for the show), or the width was set from inside its own resize handler.
    sizingNested_ = true;
    RidimensionaTastiera();
    sizingNested_ = false;
  }
}
