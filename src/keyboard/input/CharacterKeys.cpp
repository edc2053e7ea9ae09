// The keys of the array: a click types the key; with hover-to-click on, resting the
// pointer on it types it after the delay (again every delay with key repeat on); with
// key repeat on, a press types it at the release, or repeatedly once the repeat delay
// has passed. The dwell and repeat timers serve the special and modifier keys too.

#include "framework/Timer.h"
#include "keyboard/input/InputSupport.h"
#include "keyboard/input/KeyInput.h"
#include "keyboard/window/Finestra1.h"

void KeyInput::KeyEntered(bottone* key) {
  if (w_.settings.EvidenziaTasto) key->setValue(true);
  if (w_.settings.AutoClick) {
    numeroTasto_ = key->Index();
    w_.TimerAutoClick->setMode(w_.settings.MultiClick ? 2 : 1);
  }
}

void KeyInput::KeyLeft(bottone* key) {
  if (w_.settings.EvidenziaTasto) key->setValue(false);
  w_.TimerAutoClick->setMode(0);
}

bool KeyInput::KeyPressed(bottone* key) {
  if (!w_.settings.MultiClick) return false;
  key->setValue(true);
  numeroTasto_ = key->Index();
  w_.TimerRitardoInizioMultiClick->setMode(1);
  return true;
}

void KeyInput::KeyReleased(bottone* key) {
  if (!w_.settings.MultiClick) return;
  key->setValue(false);
  if (w_.TimerMultiClick->Mode() == 0) Scrivi(key->Index());
  w_.TimerRitardoInizioMultiClick->setMode(0);
  w_.TimerMultiClick->setMode(0);
}

void KeyInput::DwellTick() { Scrivi(numeroTasto_); }

void KeyInput::RepeatDelayTick() { w_.TimerMultiClick->setMode(2); }

void KeyInput::RepeatTick() {
  // A held special key shows pressed from its press to its release; otherwise the
  // held key is the array key last pressed.
  for (const bottone* special : {w_.TastoSpazio, w_.TastoDel, w_.TastoRet, w_.TastoEnt, w_.TastoSU,
                                 w_.TastoGIU, w_.TastoDESTRA, w_.TastoSINISTRA}) {
    if (special && special->Value()) {
      ScriviTastiSpeciali(tastoSpecialeKeycode_);
      return;
    }
  }
  Scrivi(numeroTasto_);
}
