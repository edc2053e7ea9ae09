// The Kiosk Mode menu's commands: the eight option toggles only record the user's choice
// (kiosk mode applies the ticked options when it is next entered), the bulk command ticks
// or unticks all of them, and the switch opens the Password window or the warning.

#include "framework/Menu.h"
#include "keyboard/base/MenuItems.h"
#include "kiosk/Kiosk.h"
#include "menus/MenuCommands.h"

namespace appmenu {
namespace {

bool toggle(MenuItem* item) {
  if (item) item->setChecked(!item->Checked());
  return false;
}

}  // namespace

bool _SafeModeEnable_Action() {
  kiosk::ToggleKioskMode();
  return false;
}

bool _SafeModeDisableAll_Action() {
  MenuItem* all = SafeModeDisableAll(menu());
  if (!all) return false;
  const bool tick = all->Text() == QLatin1String("Disable All");
  for (int i = 0; i < kiosk::kOptionCount; ++i)
    if (MenuItem* option = kiosk::optionItem(menu(), i)) option->setChecked(tick);
  all->setText(tick ? QStringLiteral("Enable All") : QStringLiteral("Disable All"));
  return false;
}

bool _SafeModeLockKeyboard_Action() { return toggle(SafeModeLockKeyboard(menu())); }
bool _SafeModeDisableMinimize_Action() { return toggle(SafeModeDisableMinimize(menu())); }
bool _SafeModeDisablePref_Action() { return toggle(SafeModeDisablePref(menu())); }
bool _SafeModeDisableLabel_Action() { return toggle(SafeModeDisableLabel(menu())); }
bool _SafeModeDisableFkey_Action() { return toggle(SafeModeDisableFkey(menu())); }
bool _SafeModeDisableToolbar_Action() { return toggle(SafeModeDisableToolbar(menu())); }
bool _SafeModeDisableModifierkeys_Action() { return toggle(SafeModeDisableModifierkeys(menu())); }
bool _SafeModeDisableNotes_Action() { return toggle(SafeModeDisableNotes(menu())); }

}  // namespace appmenu
