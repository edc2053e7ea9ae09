/*
 * Derives the kiosk state from the menu on every call and stores nothing, so the item texts and
 * ticks are the state. The two lock queries combine the mode with one option's tick.
 */
#include "keyboard/behaviour/KioskState.h"

#include <QString>

#include "framework/Menu.h"
#include "keyboard/base/MenuItems.h"

namespace kiosk {

bool modeOn(const MenuBar& menu) {
  const MenuItem* item = SafeModeEnable(menu);
  // A missing item means off, but any other wording, even an empty text, means on; rewording this
  // item therefore changes the mode.
  return item && item->Text().compare(QLatin1String("Enable Kiosk Mode"), Qt::CaseInsensitive) != 0;
}

MenuItem* optionItem(const MenuBar& menu, int i) {
  switch (i) {
    case 0:
      return SafeModeLockKeyboard(menu);
    case 1:
      return SafeModeDisableMinimize(menu);
    case 2:
      return SafeModeDisablePref(menu);
    case 3:
      return SafeModeDisableLabel(menu);
    case 4:
      return SafeModeDisableFkey(menu);
    case 5:
      return SafeModeDisableToolbar(menu);
    case 6:
      return SafeModeDisableModifierkeys(menu);
    case 7:
      return SafeModeDisableNotes(menu);
    default:
      // An index outside 0 to 7 gives null, which callers must check.
      return nullptr;
  }
}

// Ticks count here even while the mode is off.
bool anyOption(const MenuBar& menu) {
  for (int i = 0; i < kOptionCount; ++i) {
    const MenuItem* item = optionItem(menu, i);
    if (item && item->Checked()) return true;
  }
  return false;
}

bool iconizingLocked(const MenuBar& menu) {
  const MenuItem* lock = SafeModeDisableMinimize(menu);
  return modeOn(menu) && lock && lock->Checked();
}

bool movingLocked(const MenuBar& menu) {
  const MenuItem* lock = SafeModeLockKeyboard(menu);
  return modeOn(menu) && lock && lock->Checked();
}

}  // namespace kiosk
