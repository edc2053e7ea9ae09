/*
 * Answers questions about the focused program and the pointer by asking the X server afresh on
 * each call. The front program is sought in steps: the window manager's active window, then the
 * input focus and its ancestors, by process id first and by window class last. An empty name means
 * that no step gave one.
 */
#include "platform/x11/X11SystemInfo.h"

#include <QFile>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

#include "platform/x11/X11Util.h"

namespace platform::x11 {
namespace {

// Memory that Xlib allocates must go back through XFree, not delete.
struct XFreeDeleter {
  void operator()(void* data) const {
    if (data) XFree(data);
  }
};

// The program name of a process, as the kernel keeps it.
QString processName(unsigned long pid) {
  QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
  if (!comm.open(QIODevice::ReadOnly)) return {};
  // The kernel ends the name with a newline, which trimmed() drops.
  return QString::fromUtf8(comm.readAll()).trimmed();
}

QString processNameOfWindow(Display* display, unsigned long window) {
  const auto pid = property32(display, window, "_NET_WM_PID", XA_CARDINAL);
  return pid.empty() ? QString() : processName(pid.front());
}

QString classOfWindow(Display* display, unsigned long window) {
  XClassHint hint{};
  if (XGetClassHint(display, window, &hint) == 0) return {};
  // Xlib allocates both strings, so each needs an owner although just the class is returned.
  std::unique_ptr<char, XFreeDeleter> name(hint.res_name);
  std::unique_ptr<char, XFreeDeleter> windowClass(hint.res_class);
  return windowClass ? QString::fromLocal8Bit(windowClass.get()) : QString();
}

// The focused window or the nearest ancestor that carries `probe`'s answer.
template <typename Probe>
QString fromWindowOrAncestor(Display* display, Window window, Probe probe) {
  // The focus may be on a child window while the properties sit on its top-level window. The
  // values 0 (None) and 1 (PointerRoot) name no window.
  while (window != 0 && window != PointerRoot) {
    if (QString answer = probe(display, window); !answer.isEmpty()) return answer;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) break;
    std::unique_ptr<Window, XFreeDeleter> owned(children);
    // The climb ends below the root: with the focus on C inside B inside A, a child of the root,
    // it asks C, B and A.
    if (parent == root) break;
    window = parent;
  }
  return {};
}

}  // namespace

X11SystemInfo::X11SystemInfo(Display* display) : display_(display) {}

QString X11SystemInfo::systemVersion() const {
  // The compatibility version the program's version-dependent behaviour is keyed to.
  return QStringLiteral("10.15");
}

QString X11SystemInfo::frontProcessName() const {
  const auto active = property32(display_, rootWindow(display_), "_NET_ACTIVE_WINDOW", XA_WINDOW);
  if (!active.empty() && active.front() != 0) {
    if (QString name = processNameOfWindow(display_, active.front()); !name.isEmpty()) return name;
  }
  // No window manager to tell: ask the server where the keyboard focus is.
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  // The whole chain is asked for a process before any class, so a process id on an ancestor wins
  // over a class on the focused window itself.
  if (QString name = fromWindowOrAncestor(display_, focus, processNameOfWindow); !name.isEmpty())
    return name;
  return fromWindowOrAncestor(display_, focus, classOfWindow);
}

QPoint X11SystemInfo::pointerPosition() const {
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0, winX = 0, winY = 0;
  unsigned int mask = 0;
  XQueryPointer(display_, rootWindow(display_), &root, &child, &rootX, &rootY, &winX, &winY, &mask);
  return {rootX, rootY};
}

bool X11SystemInfo::pointerButtonDown() const {
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0, winX = 0, winY = 0;
  unsigned int mask = 0;
  if (!XQueryPointer(display_, rootWindow(display_), &root, &child, &rootX, &rootY, &winX, &winY,
                     &mask))
    return false;
  // The mask also carries modifier keys and the other buttons; just the first button counts here.
  return (mask & Button1Mask) != 0;
}

void X11SystemInfo::delay(int ms) {
  // Blocks the calling thread. Without the test, -1 would turn into a huge unsigned wait.
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

}  // namespace platform::x11
