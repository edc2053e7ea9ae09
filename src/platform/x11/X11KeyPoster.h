#pragma once
// Posts key and button events through XTest on Qt's connection. Virtual key codes
// become keycodes of the server's current keymap (see KeyNames.h).
#include <cstdint>
#include <map>
#include <optional>

#include "platform/Platform.h"

namespace platform::x11 {

class X11Keymap;

class X11KeyPoster final : public KeyPoster {
 public:
  explicit X11KeyPoster(X11Keymap& keymap);
  // Releases whatever is still held, so no key stays down for the system.
  ~X11KeyPoster() override;

  bool pressKey(int keyChar, int virtualKey) override;
  bool pressKey(int keyChar, int virtualKey, bool down) override;
  bool pressShiftKey(bool down) override;
  bool pressOptionKey(bool down) override;
  bool pressControlKey(bool down) override;
  bool pressCommandKey(bool down) override;
  bool pressShortcutKey(bool down) override;
  bool mouseClick(QPoint pos, bool movePointer, bool button1Down, bool button2Down) override;
  void releaseAll() override;

 private:
  std::optional<uint32_t> keycodeOf(int virtualKey) const;
  bool postKey(int virtualKey, bool down);
  bool capsLocked() const;
  bool setCapsLock(bool locked);

  X11Keymap& keymap_;
  // The keycode of each key whose key-down we posted and not yet the key-up: the key-up
  // goes to the same key even when the layout changed meanwhile (Option can move).
  std::map<int, uint32_t> held_;
  bool capsLockedByUs_ = false;  // we turned Caps Lock on and have not turned it off
  bool button1Down_ = false;     // the button states we last posted
  bool button3Down_ = false;
};

}  // namespace platform::x11
