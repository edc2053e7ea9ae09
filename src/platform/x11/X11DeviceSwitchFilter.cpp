/*
 * Checks Qt's native events with isSlaveSwitchNotice() and returns true for a match, which ends
 * that event's handling. The constructor sends the extension query, and the first generic event
 * collects its reply and so settles opcode_. If no such event came, the destructor discards the
 * reply instead.
 */
#include "platform/x11/X11DeviceSwitchFilter.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdlib>

namespace platform::x11 {
namespace {

// An XInput 2 DeviceChanged event as it comes off the wire, up to its reason.
struct DeviceChangedWire {
  uint8_t responseType;  // GenericEvent
  uint8_t extension;     // the extension's major opcode
  uint16_t sequence;
  uint32_t length;
  uint16_t eventType;
  uint16_t deviceId;
  uint32_t time;
  uint16_t classCount;
  uint16_t sourceId;
  uint8_t reason;
};
// The fields are read in place from the event's bytes, so padding that moved them would break the
// match.
static_assert(offsetof(DeviceChangedWire, eventType) == 8);
static_assert(offsetof(DeviceChangedWire, reason) == 20);

constexpr uint8_t kGenericEvent = 35;
constexpr uint16_t kDeviceChanged = 1;
constexpr uint8_t kSlaveSwitch = 1;

}  // namespace

bool isSlaveSwitchNotice(const void* event, uint8_t xinputOpcode) {
  const auto* wire = static_cast<const DeviceChangedWire*>(event);
  // The mask drops the top bit, which marks events sent by a client: 35 | 0x80 = 163 still
  // matches.
  return (wire->responseType & 0x7f) == kGenericEvent && wire->extension == xinputOpcode &&
         wire->eventType == kDeviceChanged && wire->reason == kSlaveSwitch;
}

X11DeviceSwitchFilter::X11DeviceSwitchFilter(xcb_connection_t* connection)
    : connection_(connection), query_(xcb_query_extension(connection, 15, "XInputExtension")) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

X11DeviceSwitchFilter::~X11DeviceSwitchFilter() {
  if (auto* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
  if (asked_) xcb_discard_reply(connection_, query_.sequence);
}

bool X11DeviceSwitchFilter::nativeEventFilter(const QByteArray& eventType, void* message,
                                              qintptr* /*result*/) {
  if (eventType != "xcb_generic_event_t") return false;
  if ((static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f) != kGenericEvent)
    return false;
  // Reading the reply waits only if it has yet to arrive. A failed query is not read again, and
  // opcode_ stays 0.
  if (asked_) {
    asked_ = false;
    if (xcb_query_extension_reply_t* reply =
            xcb_query_extension_reply(connection_, query_, nullptr)) {
      if (reply->present) opcode_ = reply->major_opcode;
      free(reply);
    }
  }
  return opcode_ != 0 && isSlaveSwitchNotice(message, opcode_);
}

}  // namespace platform::x11
