#pragma once
// System facts on X11: the focused program from EWMH properties and /proc, the pointer
// from the server.
#include "platform/Platform.h"

struct _XDisplay;

namespace platform::x11 {

class X11SystemInfo final : public SystemInfo {
 public:
  explicit X11SystemInfo(_XDisplay* display);

  QString systemVersion() const override;
  QString frontProcessName() const override;
  QPoint pointerPosition() const override;
  bool pointerButtonDown() const override;
  void delay(int ms) override;

 private:
  _XDisplay* display_;
};

}  // namespace platform::x11
