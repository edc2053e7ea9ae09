// The modifier keys: a click latches the modifier (its key-down stays posted) or
// releases it; both keys of a pair show the latch. Resting on one with hover-to-click
// on toggles it through the modifier dwell timer.

#include "app/Finestra1.h"
#include "framework/Timer.h"
#include "keyboard/input/InputSupport.h"

void Finestra1::ModifierEntered(bottone* key, const char* keycode) {
  if (input::isOn(EvidenziaTasto)) key->setValue(true);
  if (input::isOn(AutoClick)) {
    KeycodeTastoModificatore = QLatin1String(keycode);
    TimerAutoClickTastiModificatori->setMode(input::isOn(MultiClick) ? 2 : 1);
  }
}

void Finestra1::ModifierLeft(bottone* key, Modificatore m) {
  // A latched modifier's key stays drawn pressed.
  if (input::isOn(EvidenziaTasto) && !Latch(m)) key->setValue(false);
  TimerAutoClickTastiModificatori->setMode(0);
}

void Finestra1::ModifierClicked(Modificatore m, bool refresh) {
  const int bit = ModifierBit(m);
  if (Latch(m)) {
    Latch(m) = false;
    KeycodeTastiModificatori -= bit;
    PostModifier(m, false);
    Suona();
    // The clicked key is already drawn released by its click.
    ShowLatch(m, false);
  } else {
    PostModifier(m, true);
    Suona();
    Latch(m) = true;
    KeycodeTastiModificatori += bit;
    // Both keys pressed, the clicked one too: with the highlight on, its click had just
    // drawn it released.
    ShowLatch(m, true);
  }
  if (refresh) LayoutTastiera();
}
