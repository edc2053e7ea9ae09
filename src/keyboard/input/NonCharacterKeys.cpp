// The special keys post fixed keystrokes that do not follow the layout. A click posts
// the key's own character; the dwell and the repeat post no character. The latched
// modifiers are pressed around each of them and stay latched; Escape, and the space bar
// released in key-repeat mode, release the latches but Caps Lock.

#include "framework/Timer.h"
#include "keyboard/input/InputSupport.h"
#include "keyboard/window/Finestra1.h"

namespace {

// Virtual key codes and the characters a click posts with them.
struct Special {
  int keyChar;
  int virtualKey;
};
constexpr Special kTab{9, 48}, kDelete{127, 51}, kReturn{13, 36}, kSpace{32, 49}, kEnter{13, 76},
    kUp{0, 126}, kDown{0, 125}, kRight{0, 124}, kLeft{0, 123}, kClear{0, 71}, kEscape{27, 53};

}  // namespace

void Finestra1::SpecialEntered(bottone* key, int virtualKey) {
  if (input::isOn(EvidenziaTasto)) key->setValue(true);
  if (input::isOn(AutoClick)) {
    TastoSpecialeKeycode = QString::number(virtualKey);
    TimerAutoClickTastiSpeciali->setMode(input::isOn(MultiClick) ? 2 : 1);
  }
}

void Finestra1::SpecialLeft(bottone* key) {
  if (input::isOn(EvidenziaTasto)) key->setValue(false);
  TimerAutoClickTastiSpeciali->setMode(0);
}

void Finestra1::SpecialClicked(int keyChar, int virtualKey) {
  PostKeyWithLatches(keyChar, virtualKey);
  Suona();
}

bool Finestra1::SpecialPressed(bottone* key, int virtualKey) {
  if (!input::isOn(MultiClick)) return false;
  // Drawn pressed until the release: the repeat timer reads it to know a special key
  // is held.
  key->setValue(true);
  TastoSpecialeKeycode = QString::number(virtualKey);
  TimerRitardoInizioMultiClick->setMode(1);
  return true;
}

void Finestra1::SpecialReleased(bottone* key) {
  if (!input::isOn(MultiClick)) return;
  key->setValue(false);
  if (TimerMultiClick->Mode() == 0) ScriviTastiSpeciali(TastoSpecialeKeycode);
  TimerRitardoInizioMultiClick->setMode(0);
  TimerMultiClick->setMode(0);
}

// Tab and Escape have no press handlers: they never repeat.
void Finestra1::TastoTab_MouseEnter() { SpecialEntered(TastoTab, kTab.virtualKey); }
void Finestra1::TastoTab_MouseExit() { SpecialLeft(TastoTab); }
void Finestra1::TastoTab_Action() { SpecialClicked(kTab.keyChar, kTab.virtualKey); }

void Finestra1::TastoEsc_MouseEnter() { SpecialEntered(TastoEsc, kEscape.virtualKey); }
void Finestra1::TastoEsc_MouseExit() { SpecialLeft(TastoEsc); }
void Finestra1::TastoEsc_Action() {
  SpecialClicked(kEscape.keyChar, kEscape.virtualKey);
  RilasciaModificatori(/*keepHexOption=*/false);
}

// The eight keys that repeat while held.
void Finestra1::TastoDel_MouseEnter() { SpecialEntered(TastoDel, kDelete.virtualKey); }
void Finestra1::TastoDel_MouseExit() { SpecialLeft(TastoDel); }
void Finestra1::TastoDel_Action() { SpecialClicked(kDelete.keyChar, kDelete.virtualKey); }
bool Finestra1::TastoDel_MouseDown(int, int) {
  return SpecialPressed(TastoDel, kDelete.virtualKey);
}
bool Finestra1::TastoDel_MouseUp(int, int) {
  SpecialReleased(TastoDel);
  return false;
}

void Finestra1::TastoRet_MouseEnter() { SpecialEntered(TastoRet, kReturn.virtualKey); }
void Finestra1::TastoRet_MouseExit() { SpecialLeft(TastoRet); }
void Finestra1::TastoRet_Action() { SpecialClicked(kReturn.keyChar, kReturn.virtualKey); }
bool Finestra1::TastoRet_MouseDown(int, int) {
  return SpecialPressed(TastoRet, kReturn.virtualKey);
}
bool Finestra1::TastoRet_MouseUp(int, int) {
  SpecialReleased(TastoRet);
  return false;
}

