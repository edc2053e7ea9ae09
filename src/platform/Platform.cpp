/*
 * Chooses the backend at start-up and holds the pointer through which the program reaches its
 * services. create() only builds a platform and hands it to the caller; install() must follow
 * before instance() is called.
 */
#include "platform/Platform.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <QtGlobal>

#include <cstdio>

#include "platform/fake/FakePlatform.h"
#include "platform/x11/X11Platform.h"

namespace platform {

void WindowEffects::stackAbove(QWidget* window, QWidget*) {
  if (window) window->raise();
}

namespace {
// The one installed platform; main() owns it, tests install their own.
Platform* installedPlatform = nullptr;
}  // namespace

std::unique_ptr<Platform> Platform::create() {
  const bool fakeAsked = qEnvironmentVariable("ORVANTA_PLATFORM") == QLatin1String("fake");
  // Both conditions must hold for X11, so ORVANTA_PLATFORM=fake wins even on an X server.
  if (QGuiApplication::platformName() == QLatin1String("xcb") && !fakeAsked) {
    if (std::unique_ptr<Platform> x11 = makeX11Platform()) return x11;
    std::fprintf(stderr,
                 "orvanta: the X server lacks XTEST or XKEYBOARD; keys will not be posted "
                 "(using the stand-in services)\n");
  }
  return std::make_unique<FakePlatform>();
}

bool KeyPoster::pressModifier(LatchModifier modifier, bool down) {
  switch (modifier) {
    case LatchModifier::Shift:
      return pressShiftKey(down);
    case LatchModifier::Option:
      return pressOptionKey(down);
    case LatchModifier::RightOption:
      return pressRightOptionKey(down);
    case LatchModifier::Control:
      return pressControlKey(down);
    case LatchModifier::Command:
      return pressCommandKey(down);
    case LatchModifier::Lock:
      break;
  }
  // Lock leaves the switch and arrives here, because Caps Lock has no press method of its own:
  // down locks it, up unlocks it.
  return pressKey(0, VkCapsLock, down);
}

Platform& Platform::instance() {
  // qFatal ends the program, so code that may run with nothing installed asks hasInstance() first.
  if (!installedPlatform) qFatal("orvanta: no platform services installed");
  return *installedPlatform;
}

bool Platform::hasInstance() { return installedPlatform != nullptr; }

void Platform::install(Platform* platform) { installedPlatform = platform; }

}  // namespace platform
