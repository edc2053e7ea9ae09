#pragma once
// What the X server says about windows, read on a connection of the test's own, so that
// the tests check the server's view rather than what the backend believes it did.
#include <optional>
#include <string>
#include <vector>

namespace xprobe {

unsigned long inputFocus();
void setInputFocus(unsigned long window);
// Names of the atoms in an ATOM-list property (WM_PROTOCOLS, _NET_WM_STATE).
std::vector<std::string> atomList(unsigned long window, const char* property);
// The first CARDINAL of a property, nothing when absent.
std::optional<unsigned long> cardinal(unsigned long window, const char* property);
// The input field of WM_HINTS, nothing when the hint is not set.
std::optional<bool> inputHint(unsigned long window);
void setRootActiveWindow(std::optional<unsigned long> window);
bool capsLocked();
void setCapsLocked(bool locked);
void lockGroup(unsigned group);
// The serial number of the next request on the application's own X connection (the one
// the platform backend uses): it stays the same while no request is sent.
unsigned long nextRequestOfTheApplication();
// The serial number of a request sent on that connection through xcb, as Qt sends its
// own: between two calls, the requests sent are the difference less one (the first
// call's own).
unsigned long nextXcbRequestOfTheApplication();
// Moves the pointer as a click tool does before it clicks: a warp, not a device's motion.
void warpPointer(int x, int y);
// Presses and releases the first button through XTEST, as a separate client: as the
// XTEST device, or as the server's own mouse, the pointer's other device.
enum class PointerDevice { Xtest, ServerMouse };
void clickButton(PointerDevice device);
bool numLocked();
void setNumLocked(bool locked);
// The core keyboard mapping, every keycode's keysyms, as text to compare.
std::string keyboardMapping();

}  // namespace xprobe
