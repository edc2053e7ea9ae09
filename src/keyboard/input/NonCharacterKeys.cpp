// The special keys post fixed keystrokes that do not follow the layout. A click posts
// the key's own character; the dwell and the repeat post no character. The latched
// modifiers are pressed around each of them and stay latched; Escape, and the space bar
// released in key-repeat mode, release the latches but Caps Lock. Clear is the exception
// where the layout gives it a character key to serve: then it types as that key would.

#include "framework/Timer.h"
#include "keyboard/base/KeyboardControls.h"
#include "keyboard/input/InputSupport.h"
#include "keyboard/input/KeyInput.h"
#include "keyboard/settings/Settings.h"

namespace {

// Virtual key codes and the characters a click posts with them, by KeyInput::Special.
struct Codes {
  int keyChar;
  int virtualKey;
};
constexpr Codes kCodes[] = {
    {9, 48},    // Tab
    {127, 51},  // Delete
    {13, 36},   // Return
    {32, 49},   // Space
    {13, 76},   // Enter
    {0, 126},   // Up
    {0, 125},   // Down
    {0, 124},   // Right
    {0, 123},   // Left
    {0, 71},    // Clear
    {27, 53},   // Escape
};

constexpr Codes codesOf(KeyInput::Special special) { return kCodes[static_cast<int>(special)]; }

}  // namespace

void KeyInput::SpecialEntered(bottone* key, Special special) {
  if (settings_.EvidenziaTasto) key->setValue(true);
  if (settings_.AutoClick) {
    tastoSpecialeKeycode_ = QString::number(codesOf(special).virtualKey);
    controls_.TimerAutoClickTastiSpeciali->setMode(settings_.MultiClick ? 2 : 1);
  }
}

void KeyInput::SpecialLeft(bottone* key) {
  if (settings_.EvidenziaTasto) key->setValue(false);
  controls_.TimerAutoClickTastiSpeciali->setMode(0);
}

void KeyInput::SpecialClicked(Special special) {
  // Clear serving a character key of the layout types as that key would.
  if (special == Special::Clear && TypeClearAsCharacterKey()) return;
  latches_.postKey(codesOf(special).keyChar, codesOf(special).virtualKey);
  Suona();
}

bool KeyInput::SpecialPressed(bottone* key, Special special) {
  if (!settings_.MultiClick) return false;
  // Drawn pressed until the release: the repeat timer reads it to know a special key
  // is held.
  key->setValue(true);
  tastoSpecialeKeycode_ = QString::number(codesOf(special).virtualKey);
  controls_.TimerRitardoInizioMultiClick->setMode(1);
  return true;
}

void KeyInput::SpecialReleased(bottone* key) {
  if (!settings_.MultiClick) return;
  key->setValue(false);
  if (controls_.TimerMultiClick->Mode() == 0) ScriviTastiSpeciali(tastoSpecialeKeycode_);
  controls_.TimerRitardoInizioMultiClick->setMode(0);
  controls_.TimerMultiClick->setMode(0);
}

void KeyInput::SpecialDwellTick() { ScriviTastiSpeciali(tastoSpecialeKeycode_); }

void KeyInput::EscapeClicked() {
  SpecialClicked(Special::Escape);
  latches_.releaseModifiers();
}

// A press of the space bar is taken over only in key-repeat mode, so the release, and
// with it the release of the latches, comes only then.
void KeyInput::SpaceReleased(bottone* key) {
  SpecialReleased(key);
  latches_.releaseModifiers();
}
