/*
 * Works out the kiosk state from the menu items on each call and stores none of it: the mode comes
 * from a caption, the options from check marks, and the two locks need both.
 */
#include "keyboard/window/KioskState.h"

#include <QString>

#include "framework/Menu.h"
#include "keyboard/window/MenuItems.h"
#include "keyboard/window/Program.h"

namespace kiosk {

// The caption is the state: "Enable Kiosk Mode" in any letter case, or no item, means off; other
// text, even empty, means on.
bool modeOn() {
  const MenuItem* item = SafeModeEnable();
  return item && item->Text().compare(QLatin1String("Enable Kiosk Mode"), Qt::CaseInsensitive) != 0;
}

MenuItem* optionItem(int i) {
  switch (i) {
    case 0:
      return SafeModeLockKeyboard();
    case 1:
      return SafeModeDisableMinimize();
    case 2:
      return SafeModeDisablePref();
    case 3:
      return SafeModeDisableLabel();
    case 4:
      return SafeModeDisableFkey();
    case 5:
      return SafeModeDisableToolbar();
    case 6:
      return SafeModeDisableModifierkeys();
    case 7:
      return SafeModeDisableNotes();
    default:
      return nullptr;
  }
}

// Does not ask modeOn(), so a ticked option counts even with the mode off.
bool anyOption() {
  for (int i = 0; i < kOptionCount; ++i) {
    const MenuItem* item = optionItem(i);
    if (item && item->Checked()) return true;
  }
  return false;
}

bool iconizingLocked() {
  const MenuItem* lock = SafeModeDisableMinimize();
  return modeOn() && lock && lock->Checked();
}

bool movingLocked() {
  const MenuItem* lock = SafeModeLockKeyboard();
  return modeOn() && lock && lock->Checked();
}

}  // namespace kiosk
