#pragma once
// Small helpers over Xlib for the X11 backend, declared without X11 headers so that the
// backend's headers can be included next to Qt's.
#include <cstdint>
#include <optional>
#include <vector>

struct _XDisplay;
struct xcb_connection_t;

namespace platform::x11 {

// The display and xcb connection that Qt opened: the backend shares its one connection.
struct X11Connection {
  _XDisplay* display = nullptr;
  xcb_connection_t* connection = nullptr;
};

// Qt's connection, or nothing when Qt does not run on xcb.
std::optional<X11Connection> qtConnection();

unsigned long internAtom(_XDisplay* display, const char* name);

// The 32-bit items of a window property of `type` (empty when absent).
std::vector<unsigned long> property32(_XDisplay* display, unsigned long window,
                                      const char* property, unsigned long type);
void setProperty32(_XDisplay* display, unsigned long window, const char* property,
                   unsigned long type, const std::vector<unsigned long>& values);
void deleteProperty(_XDisplay* display, unsigned long window, const char* property);

unsigned long rootWindow(_XDisplay* display);

// True when an EWMH window manager announces itself on the root window.
bool windowManagerRunning(_XDisplay* display);

bool isViewable(_XDisplay* display, unsigned long window);

// Sends an EWMH client message about `window` to the root window.
void sendRootMessage(_XDisplay* display, unsigned long window, const char* messageType,
                     const std::vector<long>& data);

}  // namespace platform::x11
