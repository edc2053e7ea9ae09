/*
 * Looks up the style's unit count and divides the window's width by it, dropping the remainder, to
 * get F.
 */
#include "keyboard/layout/LayoutSupport.h"

#include "framework/Window.h"

namespace layout {

int unitCount(const Settings& settings) { return settings::styleRow(settings.style).units; }

int halfPitch(const Window& window, const Settings& settings) {
  return window.Width() / unitCount(settings);
}

}  // namespace layout
