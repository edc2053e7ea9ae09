// The keys of the array: a click types the key; with hover-to-click on, resting the
// pointer on it types it after the delay (again every delay with key repeat on); with
// key repeat on, a press types it at the release, or repeatedly once the repeat delay
// has passed. The dwell and repeat timers serve the special and modifier keys too.

#include "framework/Timer.h"
#include "keyboard/input/InputSupport.h"
#include "keyboard/window/Finestra1.h"

void Finestra1::Tasto_MouseEnter(bottone* key) {
  if (input::isOn(EvidenziaTasto)) key->setValue(true);
  if (input::isOn(AutoClick)) {
    NumeroTasto = key->Index();
    TimerAutoClick->setMode(input::isOn(MultiClick) ? 2 : 1);
  }
}

void Finestra1::Tasto_MouseExit(bottone* key) {
  if (input::isOn(EvidenziaTasto)) key->setValue(false);
  TimerAutoClick->setMode(0);
}

bool Finestra1::Tasto_MouseDown(bottone* key, int, int) {
  if (!input::isOn(MultiClick)) return false;
  key->setValue(true);
  NumeroTasto = key->Index();
  TimerRitardoInizioMultiClick->setMode(1);
  return true;
}

bool Finestra1::Tasto_MouseUp(bottone* key, int, int) {
  if (input::isOn(MultiClick)) {
    key->setValue(false);
    if (TimerMultiClick->Mode() == 0) Scrivi(key->Index());
    TimerRitardoInizioMultiClick->setMode(0);
    TimerMultiClick->setMode(0);
  }
  return false;
}

void Finestra1::Tasto_Action(bottone* key) { Scrivi(key->Index()); }

void Finestra1::TimerAutoClick_Action() { Scrivi(NumeroTasto); }

void Finestra1::TimerAutoClickTastiSpeciali_Action() { ScriviTastiSpeciali(TastoSpecialeKeycode); }

void Finestra1::TimerAutoClickTastiModificatori_Action() {
  ScriviTastiModificatori(KeycodeTastoModificatore);
}

void Finestra1::TimerRitardoInizioMultiClick_Action() { TimerMultiClick->setMode(2); }

void Finestra1::TimerMultiClick_Action() {
  // A held special key shows pressed from its press to its release; otherwise the
  // held key is the array key last pressed.
  for (const bottone* special :
       {TastoSpazio, TastoDel, TastoRet, TastoEnt, TastoSU, TastoGIU, TastoDESTRA, TastoSINISTRA}) {
    if (special && special->Value()) {
      ScriviTastiSpeciali(TastoSpecialeKeycode);
      return;
    }
  }
  Scrivi(NumeroTasto);
}
