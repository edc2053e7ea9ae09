#pragma once
// The XKB key name of the PC key that sits where a macOS virtual key code's key sits
// ("AC01" for the key of "A", "LFSH" for the left Shift, ...). Key names stay the same
// across layouts; the server's keymap turns them into keycodes.
#include <optional>
#include <string_view>

namespace platform::x11 {

// The key name for `virtualKey`, or nothing when the PC keyboard has no such key.
// The right Option (61) gives "RALT": the keymap picks the third-level key, or the left
// Alt, instead (X11Keymap). Clear (71) has no key name: it sits where Num Lock is.
std::optional<std::string_view> keyNameForVirtualKey(int virtualKey);

}  // namespace platform::x11
