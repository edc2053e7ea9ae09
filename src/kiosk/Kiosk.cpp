/*
 * Chooses between the warning and the two forms of the password window, from the menu's current
 * state; the mode itself is not changed here.
 */
#include "kiosk/Kiosk.h"

#include "framework/Menu.h"
#include "framework/Modal.h"
#include "framework/SingleInstance.h"
#include "keyboard/window/Finestra1.h"
#include "kiosk/AvvisoSafeMode.h"
#include "kiosk/Password.h"

namespace kiosk {

void ToggleKioskMode() {
  const MenuBar& menu = SingleInstance<Finestra1>::get().host().menuBar();
  if (!modeOn(menu)) {
    if (!anyOption(menu)) {
      ShowSafeModeWarning();
      return;
    }
    Password& window = SingleInstance<Password>::get();
    // Both forms share one Password instance, so the form is prepared before each showing.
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
