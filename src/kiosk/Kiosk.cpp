#include "kiosk/Kiosk.h"

#include "framework/Menu.h"
#include "framework/Modal.h"
#include "framework/SingleInstance.h"
#include "kiosk/AvvisoSafeMode.h"
#include "kiosk/Password.h"

namespace kiosk {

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
