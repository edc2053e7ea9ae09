#include "platform/x11/X11KeyPoster.h"

#include <QCoreApplication>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <memory>

#include "platform/x11/X11Keymap.h"

namespace platform::x11 {
namespace {
constexpr int kPrimaryButton = 1;
constexpr int kSecondaryButton = 3;
constexpr int kVirtualKeyClear = 71;
constexpr int kVirtualKeyLeftOf1 = 50;
// How long a spare keycode keeps its keysym after the last press: the applications
// read the changed mapping when they get to its notification, which may come after
// the key events have been sent.
constexpr int kSpareKeyRestoreMs = 1000;

struct XkbStateDeleter {
  void operator()(xkb_state* state) const { xkb_state_unref(state); }
};

// Keys whose keycode depends on the layout group; asking for the group costs a round trip.
bool dependsOnGroup(int virtualKey) {
  return virtualKey == VkOption || virtualKey == kVirtualKeyClear ||
         virtualKey == kVirtualKeyLeftOf1 || X11Keymap::isKeypadNumber(virtualKey) ||
         X11Keymap::isFunctionKey(virtualKey);
}
}  // namespace

X11KeyPoster::X11KeyPoster(X11Keymap& keymap) : keymap_(keymap) {
  restoreTimer_.setSingleShot(true);
  restoreTimer_.setInterval(kSpareKeyRestoreMs);
  QObject::connect(&restoreTimer_, &QTimer::timeout, [this] { restoreSpareKey(); });
}

std::optional<uint32_t> X11KeyPoster::keycodeOf(int virtualKey, uint32_t group) const {
  return keymap_.keycodeFor(virtualKey, group);
}

X11KeyPoster::~X11KeyPoster() {
  // The display closes with the application; after that there is nothing to release.
  if (QCoreApplication::instance()) releaseAll();
}

void X11KeyPoster::fakeKey(uint32_t keycode, bool down) {
  XTestFakeKeyEvent(keymap_.display(), keycode, down ? True : False, CurrentTime);
}

bool X11KeyPoster::postKey(int virtualKey, bool down) {
  if (const auto held = held_.find(virtualKey); held != held_.end()) {
    // The key-up goes to the key that went down, whatever changed meanwhile.
    fakeKey(held->second, down);
    if (!down) held_.erase(held);
    return true;
  }
  const uint32_t group = dependsOnGroup(virtualKey) ? keymap_.currentGroup() : 0;
  std::optional<uint32_t> keycode = keycodeOf(virtualKey, group);
  if (!down) {
    // A key-up of a key we did not press: posted as asked.
    if (!keycode) return false;
    fakeKey(*keycode, false);
    return true;
  }
  const std::optional<uint32_t> keysym = keymap_.fixedKeysymFor(virtualKey, group);
  if (keysym && X11Keymap::isFunctionKey(virtualKey) &&
      !(keycode && keymap_.firstKeysym(*keycode, group) == *keysym)) {
    keycode = keymap_.keyWithSymbol(*keysym, group);
    if (!keycode) keycode = spareKeyFor(*keysym);
  }
  if (!keycode) return false;

  const KeypadPlan plan = keysym && X11Keymap::isKeypadNumber(virtualKey)
                              ? keypadPlan(*keycode, *keysym, group)
                              : KeypadPlan{};
  const uint32_t heldShift = plan.releaseShift ? held_.at(VkShift) : 0;
  if (heldShift) fakeKey(heldShift, false);
  if (plan.latchMask)
    XkbLatchModifiers(keymap_.display(), XkbUseCoreKbd, plan.latchMask, plan.latchMask);
  fakeKey(*keycode, true);
  if (heldShift) fakeKey(heldShift, true);
  held_[virtualKey] = *keycode;
  return true;
}

X11KeyPoster::KeypadPlan X11KeyPoster::keypadPlan(uint32_t keycode, uint32_t keysym,
                                                  uint32_t group) const {
  XkbStateRec server{};
  if (XkbGetState(keymap_.display(), XkbUseCoreKbd, &server) != Success) return {};
  const uint32_t shiftMask = keymap_.modifiers(group).shiftMask;
  const uint32_t numLockMask = XkbKeysymToModifiers(keymap_.display(), XK_Num_Lock);
  const auto gives = [&](const KeypadPlan& plan) {
    std::unique_ptr<xkb_state, XkbStateDeleter> state(xkb_state_new(keymap_.keymap()));
    if (!state) return false;
    const uint32_t depressed = plan.releaseShift ? server.base_mods & ~shiftMask : server.base_mods;
    xkb_state_update_mask(state.get(), depressed, server.latched_mods | plan.latchMask,
                          server.locked_mods, 0, 0, group);
    return xkb_state_key_get_one_sym(state.get(), keycode) == keysym;
  };
  // Only a Shift of our own (a latch around this key) may be let go.
  const bool ownShift = (server.base_mods & shiftMask) && held_.count(VkShift);
  const bool canLatch = numLockMask && !(server.locked_mods & numLockMask);
  for (const KeypadPlan plan : {KeypadPlan{false, 0}, KeypadPlan{false, numLockMask},
                                KeypadPlan{true, 0}, KeypadPlan{true, numLockMask}}) {
    if (plan.releaseShift && !ownShift) continue;
    if (plan.latchMask && !canLatch) continue;
    if (gives(plan)) return plan;
  }
  return {};
}

std::optional<uint32_t> X11KeyPoster::spareKeyFor(uint32_t keysym) {
  const bool inUse = spareKey_ && std::any_of(held_.begin(), held_.end(), [&](const auto& held) {
                       return held.second == *spareKey_;
                     });
  if (spareKey_ && spareKeysym_ != keysym && inUse) return std::nullopt;
  if (!spareKey_) spareKey_ = keymap_.unusedKeycode();
  if (!spareKey_) return std::nullopt;
  if (spareKeysym_ != keysym) {
    KeySym sym = keysym;
    XChangeKeyboardMapping(keymap_.display(), static_cast<int>(*spareKey_), 1, &sym, 1);
    // The server has the mapping before the key arrives.
    XSync(keymap_.display(), False);
    spareKeysym_ = keysym;
  }
  restoreTimer_.start();
  return spareKey_;
}

void X11KeyPoster::restoreSpareKey() {
  if (!spareKey_) return;
  const bool inUse = std::any_of(held_.begin(), held_.end(),
                                 [&](const auto& held) { return held.second == *spareKey_; });
  if (inUse) {
    restoreTimer_.start();
    return;
  }
  KeySym none = NoSymbol;
  XChangeKeyboardMapping(keymap_.display(), static_cast<int>(*spareKey_), 1, &none, 1);
  XFlush(keymap_.display());
  spareKey_.reset();
  spareKeysym_ = 0;
}

bool X11KeyPoster::pressKey(int /*keyChar*/, int virtualKey) {
  if (virtualKey == VkCapsLock) {
    // A full press of Caps Lock toggles the lock, as the physical key does.
    return setCapsLock(!capsLocked());
  }
  if (!postKey(virtualKey, true)) return false;
  postKey(virtualKey, false);
  XFlush(keymap_.display());
  return true;
}

bool X11KeyPoster::pressKey(int /*keyChar*/, int virtualKey, bool down) {
  if (virtualKey == VkCapsLock) return setCapsLock(down);
  if (!postKey(virtualKey, down)) return false;
  XFlush(keymap_.display());
  return true;
}

bool X11KeyPoster::pressShiftKey(bool down) { return pressKey(0, VkShift, down); }
bool X11KeyPoster::pressOptionKey(bool down) { return pressKey(0, VkOption, down); }
bool X11KeyPoster::pressControlKey(bool down) { return pressKey(0, VkControl, down); }
bool X11KeyPoster::pressCommandKey(bool down) { return pressKey(0, VkCommand, down); }
bool X11KeyPoster::pressShortcutKey(bool down) { return pressKey(0, VkControl, down); }

bool X11KeyPoster::capsLocked() const {
  XkbStateRec state{};
  if (XkbGetState(keymap_.display(), XkbUseCoreKbd, &state) != Success) return false;
  return (state.locked_mods & LockMask) != 0;
}

bool X11KeyPoster::setCapsLock(bool locked) {
  if (capsLocked() != locked) {
    // Locking the modifier directly works whatever key the keymap puts Caps Lock on, and
    // a lone key-up of that key would not unlock it.
    if (!XkbLockModifiers(keymap_.display(), XkbUseCoreKbd, LockMask, locked ? LockMask : 0))
      return false;
    // Synchronous, so that the lock holds for every client once we return.
    XSync(keymap_.display(), False);
    capsLockedByUs_ = locked;
  } else if (!locked) {
    capsLockedByUs_ = false;
  }
  return true;
}

bool X11KeyPoster::mouseClick(QPoint pos, bool movePointer, bool button1Down, bool button2Down) {
  Display* display = keymap_.display();
  if (movePointer) XTestFakeMotionEvent(display, -1, pos.x(), pos.y(), CurrentTime);
  if (button1Down != button1Down_) {
    XTestFakeButtonEvent(display, kPrimaryButton, button1Down ? True : False, CurrentTime);
    button1Down_ = button1Down;
  }
  if (button2Down != button3Down_) {
    XTestFakeButtonEvent(display, kSecondaryButton, button2Down ? True : False, CurrentTime);
    button3Down_ = button2Down;
  }
  XFlush(display);
  return true;
}

void X11KeyPoster::releaseAll() {
  Display* display = keymap_.display();
  for (const auto& [virtualKey, keycode] : held_)
    XTestFakeKeyEvent(display, keycode, False, CurrentTime);
  held_.clear();
  restoreTimer_.stop();
  restoreSpareKey();
  if (button1Down_) XTestFakeButtonEvent(display, kPrimaryButton, False, CurrentTime);
  if (button3Down_) XTestFakeButtonEvent(display, kSecondaryButton, False, CurrentTime);
  button1Down_ = button3Down_ = false;
  if (capsLockedByUs_) setCapsLock(false);
  XFlush(display);
}

}  // namespace platform::x11
