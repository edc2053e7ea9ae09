// What a click on a dashboard key posts to the focused application, and the latches of
// Caps Lock and the modifiers (keyboard/input/LatchSet.h). A latched modifier is this
// window's state only: its key goes down just before the next key that it modifies and up
// right after it, so a click never reaches another window modified and nothing stays held
// between clicks. Caps Lock locks the system's lock from the click that latches it to the
// click that releases it, and follows the system's lock whoever changes it. The two Option
// keys are two latches that post different keys: the left one Alt, the right one AltGr
// where the layout has a third level; each lights its own key, and both can be latched.

#include "dashboard/DashboardKeys.h"
#include "dashboard/FinestraDashboard.h"

void FinestraDashboard::ShowLatch(LatchKind m, bool pressed) {
  switch (m) {
    case LatchKind::Shift:
      TastoShift1->setValue(pressed);
      TastoShift2->setValue(pressed);
      break;
    case LatchKind::Option:
      TastoOpt1->setValue(pressed);
      break;
    case LatchKind::RightOption:
      TastoOpt2->setValue(pressed);
      break;
    case LatchKind::Control:
      TastoContr1->setValue(pressed);
      TastoContr2->setValue(pressed);
      break;
    case LatchKind::Command:
      TastoCom1->setValue(pressed);
      TastoCom2->setValue(pressed);
      break;
    case LatchKind::Lock:
      TastoLock->setValue(pressed);
      break;
  }
}

void FinestraDashboard::ReleaseAllLatches() {
  // A lock that was there when the window opened stays.
  latches_.releaseAll();
}

void FinestraDashboard::Tasto_Action(bottone* key) {
  if (!key) return;
  // The caption's leading display mark is not part of the character the key types.
  const QString caption = key->Caption();
  const QString text = caption.startsWith(QLatin1Char('&')) ? caption.mid(1) : caption;
  const int keyChar = text.isEmpty() ? 0 : text.at(0).unicode();
  latches_.postKey(keyChar, dashboard::keyCodeValue(key->keycode));
  Suona();
  // Caps Lock stays latched; the modifiers go with the key they were latched for.
  latches_.releaseAfterTypedKey();
}

void FinestraDashboard::ActionKey(const bottone* key) {
  // The latched modifiers apply to the key and stay latched.
  latches_.postKey(0, dashboard::keyCodeValue(key->keycode));
  Suona();
}

void FinestraDashboard::LatchClicked(LatchKind m) {
  Suona();
  // Command takes no part in the captions.
  latches_.click(m, /*recaption=*/m != LatchKind::Command);
}

void FinestraDashboard::SyncCapsLock(bool refresh) { latches_.syncCapsLock(refresh); }

void FinestraDashboard::TastoLock_Action() { LatchClicked(LatchKind::Lock); }
void FinestraDashboard::TastoShift1_Action() { LatchClicked(LatchKind::Shift); }
void FinestraDashboard::TastoShift2_Action() { LatchClicked(LatchKind::Shift); }
void FinestraDashboard::TastoOpt1_Action() { LatchClicked(LatchKind::Option); }
void FinestraDashboard::TastoOpt2_Action() { LatchClicked(LatchKind::RightOption); }
void FinestraDashboard::TastoContr1_Action() { LatchClicked(LatchKind::Control); }
void FinestraDashboard::TastoContr2_Action() { LatchClicked(LatchKind::Control); }
void FinestraDashboard::TastoCom1_Action() { LatchClicked(LatchKind::Command); }
void FinestraDashboard::TastoCom2_Action() { LatchClicked(LatchKind::Command); }

void FinestraDashboard::TastoTab_Action() { ActionKey(TastoTab); }
void FinestraDashboard::TastoDel_Action() { ActionKey(TastoDel); }
void FinestraDashboard::TastoRet_Action() { ActionKey(TastoRet); }
void FinestraDashboard::TastoSpazio_Action() { ActionKey(TastoSpazio); }
