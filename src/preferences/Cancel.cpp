// Cancel, and the hover clicking of OK and Cancel. Cancel stores nothing: it puts back
// the settings the controls preview (the keyboard's transparency, as its design row
// marks it, Bindings.h) as they were when the window was built and brings the keyboard
// back; the other live changes stay as the user left them.

#include <QPushButton>

#include "framework/Timer.h"
#include "keyboard/behaviour/Fading.h"
#include "keyboard/window/Finestra1.h"
#include "platform/Platform.h"
#include "preferences/Bindings.h"
#include "preferences/Openers.h"
#include "preferences/Preferenze.h"
#include "preferences/PrefsSupport.h"

void Preferenze::PushButton2_Action() {
  if (closing_) return;
  closing_ = true;
  Finestra1& k = tastiera();
  platform::Platform::instance().effects().setTransparency(
      &k, k.settings.TrasparenzaAttiva ? LivelloTraIniziale : 0);
  prefsbinding::putBack(k, loaded_);
  k.fade().setNTrasparenza(LivelloTraIniziale);
  k.host().setTrayMenuEnabled(true);
  Chiudi();
  PreferencesKey::of(k).setPreferenzeVisibile(false);
  k.Show();
  if (k.settings.EffettoScomparsa) {
    k.TimerAperturaKeyboard->setEnabled(true);
    k.TimerChiusuraKeyboard->setEnabled(true);
    k.TimerChiusuraKeyboard->setMode(1);
  }
}

// OK's hover click runs on the keyboard's timer of its Preferences key: the keyboard is
// hidden while this window is shown, so when it fires it presses OK.
void Preferenze::PushButton1_MouseEnter() {
  if (!closing_ && tastiera().settings.AutoClick) tastiera().TimerAutoClickPreferenze->setMode(1);
}

void Preferenze::PushButton1_MouseExit() { tastiera().TimerAutoClickPreferenze->setMode(0); }

void Preferenze::PushButton2_MouseEnter() {
  if (!closing_ && tastiera().settings.AutoClick) TimerAutoClickCancel->setMode(1);
}

void Preferenze::PushButton2_MouseExit() { TimerAutoClickCancel->setMode(0); }

void Preferenze::TimerAutoClickCancel_Action() {
  if (closing_) return;
  tastiera().input().Suona();
  PushButton2->click();
}
