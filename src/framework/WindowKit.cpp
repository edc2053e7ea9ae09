/*
 * Stores six on/off options as Qt properties on the window itself, so no separate table has to
 * follow a window's lifetime. A setter writes the property first and then, for four of the
 * options, passes the value to the title strip or the platform effects. The getters read only the
 * property, so they report the value last set even when there was no strip or platform to apply
 * it.
 */
#include "framework/WindowKit.h"

#include <QVariant>
#include <QWidget>

#include "framework/TitleStrip.h"
#include "framework/Window.h"
#include "platform/Platform.h"

namespace windowkit {
namespace {

// Setter and getter share these constants because setProperty() takes any name: a misspelt one
// would quietly create another property.
constexpr char kToolbarButton[] = "HasToolbarButtonMBS";
constexpr char kCollapseBox[] = "HasCollapseBoxMBS";
constexpr char kFullZoomButton[] = "HasFullZoomButtonMBS";
constexpr char kAllSpaces[] = "WindowVisibleInAllSpacesMBS";
constexpr char kHideOnFullScreen[] = "HideOnFullScreenMBS";
constexpr char kFullScreenAuxiliary[] = "FullScreenAuxiliaryMBS";

// Also nullptr for a widget that is not a Window; the setters then only record the value.
TitleStrip* stripOf(QWidget& window) {
  auto* w = qobject_cast<Window*>(&window);
  return w ? w->titleStrip() : nullptr;
}

// A property never set gives an invalid QVariant, which toBool() turns into false.
bool get(const QWidget& window, const char* name) { return window.property(name).toBool(); }

}  // namespace

void setHasToolbarButton(QWidget& window, bool on) {
  window.setProperty(kToolbarButton, on);
  if (TitleStrip* strip = stripOf(window)) strip->setHasToolbarButton(on);
}

void setHasCollapseBox(QWidget& window, bool on) {
  window.setProperty(kCollapseBox, on);
  if (TitleStrip* strip = stripOf(window)) strip->setHasCollapseBox(on);
}

void setHasFullZoomButton(QWidget& window, bool on) {
  window.setProperty(kFullZoomButton, on);
  if (TitleStrip* strip = stripOf(window)) strip->setHasZoomBox(on);
}

void setVisibleInAllSpaces(QWidget& window, bool on) {
  window.setProperty(kAllSpaces, on);
  // Without a platform instance the value is only recorded, and nothing here applies it later.
  if (platform::Platform::hasInstance())
    platform::Platform::instance().effects().setAllWorkspaces(&window, on);
}

void setHideOnFullScreen(QWidget& window, bool on) { window.setProperty(kHideOnFullScreen, on); }

void setFullScreenAuxiliary(QWidget& window, bool on) {
  window.setProperty(kFullScreenAuxiliary, on);
}

bool hasToolbarButton(const QWidget& window) { return get(window, kToolbarButton); }
bool hasCollapseBox(const QWidget& window) { return get(window, kCollapseBox); }
bool hasFullZoomButton(const QWidget& window) { return get(window, kFullZoomButton); }
bool visibleInAllSpaces(const QWidget& window) { return get(window, kAllSpaces); }
bool hideOnFullScreen(const QWidget& window) { return get(window, kHideOnFullScreen); }
bool fullScreenAuxiliary(const QWidget& window) { return get(window, kFullScreenAuxiliary); }

}  // namespace windowkit
