// The modifier keys: a click latches the modifier or releases it; both keys of a pair
// show the latch. A latch posts nothing of its own: its modifier is pressed around the
// next key it modifies (Posting.cpp). Caps Lock is the exception, a real lock of the
// system from one click to the next, and follows the system's lock whoever changes it.
// Resting on a modifier key with hover-to-click on toggles it through the modifier dwell
// timer.

#include "framework/Timer.h"
#include "keyboard/input/InputSupport.h"
#include "keyboard/window/Finestra1.h"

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
    if (m == Modificatore::Lock) PostModifier(m, false);
    Suona();
    // The clicked key is already drawn released by its click.
    ShowLatch(m, false);
  } else {
    if (m == Modificatore::Lock) PostModifier(m, true);
    Suona();
    Latch(m) = true;
    KeycodeTastiModificatori += bit;
    // Both keys pressed, the clicked one too: with the highlight on, its click had just
    // drawn it released.
    ShowLatch(m, true);
  }
  if (refresh) LayoutTastiera();
}

void Finestra1::OptionClicked(bool rightKey, bool refresh) {
  // The key that latches Option decides what it posts until it is released.
  if (!OptionPremuto) OptionFromRightKey = rightKey;
  ModifierClicked(Modificatore::Option, refresh);
}

void Finestra1::SyncCapsLock(bool refresh) {
  const bool locked = platform::Platform::instance().layout().capsLocked();
  if (locked == LockPremuto) return;
  LockPremuto = locked;
  KeycodeTastiModificatori += locked ? platform::CapsLock : -platform::CapsLock;
  ShowLatch(Modificatore::Lock, locked);
  if (refresh) LayoutTastiera();
}

void Finestra1::FollowCapsLock() {
  // At the opening the captions are not made yet: the layout poll makes them with the bit.
  SyncCapsLock(/*refresh=*/false);
  QObject::connect(&platform::Platform::instance().layout(),
                   &platform::KeyboardLayout::capsLockChanged, this,
                   [this] { SyncCapsLock(/*refresh=*/true); });
}

void Finestra1::TastoLock_MouseEnter() { ModifierEntered(TastoLock, "57"); }
void Finestra1::TastoLock_MouseExit() { ModifierLeft(TastoLock, Modificatore::Lock); }
void Finestra1::TastoLock_Action() { ModifierClicked(Modificatore::Lock, true); }

void Finestra1::TastoShift1_MouseEnter() { ModifierEntered(TastoShift1, "56"); }
void Finestra1::TastoShift1_MouseExit() { ModifierLeft(TastoShift1, Modificatore::Shift); }
void Finestra1::TastoShift1_Action() { ModifierClicked(Modificatore::Shift, true); }
void Finestra1::TastoShift2_MouseEnter() { ModifierEntered(TastoShift2, "56"); }
void Finestra1::TastoShift2_MouseExit() { ModifierLeft(TastoShift2, Modificatore::Shift); }
void Finestra1::TastoShift2_Action() { ModifierClicked(Modificatore::Shift, true); }

void Finestra1::TastoContr1_MouseEnter() { ModifierEntered(TastoContr1, "59"); }
void Finestra1::TastoContr1_MouseExit() { ModifierLeft(TastoContr1, Modificatore::Control); }
void Finestra1::TastoContr1_Action() { ModifierClicked(Modificatore::Control, true); }
void Finestra1::TastoContr2_MouseEnter() { ModifierEntered(TastoContr2, "59"); }
void Finestra1::TastoContr2_MouseExit() { ModifierLeft(TastoContr2, Modificatore::Control); }
void Finestra1::TastoContr2_Action() { ModifierClicked(Modificatore::Control, true); }

void Finestra1::TastoOpt1_MouseEnter() { ModifierEntered(TastoOpt1, "58"); }
void Finestra1::TastoOpt1_MouseExit() { ModifierLeft(TastoOpt1, Modificatore::Option); }
void Finestra1::TastoOpt1_Action() {
  // Latching Option for hex digits leaves the captions as they are; the layout's name
  // is asked for only then.
  const bool latching = !OptionPremuto;
  OptionClicked(/*rightKey=*/false, !(latching && input::hexInputLayout()));
}
void Finestra1::TastoOpt2_MouseEnter() { ModifierEntered(TastoOpt2, "61"); }
void Finestra1::TastoOpt2_MouseExit() { ModifierLeft(TastoOpt2, Modificatore::Option); }
void Finestra1::TastoOpt2_Action() { OptionClicked(/*rightKey=*/true, true); }

void Finestra1::TastoCom1_MouseEnter() { ModifierEntered(TastoCom1, "55"); }
void Finestra1::TastoCom1_MouseExit() { ModifierLeft(TastoCom1, Modificatore::Command); }
void Finestra1::TastoCom1_Action() { ModifierClicked(Modificatore::Command, true); }
void Finestra1::TastoCom2_MouseEnter() { ModifierEntered(TastoCom2, "55"); }
void Finestra1::TastoCom2_MouseExit() { ModifierLeft(TastoCom2, Modificatore::Command); }
void Finestra1::TastoCom2_Action() { ModifierClicked(Modificatore::Command, true); }
