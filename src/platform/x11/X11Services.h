#pragma once
// The services that talk to the X server itself: key posting, the layout, window effects
// and system facts, all on the connection Qt opened. makeX11Platform() adds the desktop
// services to these; the X11 tests use them on their own.
#include <memory>

#include "platform/Platform.h"

namespace platform::x11 {

class X11Keymap;
class X11KeyPoster;
class X11KeyboardLayout;
class X11WindowEffects;
class X11SystemInfo;
class X11DeviceSwitchFilter;

class X11Services {
 public:
  // Nothing when Qt does not run on xcb or the server lacks XTEST or XKEYBOARD.
  static std::unique_ptr<X11Services> create();
  ~X11Services();

  KeyPoster& keys();
  KeyboardLayout& layout();
  WindowEffects& effects();
  SystemInfo& system();

 private:
  X11Services() = default;

  std::unique_ptr<X11Keymap> keymap_;
  std::unique_ptr<X11KeyPoster> keys_;
  std::unique_ptr<X11KeyboardLayout> layout_;
  std::unique_ptr<X11WindowEffects> effects_;
  std::unique_ptr<X11SystemInfo> system_;
  std::unique_ptr<X11DeviceSwitchFilter> deviceSwitch_;
};

}  // namespace platform::x11
