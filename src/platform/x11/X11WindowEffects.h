#pragma once
// Window effects on X11: Qt's window flags plus the EWMH properties that a window
// manager reads, set directly on the window when no window manager runs.
#include "platform/Platform.h"

struct _XDisplay;

namespace platform::x11 {

class X11WindowEffects final : public WindowEffects {
 public:
  explicit X11WindowEffects(_XDisplay* display);

  bool setTransparency(QWidget* window, int value) override;
  void setFloating(QWidget* window, bool floating) override;
  void setAllWorkspaces(QWidget* window, bool all) override;
  void setNoFocus(QWidget* window, bool noFocus) override;
  void activate(QWidget* window) override;
  void giveFocusBack(QWidget* window) override;
  bool startMove(QWidget* window, QPointF globalPointer) override;
  void flush() override;

 private:
  void setNetWmState(QWidget* window, const char* state, bool on);
  void setInputHint(unsigned long window, bool acceptsFocus);
  void setTakeFocusProtocol(unsigned long window, bool present);
  // Once `window` hides, the focus goes back to `previous` if nobody has it then.
  void giveFocusBackOnHide(QWidget* window, unsigned long previous);

  _XDisplay* display_;
  unsigned long focusBefore_ = 0;  // another program's window, for giveFocusBack()
};

}  // namespace platform::x11
