/*
 * Queries ask the X server directly for a window's attributes or properties, while requests go as
 * client messages to the root window, where a window manager listens. Both share one connection,
 * opened at first use and kept open. A request returns once the server has processed the send, not
 * once the window manager has acted, so callers must wait for the effect.
 */
#include "Desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

namespace desktop {
namespace {

Display* display() {
  static Display* d = XOpenDisplay(nullptr);
  return d;
}

// False creates a name the server doesn't know yet, so a missing atom is no special case.
Atom atom(const char* name) { return XInternAtom(display(), name, False); }

// A client message about `window` to the root window, as the EWMH asks other programs to
// send it.
void sendToRoot(unsigned long window, const char* type, long l0, long l1 = 0, long l2 = 0,
                long l3 = 0) {
  Display* d = display();
  XEvent event;
  std::memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = atom(type);
  event.xclient.format = 32;
  event.xclient.data.l[0] = l0;
  event.xclient.data.l[1] = l1;
  event.xclient.data.l[2] = l2;
  event.xclient.data.l[3] = l3;
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &event);
  // Without this the event could sit in Xlib's output buffer, since nothing here runs an event
  // loop to flush it.
  XSync(d, False);
}

constexpr long kAdd = 1;
constexpr long kFromPager = 2;

}  // namespace

bool windowManagerRuns() {
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  // An absent property still returns Success, with no items, so the count decides.
  const bool found = XGetWindowProperty(display(), DefaultRootWindow(display()),
                                        atom("_NET_SUPPORTING_WM_CHECK"), 0, 1, False, XA_WINDOW,
                                        &type, &format, &items, &after, &data) == Success &&
                     items == 1;
  if (data) XFree(data);
  return found;
}

bool viewable(unsigned long window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display(), window, &attributes) && attributes.map_state == IsViewable;
}

double opacity(unsigned long window) {
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  double value = 1.0;
  // Xlib hands back format 32 items as longs, 64 bits wide on LP64 systems, hence the mask;
  // 0x7FFFFFFF gives about 0.5.
  if (XGetWindowProperty(display(), window, atom("_NET_WM_WINDOW_OPACITY"), 0, 1, False,
                         XA_CARDINAL, &type, &format, &items, &after, &data) == Success &&
      data && items == 1 && format == 32)
    value = double(*reinterpret_cast<unsigned long*>(data) & 0xFFFFFFFFUL) / 0xFFFFFFFFUL;
  if (data) XFree(data);
  return value;
}

void showDesktop(bool on) { sendToRoot(0, "_NET_SHOWING_DESKTOP", on ? 1 : 0); }

void iconify(unsigned long window) { sendToRoot(window, "WM_CHANGE_STATE", IconicState); }

// One message carries up to two states, so both maximised directions are requested together.
void addState(unsigned long window, State state) {
  if (state == State::Fullscreen)
    sendToRoot(window, "_NET_WM_STATE", kAdd, long(atom("_NET_WM_STATE_FULLSCREEN")), 0,
               kFromPager);
  else
    sendToRoot(window, "_NET_WM_STATE", kAdd, long(atom("_NET_WM_STATE_MAXIMIZED_VERT")),
               long(atom("_NET_WM_STATE_MAXIMIZED_HORZ")), kFromPager);
}

}  // namespace desktop
