#include "platform/x11/X11KeyPoster.h"

#include <QCoreApplication>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "platform/x11/X11Keymap.h"

namespace platform::x11 {
namespace {
constexpr int kPrimaryButton = 1;
constexpr int kSecondaryButton = 3;
constexpr int kVirtualKeyClear = 71;
}  // namespace

X11KeyPoster::X11KeyPoster(X11Keymap& keymap) : keymap_(keymap) {}

std::optional<uint32_t> X11KeyPoster::keycodeOf(int virtualKey) const {
  // Only Option and Clear depend on the layout group; asking for it costs a round trip.
  const bool byGroup = virtualKey == VkOption || virtualKey == kVirtualKeyClear;
  return keymap_.keycodeFor(virtualKey, byGroup ? keymap_.currentGroup() : 0);
}

X11KeyPoster::~X11KeyPoster() {
  // The display closes with the application; after that there is nothing to release.
  if (QCoreApplication::instance()) releaseAll();
}

bool X11KeyPoster::postKey(int virtualKey, bool down) {
  std::optional<uint32_t> keycode;
  if (const auto held = held_.find(virtualKey); held != held_.end()) keycode = held->second;
  if (!keycode) keycode = keycodeOf(virtualKey);
  if (!keycode) return false;
  XTestFakeKeyEvent(keymap_.display(), *keycode, down ? True : False, CurrentTime);
  if (down)
    held_[virtualKey] = *keycode;
  else
    held_.erase(virtualKey);
  return true;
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
  if (button1Down_) XTestFakeButtonEvent(display, kPrimaryButton, False, CurrentTime);
  if (button3Down_) XTestFakeButtonEvent(display, kSecondaryButton, False, CurrentTime);
  button1Down_ = button3Down_ = false;
  if (capsLockedByUs_) setCapsLock(false);
  XFlush(display);
}

}  // namespace platform::x11