void Finestra1::TastoSpazio_MouseEnter() { SpecialEntered(TastoSpazio, kSpace.virtualKey); }
void Finestra1::TastoSpazio_MouseExit() { SpecialLeft(TastoSpazio); }
void Finestra1::TastoSpazio_Action() { SpecialClicked(kSpace.keyChar, kSpace.virtualKey); }
bool Finestra1::TastoSpazio_MouseDown(int, int) {
  return SpecialPressed(TastoSpazio, kSpace.virtualKey);
}
// A press of the space bar is taken over only in key-repeat mode, so the release, and
// with it the release of the latches, comes only then.
bool Finestra1::TastoSpazio_MouseUp(int, int) {
  SpecialReleased(TastoSpazio);
  RilasciaModificatori(/*keepHexOption=*/false);
  return false;
}

void Finestra1::TastoEnt_MouseEnter() { SpecialEntered(TastoEnt, kEnter.virtualKey); }
void Finestra1::TastoEnt_MouseExit() { SpecialLeft(TastoEnt); }
void Finestra1::TastoEnt_Action() { SpecialClicked(kEnter.keyChar, kEnter.virtualKey); }
bool Finestra1::TastoEnt_MouseDown(int, int) { return SpecialPressed(TastoEnt, kEnter.virtualKey); }
bool Finestra1::TastoEnt_MouseUp(int, int) {
  SpecialReleased(TastoEnt);
  return false;
}

void Finestra1::TastoSU_MouseEnter() { SpecialEntered(TastoSU, kUp.virtualKey); }
void Finestra1::TastoSU_MouseExit() { SpecialLeft(TastoSU); }
void Finestra1::TastoSU_Action() { SpecialClicked(kUp.keyChar, kUp.virtualKey); }
bool Finestra1::TastoSU_MouseDown(int, int) { return SpecialPressed(TastoSU, kUp.virtualKey); }
bool Finestra1::TastoSU_MouseUp(int, int) {
  SpecialReleased(TastoSU);
  return false;
}

void Finestra1::TastoGIU_MouseEnter() { SpecialEntered(TastoGIU, kDown.virtualKey); }
void Finestra1::TastoGIU_MouseExit() { SpecialLeft(TastoGIU); }
void Finestra1::TastoGIU_Action() { SpecialClicked(kDown.keyChar, kDown.virtualKey); }
bool Finestra1::TastoGIU_MouseDown(int, int) { return SpecialPressed(TastoGIU, kDown.virtualKey); }
bool Finestra1::TastoGIU_MouseUp(int, int) {
  SpecialReleased(TastoGIU);
  return false;
}

void Finestra1::TastoDESTRA_MouseEnter() { SpecialEntered(TastoDESTRA, kRight.virtualKey); }
void Finestra1::TastoDESTRA_MouseExit() { SpecialLeft(TastoDESTRA); }
void Finestra1::TastoDESTRA_Action() { SpecialClicked(kRight.keyChar, kRight.virtualKey); }
bool Finestra1::TastoDESTRA_MouseDown(int, int) {
  return SpecialPressed(TastoDESTRA, kRight.virtualKey);
}
bool Finestra1::TastoDESTRA_MouseUp(int, int) {
  SpecialReleased(TastoDESTRA);
  return false;
}

void Finestra1::TastoSINISTRA_MouseEnter() { SpecialEntered(TastoSINISTRA, kLeft.virtualKey); }
void Finestra1::TastoSINISTRA_MouseExit() { SpecialLeft(TastoSINISTRA); }
void Finestra1::TastoSINISTRA_Action() { SpecialClicked(kLeft.keyChar, kLeft.virtualKey); }
bool Finestra1::TastoSINISTRA_MouseDown(int, int) {
  return SpecialPressed(TastoSINISTRA, kLeft.virtualKey);
}
bool Finestra1::TastoSINISTRA_MouseUp(int, int) {
  SpecialReleased(TastoSINISTRA);
  return false;
}

// Clear never repeats: its press stays the button's own, so a click reaches Action.
void Finestra1::TastoEspandiNumerico_MouseEnter() {
  SpecialEntered(TastoEspandiNumerico, kClear.virtualKey);
}
void Finestra1::TastoEspandiNumerico_MouseExit() { SpecialLeft(TastoEspandiNumerico); }
void Finestra1::TastoEspandiNumerico_Action() { SpecialClicked(kClear.keyChar, kClear.virtualKey); }
bool Finestra1::TastoEspandiNumerico_MouseDown(int, int) { return false; }
bool Finestra1::TastoEspandiNumerico_MouseUp(int, int) { return false; }
