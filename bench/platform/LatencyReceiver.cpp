/*
 * Sets up a separate X connection in the constructor: it creates a window, maps it and gives it
 * the focus. waitForKeyPress() then reads that connection's event queue, so ready() must be true
 * before it is called.
 */
#include "LatencyReceiver.h"

#include <X11/Xlib.h>

#include <memory>

namespace bench {

struct LatencyReceiver::State {
  Display* display = nullptr;
  Window window = 0;
};

LatencyReceiver::LatencyReceiver() : state_(std::make_unique<State>()) {
  state_->display = XOpenDisplay(nullptr);
  if (!state_->display) return;
  Display* display = state_->display;
  state_->window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 300, 200, 0, 0,
                                       BlackPixel(display, DefaultScreen(display)));
  XSelectInput(display, state_->window, KeyPressMask | StructureNotifyMask);
  XMapWindow(display, state_->window);
  // XSetInputFocus fails with BadMatch on a window that is not viewable, so the map must be
  // reported first.
  for (XEvent event; XNextEvent(display, &event), event.type != MapNotify;) {
  }
  XSetInputFocus(display, state_->window, RevertToPointerRoot, CurrentTime);
  // The round trip makes the server process the focus request before the constructor returns.
  XSync(display, False);
}

LatencyReceiver::~LatencyReceiver() {
  if (state_->display) {
    XDestroyWindow(state_->display, state_->window);
    XCloseDisplay(state_->display);
  }
}

bool LatencyReceiver::ready() const { return state_->display != nullptr; }

void LatencyReceiver::waitForKeyPress() {
  // Other events are dropped; a press already queued returns at once.
  for (XEvent event; XNextEvent(state_->display, &event), event.type != KeyPress;) {
  }
}

}  // namespace bench
