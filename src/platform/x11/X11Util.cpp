/*
 * Wraps the Xlib calls the backend shares, above all reading and writing 32-bit window properties.
 * Xlib passes such items as C longs, which are 64 bits wide on common 64-bit systems, so the
 * helpers convert between the two. The window manager check and the root messages build on them.
 * Writes and messages are not flushed here: a caller that needs them sent at once flushes the
 * display itself.
 */
#include "platform/x11/X11Util.h"

#include <QGuiApplication>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>

namespace platform::x11 {
namespace {
struct XFreeDeleter {
  void operator()(void* data) const {
    if (data) XFree(data);
  }
};
}  // namespace

std::optional<X11Connection> qtConnection() {
  // qGuiApp is null until the application object exists, and the native interface is null on a
  // platform other than xcb.
  auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!app || !app->display() || !app->connection()) return std::nullopt;
  return X11Connection{app->display(), app->connection()};
}

unsigned long internAtom(Display* display, const char* name) {
  // False has the server create an atom it does not know yet.
  return XInternAtom(display, name, False);
}

std::vector<unsigned long> property32(Display* display, unsigned long window, const char* property,
                                      unsigned long type) {
  Atom actualType = 0;
  int actualFormat = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* raw = nullptr;
  // Offset and length count 32-bit units, so at most the first 1024 items are read.
  const int status =
      XGetWindowProperty(display, window, internAtom(display, property), 0, 1024, False, type,
                         &actualType, &actualFormat, &count, &remaining, &raw);
  std::unique_ptr<unsigned char, XFreeDeleter> data(raw);
  // Success alone is not enough: the call also succeeds for an absent property or one of another
  // type, and then returns no items.
  if (status != Success || actualType != type || actualFormat != 32 || !data) return {};
  // Xlib hands 32-bit items back as sign-extended longs.
  const auto* items = reinterpret_cast<const unsigned long*>(data.get());
  std::vector<unsigned long> values;
  // With 64-bit longs the item 0xFFFFFFFF arrives as -1; the mask makes it 4294967295 again, so it
  // compares equal to unsigned constants.
  for (unsigned long i = 0; i < count; ++i) values.push_back(items[i] & 0xFFFFFFFFul);
  return values;
}

void setProperty32(Display* display, unsigned long window, const char* property, unsigned long type,
                   const std::vector<unsigned long>& values) {
  // Format 32 takes an array of longs whatever their width. An empty list leaves the property in
  // place with no items, unlike deleteProperty.
  std::vector<long> items(values.begin(), values.end());
  XChangeProperty(display, window, internAtom(display, property), type, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(items.data()),
                  static_cast<int>(items.size()));
}

void deleteProperty(Display* display, unsigned long window, const char* property) {
  XDeleteProperty(display, window, internAtom(display, property));
}

unsigned long rootWindow(Display* display) { return DefaultRootWindow(display); }

bool windowManagerRunning(Display* display) {
  const auto check =
      property32(display, rootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  if (check.empty() || check.front() == 0) return false;
  // A stale property outlives its window manager; the check window points to itself.
  const auto self = property32(display, check.front(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  return !self.empty() && self.front() == check.front();
}

// Viewable means mapped with all ancestors mapped, so a window inside an unmapped frame does not
// count.
bool isViewable(Display* display, unsigned long window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

void sendRootMessage(Display* display, unsigned long window, const char* messageType,
                     const std::vector<long>& data) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = internAtom(display, messageType);
  event.xclient.format = 32;
  // A client message of format 32 holds five longs: missing ones stay zero, further ones are
  // dropped.
  for (size_t i = 0; i < data.size() && i < 5; ++i) event.xclient.data.l[i] = data[i];
  // The event goes to clients that selected either mask on the root window, as a window manager
  // does.
  XSendEvent(display, rootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &event);
}

}  // namespace platform::x11
