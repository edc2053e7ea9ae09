// The special keys post fixed keystrokes that do not follow the layout. A click posts
// the key's own character; the dwell and the repeat post no character. Escape, and the
// space bar released in key-repeat mode, also release the latches but Caps Lock.

#include "app/Finestra1.h"
#include "framework/Timer.h"
#include "keyboard/input/InputSupport.h"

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
  input::keys().pressKey(keyChar, virtualKey);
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
