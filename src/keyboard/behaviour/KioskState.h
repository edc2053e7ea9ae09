#pragma once
// Kiosk mode as the keyboard and the rest of the program read it: whether it is on and
// what it locks. Entering and leaving it, and its switch command, are kiosk/Kiosk.h and
// kiosk/KioskMode.h.

class MenuBar;
class MenuItem;

namespace kiosk {

// Kiosk mode is on while the Kiosk Mode menu's first item does not read "Enable Kiosk
// Mode".
bool modeOn(const MenuBar& menu);
// On, with "Disable Move" ticked: the keyboard may not be moved or resized by the user.
bool movingLocked(const MenuBar& menu);
// On, with "Disable Iconizing" ticked: the keyboard may not be hidden into the mini window.
bool iconizingLocked(const MenuBar& menu);
// The eight kiosk options in menu order (none missing once the menu bar exists).
MenuItem* optionItem(const MenuBar& menu, int i);
constexpr int kOptionCount = 8;
// At least one of the eight options is ticked.
bool anyOption(const MenuBar& menu);

}  // namespace kiosk
