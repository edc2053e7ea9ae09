// The modifier keys: a click latches the modifier or releases it; both keys of a pair
// show the latch, but the two Option keys are two latches (Alt and AltGr). A latch posts
// nothing of its own: its modifier is pressed around the next key it modifies
// (keyboard/input/LatchSet.h). Caps Lock is the exception, a real lock of the system from
// one click to the next, and follows the system's lock whoever changes it. Resting on a
// modifier key with hover-to-click on toggles it through the modifier dwell timer.

#include "framework/Timer.h"
#include "framework/Window.h"
#include "keyboard/base/KeyboardControls.h"
#include "keyboard/input/InputSupport.h"
#include "keyboard/input/KeyInput.h"
#include "keyboard/settings/Settings.h"

void KeyInput::ModifierEntered(bottone* key, const char* keycode) {
  if (settings_.EvidenziaTasto) key->setValue(true);
  if (settings_.AutoClick) {
    keycodeTastoModificatore_ = QLatin1String(keycode);
    controls_.TimerAutoClickTastiModificatori->setMode(settings_.MultiClick ? 2 : 1);
  }
}

void KeyInput::ModifierLeft(bottone* key, LatchKind m) {
  // A latched modifier's key stays drawn pressed.
  if (settings_.EvidenziaTasto && !latches_.isLatched(m)) key->setValue(false);
  controls_.TimerAutoClickTastiModificatori->setMode(0);
}

void KeyInput::ModifierDwellTick() { ScriviTastiModificatori(keycodeTastoModificatore_); }

void KeyInput::ModifierClicked(LatchKind m, bool refresh) {
  Suona();
  // Both keys show the latch, the clicked one too.
  latches_.click(m, refresh);
}

void KeyInput::LeftOptionClicked() {
  // Latching Option for hex digits leaves the captions as they are; the layout's name
  // is asked for only then.
  const bool latching = !latches_.isLatched(LatchKind::Option);
  ModifierClicked(LatchKind::Option, !(latching && input::hexInputLayout()));
}

void KeyInput::RightOptionClicked() { ModifierClicked(LatchKind::RightOption, true); }

void KeyInput::SyncCapsLock(bool refresh) { latches_.syncCapsLock(refresh); }

void KeyInput::FollowCapsLock() {
  // At the opening the captions are not made yet: the layout poll makes them with the bit.
  SyncCapsLock(/*refresh=*/false);
  QObject::connect(&platform::Platform::instance().layout(),
                   &platform::KeyboardLayout::capsLockChanged, &window_,
                   [this] { SyncCapsLock(/*refresh=*/true); });
}
