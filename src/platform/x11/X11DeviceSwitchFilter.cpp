#include "platform/x11/X11DeviceSwitchFilter.h"

#include <QCoreApplication>

#include <cstddef>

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
static_assert(offsetof(DeviceChangedWire, eventType) == 8);
static_assert(offsetof(DeviceChangedWire, reason) == 20);

constexpr uint8_t kGenericEvent = 35;
constexpr uint16_t kDeviceChanged = 1;
constexpr uint8_t kSlaveSwitch = 1;

}  // namespace

bool isSlaveSwitchNotice(const void* event, uint8_t xinputOpcode) {
  const auto* wire = static_cast<const DeviceChangedWire*>(event);
  return (wire->responseType & 0x7f) == kGenericEvent && wire->extension == xinputOpcode &&
         wire->eventType == kDeviceChanged && wire->reason == kSlaveSwitch;
}

X11DeviceSwitchFilter::X11DeviceSwitchFilter(uint8_t xinputOpcode) : opcode_(xinputOpcode) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

X11DeviceSwitchFilter::~X11DeviceSwitchFilter() {
  if (auto* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool X11DeviceSwitchFilter::nativeEventFilter(const QByteArray& eventType, void* message,
                                              qintptr* /*result*/) {
  return eventType == "xcb_generic_event_t" && isSlaveSwitchNotice(message, opcode_);
}

}  // namespace platform::x11
