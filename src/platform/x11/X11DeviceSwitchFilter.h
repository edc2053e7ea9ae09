#pragma once
// Keeps a blocking server query out of the click path.
//
// When the pointer's events start to come from another of its devices (a second mouse,
// a touchpad, the XTEST device of a click tool), the server sends an XInput 2
// DeviceChanged event with the reason "slave switch" just before the press. Qt answers
// it on the main thread with a round trip that re-reads the new device's scroll position,
// before it handles that press. Qt re-reads every device's scroll position whenever the
// pointer enters one of our windows, and a device's position moves only by events that
// then come to us, so the notice adds nothing: this filter drops it. Every other event,
// including a device whose classes changed, goes on to Qt.
#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

#include <cstdint>

namespace platform::x11 {

// Whether `event`, one event as it comes off the wire, is XInput 2's slave-switch notice;
// `xinputOpcode` is the extension's major opcode.
bool isSlaveSwitchNotice(const void* event, uint8_t xinputOpcode);

class X11DeviceSwitchFilter final : public QAbstractNativeEventFilter {
 public:
  // Installs itself in the application. It asks `connection` for the XInput extension
  // without waiting: the answer is read when the first extension event comes.
  explicit X11DeviceSwitchFilter(xcb_connection_t* connection);
  ~X11DeviceSwitchFilter() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  xcb_connection_t* connection_;
  xcb_query_extension_cookie_t query_;
  bool asked_ = true;   // the answer to query_ is still to be read
  uint8_t opcode_ = 0;  // 0: the server has no XInput
};

}  // namespace platform::x11
