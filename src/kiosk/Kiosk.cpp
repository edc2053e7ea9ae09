#include "kiosk/Kiosk.h"

#include "framework/Menu.h"
#include "framework/Modal.h"
#include "framework/SingleInstance.h"
#include "kiosk/AvvisoSafeMode.h"
#include "kiosk/Password.h"

namespace kiosk {

void ToggleKioskMode() {
  if (!modeOn()) {
    if (!anyOption()) {
      ShowSafeModeWarning();
      return;
    }
    Password& window = SingleInstance<Password>::get();
    window.PrepareActivation();
    window.Show();
    return;
  }
  Password& window = SingleInstance<Password>::get();
  window.PrepareDeactivation();
  window.Show();
}

void ShowSafeModeWarning() {
  SingleInstance<AvvisoSafeMode>::get().Show();
  beep();
}

}  // namespace kiosk
