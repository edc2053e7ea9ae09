#include "platform/x11/X11KeyPoster.h"

#include <QCoreApplication>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/x11/X11Keymap.h"

namespace platform::x11 {
namespace {
constexpr int kPrimaryButton = 1;
constexpr int kSecondaryButton = 3;
constexpr int kVirtualKeyClear = 71;
constexpr int kVirtualKeyLeftOf1 = 50;

struct XkbStateDeleter {
  void operator()(xkb_state* state) const { xkb_state_unref(state); }
};

// Keys whose keycode depends on the layout group; asking for the group costs a round trip.
bool dependsOnGroup(int virtualKey) {
  return virtualKey == VkRightOption || virtualKey == kVirtualKeyClear ||
         virtualKey == kVirtualKeyLeftOf1 || X11Keymap::isKeypadNumber(virtualKey) ||
         X11Keymap::isFunctionKey(virtualKey);
}
}  // namespace

X11KeyPoster::X11KeyPoster(X11Keymap& keymap) : keymap_(keymap) {}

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
  // A function key whose key gives another keysym (F13 is XF86Tools on most keymaps).
  if (keysym && X11Keymap::isFunctionKey(virtualKey) &&
      !(keycode && keymap_.firstKeysym(*keycode, group) == *keysym))
    keycode = spareKeyFor(*keysym, group);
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

uint32_t X11KeyPoster::serverKeysym(uint32_t keycode) const {
  int perKeycode = 0;
  std::unique_ptr<KeySym, int (*)(void*)> syms(
      XGetKeyboardMapping(keymap_.display(), static_cast<KeyCode>(keycode), 1, &perKeycode), XFree);
  return syms && perKeycode > 0 ? static_cast<uint32_t>(syms.get()[0]) : 0;
}

std::optional<uint32_t> X11KeyPoster::spareKeyFor(uint32_t keysym, uint32_t group) {
  // A new keymap (setxkbmap) replaces the whole mapping, ours too.
  std::erase_if(spareKeys_,
                [&](const auto& spare) { return serverKeysym(spare.second) != spare.first; });
  if (const auto spare = spareKeys_.find(keysym); spare != spareKeys_.end()) return spare->second;
  // Every function key the keymap lacks is mapped at once: an application that reads the
  // mapping when the first of them arrives then has them all. Any other keysym alone.
  std::vector<uint32_t> wanted;
  if (keysym >= XK_F1 && keysym <= XK_F15) {
    for (const int virtualKey : X11Keymap::functionKeys()) {
      const uint32_t sym = *keymap_.fixedKeysymFor(virtualKey, group);
      const auto own = keycodeOf(virtualKey, group);
      if (!(own && keymap_.firstKeysym(*own, group) == sym) && !spareKeys_.count(sym))
        wanted.push_back(sym);
    }
  } else {
    wanted.push_back(keysym);
  }
  bool changed = false;
  for (const uint32_t sym : wanted) {
    const std::optional<uint32_t> keycode = freeKeycode();
    if (!keycode) break;
    KeySym mapped = sym;
    XChangeKeyboardMapping(keymap_.display(), static_cast<int>(*keycode), 1, &mapped, 1);
    spareKeys_[sym] = *keycode;
    changed = true;
  }
  // The server has the mapping before the key arrives.
  if (changed) XSync(keymap_.display(), False);
  if (const auto spare = spareKeys_.find(keysym); spare != spareKeys_.end()) return spare->second;
  return std::nullopt;
}

std::optional<uint32_t> X11KeyPoster::shortcutKeyFor(uint32_t letter) {
  const uint32_t current = keymap_.currentGroup();
  if (const auto key = keymap_.keyWithSymbol(letter, current, nullptr)) return key;
  // Applications match a shortcut's letter in every group of the keymap ("ru,us").
  for (uint32_t group = 0; group < keymap_.groupCount(); ++group) {
    if (group == current) continue;
    if (const auto key = keymap_.keyWithSymbol(letter, group, nullptr)) return key;
  }
  // A layout without Latin letters ("ru" alone): Control with its own letters is no
  // shortcut for them.
  return spareKeyFor(letter, current);
}

std::optional<uint32_t> X11KeyPoster::freeKeycode() const {
  // Asked of the server: our own copy of the keymap may not have caught up yet.
  Display* display = keymap_.display();
  int minKeycode = 0, maxKeycode = 0, perKeycode = 0;
  XDisplayKeycodes(display, &minKeycode, &maxKeycode);
  const int count = maxKeycode - minKeycode + 1;
  std::unique_ptr<KeySym, int (*)(void*)> syms(
      XGetKeyboardMapping(display, static_cast<KeyCode>(minKeycode), count, &perKeycode), XFree);
  if (!syms) return std::nullopt;
  // From the top: the low keycodes are the ones keyboards have.
  for (int i = count - 1; i > 0; --i) {
    const uint32_t keycode = static_cast<uint32_t>(minKeycode + i);
    const KeySym* row = syms.get() + static_cast<ptrdiff_t>(i) * perKeycode;
    const bool unused = std::all_of(row, row + perKeycode, [](KeySym s) { return s == NoSymbol; });
    const bool ours = std::any_of(spareKeys_.begin(), spareKeys_.end(),
                                  [&](const auto& spare) { return spare.second == keycode; });
    if (unused && !ours) return keycode;
  }
  return std::nullopt;
}

void X11KeyPoster::restoreSpareKeys() {
  for (const auto& [keysym, keycode] : spareKeys_) {
    // Only a mapping that is still ours: a new keymap may have given the keycode a key.
    if (serverKeysym(keycode) != keysym) continue;
    KeySym none = NoSymbol;
    XChangeKeyboardMapping(keymap_.display(), static_cast<int>(keycode), 1, &none, 1);
  }
  if (!spareKeys_.empty()) XSync(keymap_.display(), False);
  spareKeys_.clear();
}

bool X11KeyPoster::pressKey(int keyChar, int virtualKey) {
  if (virtualKey == VkCapsLock) {
    // A full press of Caps Lock toggles the lock, as the physical key does.
    return setCapsLock(!capsLocked());
  }
  if (shortcutHeld_ && keyChar >= 'a' && keyChar <= 'z' && !held_.count(virtualKey)) {
    // Latin letters' keysyms are their lower-case codes.
    if (const auto key = shortcutKeyFor(static_cast<uint32_t>(keyChar))) {
      fakeKey(*key, true);
      fakeKey(*key, false);
      XFlush(keymap_.display());
      return true;
    }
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
bool X11KeyPoster::pressRightOptionKey(bool down) { return pressKey(0, VkRightOption, down); }
bool X11KeyPoster::pressControlKey(bool down) { return pressKey(0, VkControl, down); }
bool X11KeyPoster::pressCommandKey(bool down) { return pressKey(0, VkCommand, down); }
bool X11KeyPoster::pressShortcutKey(bool down) {
  // A keymap change that reaches an application between the shortcut's modifier and its
  // letter can cost it the letter (seen under a busy xfwm4): on a layout without Latin
  // letters the letters the program's shortcuts use get their keys together, before the
  // modifier goes down, once for the layout.
  if (down) {
    for (const uint32_t letter : {XK_a, XK_c, XK_v, XK_x})
      if (!spareKeys_.count(letter)) shortcutKeyFor(letter);
  }
  shortcutHeld_ = down;
  return pressKey(0, VkControl, down);
}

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
  shortcutHeld_ = false;
  restoreSpareKeys();
  if (button1Down_) XTestFakeButtonEvent(display, kPrimaryButton, False, CurrentTime);
  if (button3Down_) XTestFakeButtonEvent(display, kSecondaryButton, False, CurrentTime);
  button1Down_ = button3Down_ = false;
  if (capsLockedByUs_) setCapsLock(false);
  XFlush(display);
}

}  // namespace platform::x11
