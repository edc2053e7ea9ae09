// The keys of the array: a click types the key; with hover-to-click on, resting the
// pointer on it types it after the delay (again every delay with key repeat on); with
// key repeat on, a press types it at the release, or repeatedly once the repeat delay
// has passed. The dwell and repeat timers serve the special and modifier keys too.

#include "framework/Timer.h"
#include "keyboard/base/KeyboardControls.h"
#include "keyboard/input/InputSupport.h"
#include "keyboard/input/KeyInput.h"
#include "keyboard/settings/Settings.h"

void KeyInput::KeyEntered(bottone* key) {
  if (settings_.EvidenziaTasto) key->setValue(true);
  if (settings_.AutoClick) {
    numeroTasto_ = key->Index();
    controls_.TimerAutoClick->setMode(settings_.MultiClick ? 2 : 1);
  }
}

void KeyInput::KeyLeft(bottone* key) {
  if (settings_.EvidenziaTasto) key->setValue(false);
  controls_.TimerAutoClick->setMode(0);
}

bool KeyInput::KeyPressed(bottone* key) {
  if (!settings_.MultiClick) return false;
  key->setValue(true);
  numeroTasto_ = key->Index();
  controls_.TimerRitardoInizioMultiClick->setMode(1);
  return true;
}

void KeyInput::KeyReleased(bottone* key) {
  if (!settings_.MultiClick) return;
  key->setValue(false);
  if (controls_.TimerMultiClick->Mode() == 0) Scrivi(key->Index());
  controls_.TimerRitardoInizioMultiClick->setMode(0);
  controls_.TimerMultiClick->setMode(0);
}

void KeyInput::DwellTick() { Scrivi(numeroTasto_); }

void KeyInput::RepeatDelayTick() { controls_.TimerMultiClick->setMode(2); }

void KeyInput::RepeatTick() {
  // A held special key shows pressed from its press to its release; otherwise the
  // held key is the array key last pressed.
  for (const bottone* special :
       {controls_.TastoSpazio, controls_.TastoDel, controls_.TastoRet, controls_.TastoEnt,
        controls_.TastoSU, controls_.TastoGIU, controls_.TastoDESTRA, controls_.TastoSINISTRA}) {
    if (special && special->Value()) {
      ScriviTastiSpeciali(tastoSpecialeKeycode_);
      return;
    }
  }
  Scrivi(numeroTasto_);
}
