// What a click on a dashboard key posts to the focused application, and the latches of
// Caps Lock and the four modifiers. A latched modifier is this window's state only: its
// key goes down just before the next key that it modifies and up right after it, so a
// click never reaches another window modified and nothing stays held between clicks.
// Caps Lock locks the system's lock from the click that latches it to the click that
// releases it, and follows the system's lock whoever changes it. The two Option keys
// share the Option latch but post different keys: the left one Alt, the right one AltGr
// where the layout has a third level; the latch remembers which key set it.

#include "dashboard/DashboardKeys.h"
#include "dashboard/FinestraDashboard.h"
#include "platform/Platform.h"

namespace {

platform::KeyPoster& keys() { return platform::Platform::instance().keys(); }

}  // namespace

bool& FinestraDashboard::Latch(Modificatore m) {
  switch (m) {
    case Modificatore::Shift:
      return ShiftPremuto;
    case Modificatore::Option:
      return OptionPremuto;
    case Modificatore::Control:
      return ControlPremuto;
    case Modificatore::Command:
      return CommandPremuto;
    case Modificatore::Lock:
      break;
  }
  return LockPremuto;
}

int FinestraDashboard::Offset(Modificatore m) const {
  switch (m) {
    case Modificatore::Shift:
      return kOffsetShift;
    case Modificatore::Option:
      return OptionFromRightKey ? kOffsetRightOption : kOffsetOption;
    case Modificatore::Control:
      return kOffsetControl;
    case Modificatore::Lock:
      return kOffsetLock;
    case Modificatore::Command:
      break;
  }
  return 0;
}

void FinestraDashboard::ShowLatch(Modificatore m, bool pressed) {
  switch (m) {
    case Modificatore::Shift:
      TastoShift1->setValue(pressed);
      TastoShift2->setValue(pressed);
      break;
    case Modificatore::Option:
      TastoOpt1->setValue(pressed);
      TastoOpt2->setValue(pressed);
      break;
    case Modificatore::Control:
      TastoContr1->setValue(pressed);
      TastoContr2->setValue(pressed);
      break;
    case Modificatore::Command:
      TastoCom1->setValue(pressed);
      TastoCom2->setValue(pressed);
      break;
    case Modificatore::Lock:
      TastoLock->setValue(pressed);
      break;
  }
}

void FinestraDashboard::PostModifier(Modificatore m, bool down) {
  if (m == Modificatore::Option && OptionFromRightKey)
    keys().pressRightOptionKey(down);
  else
    keys().pressModifier(m, down);
}

void FinestraDashboard::PostLatched(bool down) {
  for (Modificatore m : kModifiers)
    if (Latch(m)) PostModifier(m, down);
}

void FinestraDashboard::ReleaseAfterKey() {
  for (Modificatore m : kModifiers) {
    if (!Latch(m)) continue;
    ShowLatch(m, false);
    Latch(m) = false;
    KeycodeTastiModificatori -= Offset(m);
    PostModifier(m, false);
    // Command takes no part in the captions.
    if (m != Modificatore::Command) LayoutTastiera();
  }
}

void FinestraDashboard::ReleaseAllLatches() {
  // Only Caps Lock is held in the system between clicks; the modifiers are state. A lock
  // that was there when the window opened stays.
  if (LockPremuto && lockedHere_) PostModifier(Modificatore::Lock, false);
  LockPremuto = false;
  lockedHere_ = false;
  ShowLatch(Modificatore::Lock, false);
  for (Modificatore m : kModifiers) {
    Latch(m) = false;
    ShowLatch(m, false);
  }
  KeycodeTastiModificatori = 0;
}

void FinestraDashboard::Tasto_Action(bottone* key) {
  if (!key) return;
  // The caption's leading display mark is not part of the character the key types.
  const QString caption = key->Caption();
  const QString text = caption.startsWith(QLatin1Char('&')) ? caption.mid(1) : caption;
  const int keyChar = text.isEmpty() ? 0 : text.at(0).unicode();
  PostLatched(true);
  keys().pressKey(keyChar, dashboard::keyCodeValue(key->keycode));
  Suona();
  // Caps Lock stays latched; the modifiers go with the key they were latched for.
  ReleaseAfterKey();
}

void FinestraDashboard::ActionKey(const bottone* key) {
  // The latched modifiers apply to the key and stay latched.
  PostLatched(true);
  keys().pressKey(0, dashboard::keyCodeValue(key->keycode));
  PostLatched(false);
  Suona();
}

void FinestraDashboard::LatchClicked(Modificatore m) {
  if (Latch(m)) {
    Latch(m) = false;
    KeycodeTastiModificatori -= Offset(m);
    if (m == Modificatore::Lock) PostModifier(m, false);
    Suona();
    ShowLatch(m, false);
  } else {
    if (m == Modificatore::Lock) {
      PostModifier(m, true);
      lockedHere_ = true;
    }
    Suona();
    Latch(m) = true;
    KeycodeTastiModificatori += Offset(m);
    ShowLatch(m, true);
  }
  if (m != Modificatore::Command) LayoutTastiera();
}

void FinestraDashboard::OptionClicked(bool rightKey) {
  // The key that latches Option decides what it posts until it is released.
  if (!OptionPremuto) OptionFromRightKey = rightKey;
  LatchClicked(Modificatore::Option);
}

void FinestraDashboard::SyncCapsLock(bool refresh) {
  const bool locked = platform::Platform::instance().layout().capsLocked();
  if (locked == LockPremuto) return;
  LockPremuto = locked;
  if (!locked) lockedHere_ = false;
  KeycodeTastiModificatori += locked ? kOffsetLock : -kOffsetLock;
  ShowLatch(Modificatore::Lock, locked);
  if (refresh) LayoutTastiera();
}

void FinestraDashboard::TastoLock_Action() { LatchClicked(Modificatore::Lock); }
void FinestraDashboard::TastoShift1_Action() { LatchClicked(Modificatore::Shift); }
void FinestraDashboard::TastoShift2_Action() { LatchClicked(Modificatore::Shift); }
void FinestraDashboard::TastoOpt1_Action() { OptionClicked(/*rightKey=*/false); }
void FinestraDashboard::TastoOpt2_Action() { OptionClicked(/*rightKey=*/true); }
void FinestraDashboard::TastoContr1_Action() { LatchClicked(Modificatore::Control); }
void FinestraDashboard::TastoContr2_Action() { LatchClicked(Modificatore::Control); }
void FinestraDashboard::TastoCom1_Action() { LatchClicked(Modificatore::Command); }
void FinestraDashboard::TastoCom2_Action() { LatchClicked(Modificatore::Command); }

void FinestraDashboard::TastoTab_Action() { ActionKey(TastoTab); }
void FinestraDashboard::TastoDel_Action() { ActionKey(TastoDel); }
void FinestraDashboard::TastoRet_Action() { ActionKey(TastoRet); }
void FinestraDashboard::TastoSpazio_Action() { ActionKey(TastoSpazio); }
