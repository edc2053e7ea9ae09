#include "platform/x11/X11WindowEffects.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <QApplication>
#include <QCoreApplication>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/x11/X11Util.h"

namespace platform::x11 {
namespace {

constexpr long kNetWmStateRemove = 0;
constexpr long kNetWmStateAdd = 1;
constexpr long kSourceApplication = 1;
constexpr long kSourcePager = 2;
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

X11WindowEffects::~X11WindowEffects() {
  if (showingDesktopAtom_ != 0)
    if (auto* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool X11WindowEffects::setTransparency(QWidget* window, int value) {
  if (!window) return false;
  window->setWindowOpacity(1.0 - std::clamp(value, 0, 255) / 255.0);
  // Qt only queues the property change; a fade's steps must reach the window manager as
  // they happen, not with whatever request goes out next.
  flush();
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

void X11WindowEffects::stackAbove(QWidget* window, QWidget* keyboard) {
  if (!window || !keyboard) return;
  window = window->window();
  keyboard = keyboard->window();
  const unsigned long id = window->winId();
  const unsigned long keyboardId = keyboard->winId();
  // The keyboard floats above ordinary windows and, being transient for the whole
  // program (as Qt makes a tool window transient for its client leader), above all of
  // ours. A window that must lie above it becomes transient for the program too, unless
  // it is transient for a window of ours already; Qt is not told, since its window
  // modality follows the transient parent it knows.
  if (property32(display_, id, "WM_TRANSIENT_FOR", XA_WINDOW).empty()) {
    const auto leader = property32(display_, keyboardId, "WM_TRANSIENT_FOR", XA_WINDOW);
    XSetTransientForHint(display_, id, leader.empty() ? keyboardId : leader.front());
  }
  if (windowManagerRunning(display_) && isViewable(display_, id)) {
    // A window manager may refuse a raise or restack over the keyboard, but puts a window
    // that enters the floating layer on top of it.
    setNetWmState(window, "_NET_WM_STATE_ABOVE", false);
    setNetWmState(window, "_NET_WM_STATE_ABOVE", true);
  } else {
    setNetWmState(window, "_NET_WM_STATE_ABOVE", true);
    XRaiseWindow(display_, id);
  }
  XFlush(display_);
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

// Whether the X window belongs to one of this program's top-level windows.
static bool isOurs(unsigned long id) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->internalWinId() == id) return true;
  }
  return false;
}

void X11WindowEffects::activate(QWidget* window) {
  if (!window) return;
  window = window->window();  // the effects belong to the top-level window
  const unsigned long id = window->winId();
  const bool managed = windowManagerRunning(display_);
  // Where the focus is before we take it, to give it back when the window goes.
  unsigned long previous = 0;
  if (managed) {
    const auto active = property32(display_, rootWindow(display_), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    previous = active.empty() ? 0 : active.front();
  } else {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    previous = focus == PointerRoot ? 0 : focus;
  }
  if (previous && !isOurs(previous)) focusBefore_ = previous;
  setNoFocus(window, false);
  window->raise();
  window->activateWindow();
  if (QWindow* handle = window->windowHandle()) handle->requestActivate();
  // Without a window manager nobody answers an activation request.
  if (!managed && isViewable(display_, id)) {
    XSetInputFocus(display_, id, RevertToParent, CurrentTime);
    XFlush(display_);
  }
  // Between our own windows the keyboard's focus rule hands the focus on.
  if (previous != 0 && previous != rootWindow(display_) && previous != id && !isOurs(previous))
    giveFocusBackOnHide(window, previous);
}

void X11WindowEffects::giveFocusBackOnHide(QWidget* window, unsigned long previous) {
  QWindow* handle = window->windowHandle();
  if (!handle) return;
  // Only the display is used: the window may go after these services.
  Display* display = display_;
  const unsigned long id = window->winId();
  auto once = std::make_shared<QMetaObject::Connection>();
  *once = QObject::connect(handle, &QWindow::visibleChanged, window, [=](bool visible) {
    if (visible) return;
    QObject::disconnect(*once);
    if (!isViewable(display, previous)) return;
    // The window being typed into gets the focus back, unless the user has given it to
    // another window meanwhile. Nobody else would: without a window manager the server
    // leaves it to the window under the pointer, which is the keyboard the user types
    // with, and a window manager may pick the keyboard as well.
    if (windowManagerRunning(display)) {
      const auto active = property32(display, rootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
      const unsigned long now = active.empty() ? 0 : active.front();
      if (now != 0 && now != id) return;
      // Asked as the user's own tool, as a pager asks: the user closed the window.
      sendRootMessage(display, previous, "_NET_ACTIVE_WINDOW", {kSourcePager, CurrentTime, 0});
    } else {
      Window focus = 0;
      int revert = 0;
      XGetInputFocus(display, &focus, &revert);
      if (focus != None && focus != PointerRoot && focus != rootWindow(display) && focus != id)
        return;
      XSetInputFocus(display, previous, RevertToParent, CurrentTime);
    }
    XFlush(display);
  });
}

bool X11WindowEffects::startMove(QWidget* window, QPointF globalPointer) {
  constexpr long kMoveByPointer = 8;
  if (!window || !windowManagerRunning(display_)) return false;
  const auto supported = property32(display_, rootWindow(display_), "_NET_SUPPORTED", XA_ATOM);
  if (std::ranges::find(supported, internAtom(display_, "_NET_WM_MOVERESIZE")) == supported.end())
    return false;
  window = window->window();
  // The window manager can only follow the pointer once the press's own grab is gone.
  // The message carries where the pointer really is, in the server's pixels (Qt's may be
  // scaled): the window manager moves the window on by the pointer's travel from there.
  XUngrabPointer(display_, CurrentTime);
  const QPoint pointer =
      QHighDpi::toNativeGlobalPosition(globalPointer, window->windowHandle()).toPoint();
  sendRootMessage(display_, window->winId(), "_NET_WM_MOVERESIZE",
                  {pointer.x(), pointer.y(), kMoveByPointer, Button1, kSourceApplication});
  XFlush(display_);
  return true;
}

void X11WindowEffects::keepShownWithDesktop(QWidget* window) {
  if (!window) return;
  window = window->window();
  std::erase_if(keptShown_, [](const QPointer<QWidget>& kept) { return kept.isNull(); });
  if (std::ranges::none_of(keptShown_,
                           [window](const QPointer<QWidget>& kept) { return kept == window; }))
    keptShown_.emplace_back(window);
  if (showingDesktopAtom_ != 0) return;
  showingDesktopAtom_ = internAtom(display_, "_NET_SHOWING_DESKTOP");
  wmStateAtom_ = internAtom(display_, "WM_STATE");
  // The root window's property changes, added to those this client (Qt's connection)
  // already hears of there.
  const unsigned long root = rootWindow(display_);
  XWindowAttributes attributes;
  const long heard =
      XGetWindowAttributes(display_, root, &attributes) ? attributes.your_event_mask : 0;
  XSelectInput(display_, root, heard | PropertyChangeMask);
  XFlush(display_);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

bool X11WindowEffects::showingDesktop() const {
  const auto shown =
      property32(display_, rootWindow(display_), "_NET_SHOWING_DESKTOP", XA_CARDINAL);
  return !shown.empty() && shown.front() != 0;
}

bool X11WindowEffects::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
  // The desktop is shown now, or a window kept on screen was just taken in (shown while
  // the desktop is, the window manager may keep it off the screen).
  const bool desktop =
      notify->atom == showingDesktopAtom_ && notify->window == rootWindow(display_);
  const bool kept = notify->atom == wmStateAtom_ &&
                    std::ranges::any_of(keptShown_, [notify](const QPointer<QWidget>& window) {
                      return window && window->internalWinId() == notify->window;
                    });
  if (desktop || kept) bringBackFromShownDesktop();
  return false;
}

void X11WindowEffects::bringBackFromShownDesktop() {
  if (!showingDesktop()) return;
  for (const QPointer<QWidget>& window : keptShown_) {
    // Only what the program shows and the window manager has taken off the screen.
    if (!window || !window->isVisible() || window->isMinimized()) continue;
    const unsigned long id = window->winId();
    if (isViewable(display_, id)) continue;
    sendRootMessage(display_, id, "_NET_ACTIVE_WINDOW", {kSourcePager, CurrentTime, 0});
  }
  XFlush(display_);
}

void X11WindowEffects::deiconify(QWidget* window) {
  if (!window || !window->isVisible()) return;
  window = window->window();
  const unsigned long id = window->winId();
  if (isViewable(display_, id)) return;
  XMapWindow(display_, id);
  XFlush(display_);
}

void X11WindowEffects::setMovable(QWidget* window, bool movable) {
  constexpr unsigned long kHasFunctions = 1, kAllFunctions = 1;
  constexpr unsigned long kResize = 2, kMove = 4, kMinimize = 8, kClose = 32;
  if (!window) return;
  window = window->window();
  const unsigned long id = window->winId();
  const unsigned long type = internAtom(display_, "_MOTIF_WM_HINTS");
  // flags, functions, decorations, input mode, status: the decorations stay as Qt set them.
  auto hints = property32(display_, id, "_MOTIF_WM_HINTS", type);
  hints.resize(5, 0);
  // A window of a fixed size is not resized by the window manager either.
  const bool fixedSize = window->minimumSize() == window->maximumSize();
  if (movable && !fixedSize) {
    hints[0] &= ~kHasFunctions;
    hints[1] = kAllFunctions;
  } else {
    hints[0] |= kHasFunctions;
    hints[1] = kMinimize | kClose | (movable ? kMove : 0) | (fixedSize ? 0 : kResize);
  }
  setProperty32(display_, id, "_MOTIF_WM_HINTS", type, hints);
  XFlush(display_);
}

void X11WindowEffects::flush() {
  // Qt queues its requests on the xcb connection, which Xlib's XFlush does not send.
  if (const auto connection = qtConnection()) xcb_flush(connection->connection);
}

void X11WindowEffects::giveFocusBack(QWidget* window) {
  if (!window) return;
  window = window->window();
  setNoFocus(window, true);
  const unsigned long target = std::exchange(focusBefore_, 0);
  if (!target || !isViewable(display_, target)) return;
  if (windowManagerRunning(display_)) {
    // Asked as a pager would: the window manager gives the focus back unconditionally.
    sendRootMessage(display_, target, "_NET_ACTIVE_WINDOW", {kSourcePager, CurrentTime, 0});
  } else {
    XSetInputFocus(display_, target, RevertToParent, CurrentTime);
  }
  XFlush(display_);
}

}  // namespace platform::x11
