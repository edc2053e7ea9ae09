// The toolbar's Zoom key switches the desktop's screen magnifier on and off by posting
// its shortcut, Super+Alt+8, the same in both directions. The program keeps its own
// record of the magnifier: while it is on, the Pref and Dash keys are disabled, and so
// are the mini-window timers when the keyboard hides itself.

#include "keyboard/behaviour/ZoomKey.h"

#include "framework/Menu.h"
#include "framework/Timer.h"
#include "keyboard/base/KeySounds.h"
#include "keyboard/base/KeyboardControls.h"
#include "keyboard/base/KeyboardHost.h"
#include "keyboard/base/MenuItems.h"
#include "keyboard/layout/bottone.h"
#include "keyboard/settings/Settings.h"
#include "platform/Platform.h"

namespace {

// The key of "8" on the number row, and the left Option key, Alt on every layout: the
// magnifier's shortcut names Alt, not the key that chooses the layout's third level.
constexpr int kVirtualKey8 = 28;
constexpr int kVirtualKeyAlt = platform::VkOption;

// Kiosk mode with its "Disable Pref" option keeps the Pref key disabled.
bool kioskLocksPref(const MenuBar& menu) {
  const MenuItem* kiosk = SafeModeEnable(menu);
  const MenuItem* lock = SafeModeDisablePref(menu);
  return kiosk && lock && kiosk->Text() == QLatin1String("Disable Kiosk Mode") && lock->Checked();
}

}  // namespace

MagnifierKey::MagnifierKey(KeyboardControls& controls, const Settings& settings, KeySounds& sounds,
                           const KeyboardHost& host)
    : controls_(controls), settings_(settings), sounds_(sounds), host_(host) {}

void MagnifierKey::Toggle() {
  const bool switchingOn = !zoomAttivo_;
  sounds_.suonaPREFZOOM();
  platform::KeyPoster& keys = platform::Platform::instance().keys();
  keys.pressCommandKey(true);
  keys.pressKey(0, kVirtualKeyAlt, true);
  keys.pressKey('8', kVirtualKey8);
  keys.pressCommandKey(false);
  keys.pressKey(0, kVirtualKeyAlt, false);
  zoomAttivo_ = switchingOn;
  if (settings_.EffettoScomparsa) {
    controls_.TimerAperturaKeyboard->setEnabled(!switchingOn);
    controls_.TimerChiusuraKeyboard->setEnabled(!switchingOn);
  }
  if (switchingOn) {
    controls_.TastoPREF->setEnabled(false);
    controls_.TastoDashboard->setEnabled(false);
  } else {
    controls_.TastoDashboard->setEnabled(true);
    if (!kioskLocksPref(host_.menuBar())) controls_.TastoPREF->setEnabled(true);
  }
}
