/*
 * Reads and changes X server state (focus, window properties, keyboard locks, pointer) for tests.
 * Nearly every call goes through one lazily opened connection shared by the functions here; two
 * instead look at the request counter of the Qt application's own connection. Property readers
 * funnel through one helper that copies Xlib's data into vectors. Functions that change state end
 * with XSync, so the server has processed the request before the test goes on.
 */
#include "XProbe.h"

// Qt's headers go before Xlib's, whose macros (Status, Bool) break them.
#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <memory>
#include <string>

namespace xprobe {
namespace {

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

// Opened on first use from the DISPLAY variable and closed when statics are destroyed. Callers
// borrow the pointer and must not close it.
Display* display() {
  static std::unique_ptr<Display, DisplayCloser> connection(XOpenDisplay(nullptr));
  return connection.get();
}

// Returns an empty vector when the property is absent, has another type or is not in 32-bit
// format. The length 1024 counts 32-bit units, so longer properties are cut at 1024 items.
std::vector<unsigned long> items(unsigned long window, const char* property, Atom type) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display(), window, XInternAtom(display(), property, False), 0, 1024, False,
                     type, &actualType, &format, &count, &remaining, &data);
  std::vector<unsigned long> result;
  if (data && format == 32) {
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    // Xlib hands over format 32 items as longs, 8 bytes each on 64-bit Linux, possibly
    // sign-extended. The mask drops the upper half: 0xFFFFFFFFFFFFFFFF becomes 4294967295.
    for (unsigned long i = 0; i < count; ++i) result.push_back(values[i] & 0xFFFFFFFFul);
  }
  if (data) XFree(data);
  return result;
}

}  // namespace

// The result need not be a window: 0 is None and 1 is PointerRoot.
unsigned long inputFocus() {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display(), &focus, &revert);
  return focus;
}

void setInputFocus(unsigned long window) {
  XSetInputFocus(display(), window, RevertToPointerRoot, CurrentTime);
  XSync(display(), False);
}

std::vector<std::string> atomList(unsigned long window, const char* property) {
  std::vector<std::string> names;
  for (const unsigned long atom : items(window, property, XA_ATOM)) {
    char* name = XGetAtomName(display(), atom);
    // A null name still adds an empty string, so the result keeps one entry per atom.
    names.emplace_back(name ? name : "");
    if (name) XFree(name);
  }
  return names;
}

std::optional<unsigned long> cardinal(unsigned long window, const char* property) {
  const auto values = items(window, property, XA_CARDINAL);
  if (values.empty()) return std::nullopt;
  return values.front();
}

std::optional<bool> inputHint(unsigned long window) {
  XWMHints* hints = XGetWMHints(display(), window);
  std::optional<bool> result;
  // The input field means something only when its flag is set; otherwise the result stays empty,
  // distinct from false.
  if (hints && (hints->flags & InputHint)) result = hints->input != 0;
  if (hints) XFree(hints);
  return result;
}

void setRootActiveWindow(std::optional<unsigned long> window) {
  const Atom atom = XInternAtom(display(), "_NET_ACTIVE_WINDOW", False);
  if (window) {
    // Format 32 data must be passed as an array of long, whatever the width of long.
    const long value = static_cast<long>(*window);
    XChangeProperty(display(), DefaultRootWindow(display()), atom, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
  } else {
    XDeleteProperty(display(), DefaultRootWindow(display()), atom);
  }
  XSync(display(), False);
}

bool capsLocked() {
  XkbStateRec state{};
  XkbGetState(display(), XkbUseCoreKbd, &state);
  // Only locked modifiers count, so one merely held down does not.
  return (state.locked_mods & LockMask) != 0;
}

void setCapsLocked(bool locked) {
  // The first mask picks the modifiers to change and the second their new state, so other locks
  // such as Num Lock stay as they are.
  XkbLockModifiers(display(), XkbUseCoreKbd, LockMask, locked ? LockMask : 0);
  XSync(display(), False);
}

void lockGroup(unsigned group) {
  XkbLockGroup(display(), XkbUseCoreKbd, group);
  XSync(display(), False);
}

unsigned long nextRequestOfTheApplication() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // Reads Xlib's counter without sending anything; 0 means the application is not running on X11.
  return x11 ? XNextRequest(x11->display()) : 0;
}

unsigned long nextXcbRequestOfTheApplication() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return 0;
  // The no-op is sent just to obtain a sequence number: markers 41 and 44 mean two other requests
  // went out between them.
  const unsigned long marker = xcb_no_operation(x11->connection()).sequence;
  xcb_flush(x11->connection());
  return marker;
}

void warpPointer(int x, int y) {
  XWarpPointer(display(), None, DefaultRootWindow(display()), 0, 0, 0, 0, x, y);
  XSync(display(), False);
}

namespace {
// The core pointer's device that is not the XTEST one.
XID serverMouse() {
  int count = 0;
  XDeviceInfo* devices = XListInputDevices(display(), &count);
  XID id = 0;
  // Stops at the first match; the id stays 0 when there is none.
  for (int i = 0; i < count && id == 0; ++i) {
    if (devices[i].use == IsXExtensionPointer &&
        std::string(devices[i].name).find("XTEST") == std::string::npos)
      id = devices[i].id;
  }
  if (devices) XFreeDeviceList(devices);
  return id;
}
}  // namespace

void clickButton(PointerDevice device) {
  if (device == PointerDevice::Xtest) {
    XTestFakeButtonEvent(display(), 1, True, CurrentTime);
    XTestFakeButtonEvent(display(), 1, False, CurrentTime);
  } else {
    XDevice mouse{};
    mouse.device_id = serverMouse();
    XTestFakeDeviceButtonEvent(display(), &mouse, 1, True, nullptr, 0, CurrentTime);
    XTestFakeDeviceButtonEvent(display(), &mouse, 1, False, nullptr, 0, CurrentTime);
  }
  XSync(display(), False);
}

namespace {
// Num Lock has no fixed modifier bit, so it is looked up in the current keymap. With no modifier
// bound the mask is 0: numLocked() then gives false and setNumLocked() changes nothing.
unsigned numLockMask() { return XkbKeysymToModifiers(display(), XK_Num_Lock); }
}  // namespace

bool numLocked() {
  XkbStateRec state{};
  XkbGetState(display(), XkbUseCoreKbd, &state);
  return (state.locked_mods & numLockMask()) != 0;
}

void setNumLocked(bool locked) {
  XkbLockModifiers(display(), XkbUseCoreKbd, numLockMask(), locked ? numLockMask() : 0);
  XSync(display(), False);
}

std::string keyboardMapping() {
  int minKeycode = 0, maxKeycode = 0, perKeycode = 0;
  XDisplayKeycodes(display(), &minKeycode, &maxKeycode);
  KeySym* syms = XGetKeyboardMapping(display(), static_cast<KeyCode>(minKeycode),
                                     maxKeycode - minKeycode + 1, &perKeycode);
  std::string text;
  // One line per keycode: with 7 keysyms each, the newline follows indexes 6, 13 and so on. A null
  // mapping gives an empty string.
  for (int i = 0; syms && i < (maxKeycode - minKeycode + 1) * perKeycode; ++i)
    text += std::to_string(syms[i]) + (i % perKeycode == perKeycode - 1 ? "\n" : " ");
  if (syms) XFree(syms);
  return text;
}

}  // namespace xprobe
