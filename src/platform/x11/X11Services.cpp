/*
 * Builds the services that need the X server, all on the connection Qt opened. Creation checks
 * that connection, then XTEST, then the keymap, and returns null at the first failure, before any
 * service exists. The poster and the layout share one keymap by reference, so it is made before
 * them and must outlive them.
 */
#include "platform/x11/X11Services.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "platform/x11/X11DeviceSwitchFilter.h"
#include "platform/x11/X11KeyPoster.h"
#include "platform/x11/X11KeyboardLayout.h"
#include "platform/x11/X11Keymap.h"
#include "platform/x11/X11SystemInfo.h"
#include "platform/x11/X11Util.h"
#include "platform/x11/X11WindowEffects.h"

namespace platform::x11 {

std::unique_ptr<X11Services> X11Services::create() {
  const auto connection = qtConnection();
  if (!connection) return nullptr;
  int eventBase = 0, errorBase = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(connection->display, &eventBase, &errorBase, &major, &minor))
    return nullptr;
  auto keymap = X11Keymap::create(*connection);
  if (!keymap) return nullptr;

  // The constructor is private, out of reach of std::make_unique.
  std::unique_ptr<X11Services> services(new X11Services);
  services->keymap_ = std::move(keymap);
  services->keys_ = std::make_unique<X11KeyPoster>(*services->keymap_);
  services->layout_ = std::make_unique<X11KeyboardLayout>(*services->keymap_);
  services->effects_ = std::make_unique<X11WindowEffects>(connection->display);
  services->system_ = std::make_unique<X11SystemInfo>(connection->display);
  services->deviceSwitch_ = std::make_unique<X11DeviceSwitchFilter>(connection->connection);
  return services;
}

// The body runs before the members' own destruction, which then goes in reverse order of
// declaration and frees the keymap last.
X11Services::~X11Services() {
  // The poster and the layout use the keymap: they go first.
  keys_.reset();
  layout_.reset();
}

KeyPoster& X11Services::keys() { return *keys_; }
KeyboardLayout& X11Services::layout() { return *layout_; }
WindowEffects& X11Services::effects() { return *effects_; }
SystemInfo& X11Services::system() { return *system_; }

}  // namespace platform::x11
