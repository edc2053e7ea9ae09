#pragma once
// Posts key and button events through XTest on Qt's connection. Virtual key codes
// become keycodes of the server's current keymap (see KeyNames.h). The keypad's digits
// and decimal key type their characters whatever Num Lock's state (Num Lock's modifier
// is latched for the one key where needed; the lock itself is never touched), and a function key
// whose keysym the keymap lacks (F13 to F15 are launcher keys on most keymaps) is typed
// through an unused keycode mapped to the keysym; so is the letter of a shortcut that no key
// of any layout group types (Control+C on "ru" alone). The keycode keeps it until releaseAll()
// (the program's quit) gives it back: applications read a changed mapping only when they
// get to its notification, which may come after a key sent at once.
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
  bool pressRightOptionKey(bool down) override;
  bool pressControlKey(bool down) override;
  bool pressCommandKey(bool down) override;
  bool pressShortcutKey(bool down) override;
  bool mouseClick(QPoint pos, bool movePointer, bool button1Down, bool button2Down) override;
  void releaseAll() override;

 private:
  std::optional<uint32_t> keycodeOf(int virtualKey, uint32_t group) const;
  bool postKey(int virtualKey, bool down);
  void fakeKey(uint32_t keycode, bool down);
  // What a keypad key's key-down needs so that it gives `keysym`: a Shift we hold let go
  // for it, Num Lock's modifier latched for it (a latch lasts for one key; the lock
  // stays as the user set it).
  struct KeypadPlan {
    bool releaseShift = false;
    uint32_t latchMask = 0;
  };
  KeypadPlan keypadPlan(uint32_t keycode, uint32_t keysym, uint32_t group) const;
  // The unused keycode mapped to `keysym` (one for each keysym, never remapped while in
  // use); nothing when none is free.
  std::optional<uint32_t> spareKeyFor(uint32_t keysym, uint32_t group);
  // The key to post for the Latin `letter` of a shortcut: one that types it in the current
  // group, else in another group, else a spare keycode; nothing when none is free.
  std::optional<uint32_t> shortcutKeyFor(uint32_t letter);
  std::optional<uint32_t> freeKeycode() const;
  uint32_t serverKeysym(uint32_t keycode) const;  // its first keysym in the server's mapping
  // Gives the spare keycodes back.
  void restoreSpareKeys();
  bool capsLocked() const;
  bool setCapsLock(bool locked);

  X11Keymap& keymap_;
  // The keycode of each key whose key-down we posted and not yet the key-up: the key-up
  // goes to the same key even when the layout changed meanwhile (the right Option can move).
  std::map<int, uint32_t> held_;
  // The shortcut modifier is down: letters go to the keys that type them.
  bool shortcutHeld_ = false;
  bool capsLockedByUs_ = false;  // we turned Caps Lock on and have not turned it off
  // keysym -> the unused keycode we mapped to it.
  std::map<uint32_t, uint32_t> spareKeys_;
  bool button1Down_ = false;  // the button states we last posted
  bool button3Down_ = false;
};

}  // namespace platform::x11
