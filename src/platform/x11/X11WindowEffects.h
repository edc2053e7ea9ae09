#pragma once
// Window effects on X11: Qt's window flags plus the EWMH properties that a window
// manager reads, set directly on the window when no window manager runs.
#include <QAbstractNativeEventFilter>
#include <QPointer>

#include <vector>

#include "platform/Platform.h"

struct _XDisplay;

namespace platform::x11 {

class X11WindowEffects final : public WindowEffects, public QAbstractNativeEventFilter {
 public:
  explicit X11WindowEffects(_XDisplay* display);
  ~X11WindowEffects() override;

  bool setTransparency(QWidget* window, int value) override;
  void setFloating(QWidget* window, bool floating) override;
  void setAllWorkspaces(QWidget* window, bool all) override;
  void setNoFocus(QWidget* window, bool noFocus) override;
  void activate(QWidget* window) override;
  void giveFocusBack(QWidget* window) override;
  bool startMove(QWidget* window, QPointF globalPointer) override;
  // A window manager shows the desktop by taking the windows off the screen; those kept
  // are asked back as a pager asks for a window the user picks, which shows them alone.
  void keepShownWithDesktop(QWidget* window) override;
  bool showingDesktop() const override;
  void deiconify(QWidget* window) override;
  // Through the Motif hints' functions, which window managers read for that.
  void setMovable(QWidget* window, bool movable) override;
  void stackAbove(QWidget* window, QWidget* keyboard) override;
  void flush() override;

  // Watches the root window's _NET_SHOWING_DESKTOP.
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  void setNetWmState(QWidget* window, const char* state, bool on);
  void setInputHint(unsigned long window, bool acceptsFocus);
  void setTakeFocusProtocol(unsigned long window, bool present);
  // Once `window` hides, the focus goes back to `previous` if nobody has it then.
  void giveFocusBackOnHide(QWidget* window, unsigned long previous);

  // The windows kept on screen that the window manager took away with the desktop shown.
  void bringBackFromShownDesktop();

  _XDisplay* display_;
  unsigned long focusBefore_ = 0;  // another program's window, for giveFocusBack()
  std::vector<QPointer<QWidget>> keptShown_;
  unsigned long showingDesktopAtom_ = 0;  // 0 until the root window is watched
  unsigned long wmStateAtom_ = 0;
};

}  // namespace platform::x11
