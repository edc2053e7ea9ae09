#pragma once
// The server's keymap of the core keyboard, read through xkbcommon-x11 on Qt's
// connection, and what the keyboard's modifier bits mean in it. Shared by the key
// poster and the layout so that a caption always shows what posting the key types.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/x11/X11Util.h"

struct xkb_context;
struct xkb_keymap;

namespace platform::x11 {

struct XkbContextDeleter {
  void operator()(xkb_context* context) const;
};
struct XkbKeymapDeleter {
  void operator()(xkb_keymap* keymap) const;
};

class X11Keymap {
 public:
  // What the modifier keys of the keyboard post and set in one layout group.
  // The left Option key is Alt (LALT) in every group.
  struct Modifiers {
    // The right Option key: the third-level key where the group has one, else Alt.
    uint32_t rightOptionKeycode = 0;
    bool rightOptionIsThirdLevel = false;
    uint32_t shiftMask = 0, controlMask = 0, optionMask = 0, rightOptionMask = 0, commandMask = 0;
    uint32_t capsLockMask = 0;  // a locked modifier
  };

  // Nothing when the server's keymap cannot be read.
  static std::unique_ptr<X11Keymap> create(X11Connection connection);
  ~X11Keymap();

  _XDisplay* display() const { return connection_.display; }
  int32_t deviceId() const { return deviceId_; }
  // The first event code of the XKEYBOARD extension.
  int xkbEventBase() const { return xkbEventBase_; }

  xkb_keymap* keymap() const { return keymap_.get(); }

  // Reads the keymap and the layout group from the server again; keeps the old keymap
  // when that fails.
  void reload();

  // The effective layout group of the core keyboard, as the server's state events last
  // reported it (setGroup): no round trip.
  uint32_t currentGroup() const;
  void setGroup(uint32_t group) { group_ = group; }
  // The number of layout groups of the keymap (at least 1).
  uint32_t groupCount() const;

  // The X keycode of macOS virtual key `virtualKey` in `group`; nothing for a key code
  // without a PC key or a key that this keymap lacks. The on-screen keyboard has one
  // character key fewer than an ISO keyboard, so two of its keys serve the two PC keys that
  // only ISO keyboards share out: where the group's key beside the left Shift (LSGT) gives
  // a character at its first two levels that no key of the typing area gives at theirs, the
  // key left of 1 (50) reaches LSGT, as on ISO Mac keyboards, and the keypad's Clear key
  // (71), which has no key of its own on a PC, takes the key left of 1 (TLDE); elsewhere
  // the key left of 1 is TLDE, and Clear takes LSGT where LSGT gives any character, at the
  // levels a user reaches, that no key of the typing area gives.
  std::optional<uint32_t> keycodeFor(int virtualKey, uint32_t group) const;

  // The keysym that the key of `virtualKey` must type whatever the state of the locks
  // and whatever the keymap puts on its key: the keypad's digits and decimal sign (the
  // first level of the key that types a character), F1 to F15. Nothing for other keys.
  std::optional<uint32_t> fixedKeysymFor(int virtualKey, uint32_t group) const;
  static bool isKeypadNumber(int virtualKey);
  static bool isFunctionKey(int virtualKey);
  // F1 ... F15, by virtual key code.
  static std::span<const int> functionKeys();

  // The keysym of the key's first level in `group`, or 0.
  uint32_t firstKeysym(uint32_t keycode, uint32_t group) const;

  // A key whose first level in `group` types exactly `keysym`, preferring the key named
  // `preferredName` (an XKB key name) when it does; nothing when no key does.
  std::optional<uint32_t> keyWithSymbol(uint32_t keysym, uint32_t group,
                                        const char* preferredName) const;

  const Modifiers& modifiers(uint32_t group) const;

 private:
  X11Keymap(X11Connection connection, int32_t deviceId, int xkbEventBase);
  bool groupHasThirdLevel(uint32_t group) const;
  // The keycodes that the key left of 1 and the Clear key post in a group (see
  // keycodeFor); 0 for none.
  struct ServingKeys {
    uint32_t leftOf1 = 0;
    uint32_t clear = 0;
  };
  const ServingKeys& servingKeys(uint32_t group) const;
  ServingKeys computeServingKeys(uint32_t group) const;
  Modifiers computeModifiers(uint32_t group) const;

  X11Connection connection_;
  int32_t deviceId_ = -1;
  int xkbEventBase_ = 0;
  std::unique_ptr<xkb_context, XkbContextDeleter> context_;
  std::unique_ptr<xkb_keymap, XkbKeymapDeleter> keymap_;
  uint32_t group_ = 0;  // as the server reports it; may exceed the number of layouts
  // Per group, computed on first use after each reload.
  mutable std::array<std::optional<Modifiers>, 4> modifiers_;
  mutable std::array<std::optional<ServingKeys>, 4> servingKeys_;
};

}  // namespace platform::x11
