#pragma once
// The keyboard layout of the X server's core keyboard: its name and the text of each
// key under a set of modifiers, kept current from the server's XKB events.
#include <QAbstractNativeEventFilter>

#include <cstdint>

#include "platform/Platform.h"

namespace platform::x11 {

class X11Keymap;

class X11KeyboardLayout final : public KeyboardLayout, private QAbstractNativeEventFilter {
  Q_OBJECT
 public:
  explicit X11KeyboardLayout(X11Keymap& keymap, QObject* parent = nullptr);
  ~X11KeyboardLayout() override;

  // The name of the layout the server's XKB events last reported: asking for it costs
  // no round trip, so the layout timer's idle tick asks the server nothing.
  QString layoutName() const override;
  // The keypad's digits and decimal key show the character they type whatever the
  // modifiers and Num Lock.
  QString textForKeyCode(int virtualKey, int keyAction, int modifierState) const override;
  bool rightOptionChoosesThirdLevel() const override;
  // Read from the server at construction, then kept from its state events: no round trip.
  bool capsLocked() const override { return capsLocked_; }

 private:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
  void scheduleUpdate(bool reloadKeymap);
  void setCapsLocked(bool locked);

  X11Keymap& keymap_;
  bool updatePending_ = false;
  bool reloadPending_ = false;
  bool capsLocked_ = false;
  bool capsReportPending_ = false;
};

}  // namespace platform::x11
