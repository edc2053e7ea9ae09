// The ways to the Preferences window: the keyboard's Pref key and its dwell, the menu
// command "Preferences..." and the status-bar menu's entry. Each hides the keyboard and
// disables the status-bar item while the window is shown; the window's OK and Cancel
// undo both.

#include "preferences/Openers.h"
#include "app/App.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/behaviour/Fading.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "platform/Platform.h"
#include "preferences/Preferenze.h"
#include "preferences/PrefsSupport.h"

using prefs::isOn;

namespace {

void disableStatusItem() {
  if (App().MenuTastiera) App().MenuTastiera->setEnabled(false);
}

// What the Pref key and its dwell do before the window shows.
void leaveKeyboard(Finestra1& k) {
  if (isOn(k.TrasparenzaAttiva)) {
    platform::Platform::instance().effects().setTransparency(&k, k.LivelloTrasparenza);
    k.fade().setNTrasparenza(k.LivelloTrasparenza);
  }
  disableStatusItem();
  if (isOn(k.EffettoScomparsa)) {
    k.TimerAperturaKeyboard->setEnabled(false);
    k.TimerChiusuraKeyboard->setEnabled(false);
  }
  k.Hide();
}

}  // namespace

void Finestra1::TastoPREF_MouseEnter() {
  if (isOn(EvidenziaTasto)) TastoPREF->setValue(true);
  if (isOn(AutoClick)) TimerAutoClickPreferenze->setMode(1);
}

void Finestra1::TastoPREF_MouseExit() {
  if (isOn(EvidenziaTasto)) TastoPREF->setValue(false);
  TimerAutoClickPreferenze->setMode(0);
}

void Finestra1::TastoPREF_Action() {
  // A click that comes before the key's dwell has elapsed ends the dwell: the keyboard
  // hides without a pointer leave, and the timer would press OK of the window it opens.
  TimerAutoClickPreferenze->setMode(0);
  suonaPREFZOOM();
  leaveKeyboard(*this);
  PreferenzeVisibile = true;
  Preferenze::PerMostrare().Show();
}

void Finestra1::TimerAutoClickPreferenze_Action() {
  // A dwell on the Pref key that kiosk mode locked meanwhile ends without a click.
  if (Visible() && !TastoPREF->isEnabled()) return;
  Suona();
  if (Visible()) {
    // The dwell was on the Pref key.
    leaveKeyboard(*this);
    Preferenze::PerMostrare().Show();
    return;
  }
  // The keyboard is hidden while the Preferences window is shown: the dwell was on OK.
  if (Preferenze* window = SingleInstance<Preferenze>::existing(); window && window->Visible())
    window->PushButton1_Action();
}

namespace preferenceswindow {

void ApriDaMenu() {
  disableStatusItem();
  if (Finestra2* mini = SingleInstance<Finestra2>::existing()) mini->Hide();
  if (Finestra1* k = SingleInstance<Finestra1>::existing()) {
    k->Hide();
    k->PreferenzeVisibile = true;
  }
  Preferenze::PerMostrare().Show();
}

void ApriDaStatusItem() {
  if (Finestra2* mini = SingleInstance<Finestra2>::existing()) mini->Hide();
  if (Finestra1* k = SingleInstance<Finestra1>::existing()) {
    k->Hide();
    k->PreferenzeVisibile = true;
  }
  Preferenze::PerMostrare().Show();
  disableStatusItem();
}

}  // namespace preferenceswindow
