#include "kiosk/Kiosk.h"

#include "framework/Menu.h"
#include "framework/Modal.h"
#include "framework/SingleInstance.h"
#include "kiosk/AvvisoSafeMode.h"
#include "kiosk/Password.h"
#include "menus/MenuCommands.h"
#include "menus/MenuItems.h"

namespace kiosk {

bool attivo() { return appmenu::kioskOn(); }

MenuItem* opzione(int i) {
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

bool qualcheOpzione() {
  for (int i = 0; i < kOpzioni; ++i) {
    const MenuItem* item = opzione(i);
    if (item && item->Checked()) return true;
  }
  return false;
}

bool spostamentoBloccato() {
  const MenuItem* lock = SafeModeLockKeyboard();
  return attivo() && lock && lock->Checked();
}

void CommutaKioskMode() {
  if (!attivo()) {
    if (!qualcheOpzione()) {
      MostraAvvisoSafeMode();
      return;
    }
    Password& window = SingleInstance<Password>::get();
    window.PreparaAttivazione();
    window.Show();
    return;
  }
  Password& window = SingleInstance<Password>::get();
  window.PreparaDisattivazione();
  window.Show();
}

void MostraAvvisoSafeMode() {
  SingleInstance<AvvisoSafeMode>::get().Show();
  beep();
}

}  // namespace kiosk
