#include "platform/x11/X11WindowEffects.h"

#include <QWidget>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/x11/X11Util.h"

namespace platform::x11 {
namespace {

constexpr long kNetWmStateRemove = 0;
constexpr long kNetWmStateAdd = 1;
constexpr long kSourceApplication = 1;
constexpr unsigned long kAllDesktops = 0xFFFFFFFF;

struct XFreeDeleter {
  void operator()(void* data) const {
    if (data) XFree(data);
  }
};

// Changes one window flag without Qt re-creating (and so hiding) a shown window.
void setWindowFlag(QWidget* window, Qt::WindowType flag, bool on) {
  Qt::WindowFlags flags = window->windowFlags();
  if (flags.testFlag(flag) == on) return;
  flags.setFlag(flag, on);
  if (QWindow* handle = window->windowHandle()) {
    window->overrideWindowFlags(flags);
    handle->setFlags(flags);
  } else {
    window->setWindowFlags(flags);
  }
}

}  // namespace

X11WindowEffects::X11WindowEffects(Display* display) : display_(display) {}

bool X11WindowEffects::setTransparency(QWidget* window, int value) {
  if (!window) return false;
  window->setWindowOpacity(1.0 - std::clamp(value, 0, 255) / 255.0);
  return true;
}

void X11WindowEffects::setNetWmState(QWidget* window, const char* state, bool on) {
  const unsigned long id = window->winId();
  const unsigned long atom = internAtom(display_, state);
  if (windowManagerRunning(display_) && isViewable(display_, id)) {
    // A mapped window's state belongs to the window manager: ask it.
    sendRootMessage(
        display_, id, "_NET_WM_STATE",
        {on ? kNetWmStateAdd : kNetWmStateRemove, static_cast<long>(atom), 0, kSourceApplication});
  } else {
    auto states = property32(display_, id, "_NET_WM_STATE", XA_ATOM);
    std::erase(states, atom);
    if (on) states.push_back(atom);
    setProperty32(display_, id, "_NET_WM_STATE", XA_ATOM, states);
  }
  XFlush(display_);
}

void X11WindowEffects::setFloating(QWidget* window, bool floating) {
  if (!window) return;
  window = window->window();  // the effects belong to the top-level window
  setWindowFlag(window, Qt::WindowStaysOnTopHint, floating);
  setNetWmState(window, "_NET_WM_STATE_ABOVE", floating);
}

void X11WindowEffects::setAllWorkspaces(QWidget* window, bool all) {
  if (!window) return;
  window = window->window();  // the effects belong to the top-level window
  const unsigned long id = window->winId();
  if (windowManagerRunning(display_) && isViewable(display_, id)) {
    const auto current =
        property32(display_, rootWindow(display_), "_NET_CURRENT_DESKTOP", XA_CARDINAL);
    const unsigned long desktop = all ? kAllDesktops : (current.empty() ? 0 : current.front());
    sendRootMessage(display_, id, "_NET_WM_DESKTOP",
                    {static_cast<long>(desktop), kSourceApplication});
  }
  if (all)
    setProperty32(display_, id, "_NET_WM_DESKTOP", XA_CARDINAL, {kAllDesktops});
  else
    deleteProperty(display_, id, "_NET_WM_DESKTOP");
  XFlush(display_);
}

void X11WindowEffects::setInputHint(unsigned long window, bool acceptsFocus) {
  std::unique_ptr<XWMHints, XFreeDeleter> existing(XGetWMHints(display_, window));
  XWMHints hints = existing ? *existing : XWMHints{};
  hints.flags |= InputHint;
  hints.input = acceptsFocus ? True : False;
  XSetWMHints(display_, window, &hints);
}

void X11WindowEffects::setTakeFocusProtocol(unsigned long window, bool present) {
  const Atom takeFocus = internAtom(display_, "WM_TAKE_FOCUS");
  Atom* raw = nullptr;
  int count = 0;
  std::vector<Atom> protocols;
  if (XGetWMProtocols(display_, window, &raw, &count) != 0 && raw) {
    std::unique_ptr<Atom, XFreeDeleter> owned(raw);
    protocols.assign(raw, raw + count);
  }
  std::erase(protocols, takeFocus);
  if (present) protocols.push_back(takeFocus);
  XSetWMProtocols(display_, window, protocols.data(), static_cast<int>(protocols.size()));
}

void X11WindowEffects::setNoFocus(QWidget* window, bool noFocus) {
  if (!window) return;
  window = window->window();  // the effects belong to the top-level window
  window->setAttribute(Qt::WA_ShowWithoutActivating, noFocus);
  setWindowFlag(window, Qt::WindowDoesNotAcceptFocus, noFocus);
  const unsigned long id = window->winId();
  setInputHint(id, !noFocus);
  // With WM_TAKE_FOCUS a window manager would still hand the window the focus.
  setTakeFocusProtocol(id, !noFocus);
  XFlush(display_);
}

void X11WindowEffects::activate(QWidget* window) {
  if (!window) return;
  window = window->window();  // the effects belong to the top-level window
  setNoFocus(window, false);
  window->raise();
  window->activateWindow();
  if (QWindow* handle = window->windowHandle()) handle->requestActivate();
  const unsigned long id = window->winId();
  // Without a window manager nobody answers an activation request.
  if (!windowManagerRunning(display_) && isViewable(display_, id)) {
    XSetInputFocus(display_, id, RevertToParent, CurrentTime);
    XFlush(display_);
  }
}

}  // namespace platform::x11
