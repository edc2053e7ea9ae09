#include "preferences/Openers.h"

#include "framework/ChildPart.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/behaviour/Fading.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "platform/Platform.h"
#include "preferences/Preferenze.h"
#include "preferences/PrefsSupport.h"

namespace {

void disableStatusItem() {
  if (Finestra1* k = SingleInstance<Finestra1>::existing()) k->host().setTrayMenuEnabled(false);
}

// What the Pref key and its dwell do before the window shows.
void leaveKeyboard(Finestra1& k) {
  if (k.settings.TrasparenzaAttiva) {
    platform::Platform::instance().effects().setTransparency(&k, k.settings.LivelloTrasparenza);
    k.fade().setNTrasparenza(k.settings.LivelloTrasparenza);
  }
  disableStatusItem();
  if (k.settings.EffettoScomparsa) {
    k.TimerAperturaKeyboard->setEnabled(false);
    k.TimerChiusuraKeyboard->setEnabled(false);
  }
  k.Hide();
}

}  // namespace

PreferencesKey::PreferencesKey(Finestra1& keyboard) : QObject(&keyboard), k_(keyboard) {}

PreferencesKey& PreferencesKey::of(Finestra1& keyboard) {
  return childPart<PreferencesKey>(keyboard);
}

const PreferencesKey& PreferencesKey::of(const Finestra1& keyboard) {
  return childPart<PreferencesKey>(keyboard);
}

void PreferencesKey::TastoPREF_Action() {
  // A click that comes before the key's dwell has elapsed ends the dwell: the keyboard
  // hides without a pointer leave, and the timer would press OK of the window it opens.
  k_.TimerAutoClickPreferenze->setMode(0);
  k_.input().suonaPREFZOOM();
  leaveKeyboard(k_);
  preferenzeVisibile_ = true;
  Preferenze::InstanceToShow().Show();
}

void PreferencesKey::TimerAutoClickPreferenze_Action() {
  // A dwell on the Pref key that kiosk mode locked meanwhile ends without a click.
  if (k_.Visible() && !k_.TastoPREF->isEnabled()) return;
  k_.input().Suona();
  if (k_.Visible()) {
    // The dwell was on the Pref key.
    leaveKeyboard(k_);
    Preferenze::InstanceToShow().Show();
    return;
  }
  // The keyboard is hidden while the Preferences window is shown: the dwell was on OK.
  if (Preferenze* window = SingleInstance<Preferenze>::existing(); window && window->Visible())
    window->PushButton1_Action();
}

namespace preferenceswindow {

void OpenFromMenu() {
  disableStatusItem();
  if (Finestra2* mini = SingleInstance<Finestra2>::existing()) mini->Hide();
  if (Finestra1* k = SingleInstance<Finestra1>::existing()) {
    k->Hide();
    PreferencesKey::of(*k).setPreferenzeVisibile(true);
  }
  Preferenze::InstanceToShow().Show();
}

void OpenFromStatusItem() {
  if (Finestra2* mini = SingleInstance<Finestra2>::existing()) mini->Hide();
  if (Finestra1* k = SingleInstance<Finestra1>::existing()) {
    k->Hide();
    PreferencesKey::of(*k).setPreferenzeVisibile(true);
  }
  Preferenze::InstanceToShow().Show();
  disableStatusItem();
}

}  // namespace preferenceswindow
