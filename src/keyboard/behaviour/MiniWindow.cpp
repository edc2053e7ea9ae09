// Hiding the keyboard into the mini window and reopening it: on demand with the toolbar
// key, by itself after the pointer stayed away (self-minimising), and after the pointer
// rested on the mini window (self-maximising). The mini window's own events are in
// Finestra2Events.cpp.

#include "framework/BevelButton.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"

namespace {

// The mini window's own position when it is free: Fin2Top 0 means it was never placed.
void placeFreeMini(const Finestra1& keyboard, Finestra2& mini) {
  mini.setTop(keyboard.Fin2Top == 0 ? 50 : keyboard.Fin2Top);
  mini.setLeft(keyboard.Fin2Left);
}

}  // namespace

void Finestra1::TastoMINI_MouseEnter() {
  if (behaviour::on(EvidenziaTasto)) TastoMINI->setValue(true);
}

void Finestra1::TastoMINI_MouseExit() {
  if (behaviour::on(EvidenziaTasto)) TastoMINI->setValue(false);
}

void Finestra1::TastoMINI_Action() {
  suonaONOFFfinestra();
  FinestraMINI = true;
  if (behaviour::on(TrasparenzaGraduale)) TimerTraspOFF->setMode(2);
  Finestra2& mini = SingleInstance<Finestra2>::get();
  // A tied mini window already stands where the keyboard is: each follows the other.
  if (!behaviour::offOrEmpty(Fin2Libera)) placeFreeMini(*this, mini);
  EffettoZoomChiusura();
  Hide();
  mini.Show();
}

void Finestra1::TimerChiusuraKeyboard_Action() {
  // Armed once it is now off; armed repeating it tries again one delay later.
  if (!behaviour::on(EffettoScomparsa) || behaviour::preferencesVisible()) return;
  Finestra2& mini = SingleInstance<Finestra2>::get();
  if (behaviour::offOrEmpty(Fin2Libera)) {
    mini.setLeft(Left());
    mini.setTop(Top());
  }
  FinestraMINI = true;
  suonaONOFFfinestra();
  EffettoZoomChiusura();
  Hide();
  mini.Show();
  TimerChiusuraKeyboard->setMode(0);
}

void Finestra1::TimerAperturaKeyboard_Action() {
  if (!behaviour::on(EffettoComparsa)) return;
  Finestra2& mini = SingleInstance<Finestra2>::get();
  if (behaviour::offOrEmpty(Fin2Libera)) {
    setLeft(mini.Left());
    setTop(mini.Top());
    // Room for the title strip above the keyboard.
    const int availableTop = behaviour::availableArea().top();
    if (Top() <= availableTop) setTop(availableTop + 16);
  }
  FinestraMINI = false;
  suonaONOFFfinestra();
  mini.EffettoZoomApertura();
  mini.Hide();
  Show();
  TimerAperturaKeyboard->setMode(0);
  TimerChiusuraKeyboard->setMode(1);
}

// The quit paths' fade-out: the window system offers no fade of its own, so the window
// simply goes.
void Finestra1::NascondiSfumando() { Hide(); }

// The close box set to "Hide": the keyboard steps aside into the mini window.
void Finestra1::NascondiInFinestra2() {
  if (behaviour::on(TrasparenzaGraduale)) TimerTraspOFF->setMode(2);
  FinestraMINI = true;
  Finestra2& mini = SingleInstance<Finestra2>::get();
  if (behaviour::offOrEmpty(Fin2Libera)) {
    mini.setTop(Top());
    mini.setLeft(Left());
    EffettoZoomChiusura();
    Hide();
    mini.Show();
  } else {
    EffettoZoomChiusura();
    Hide();
    placeFreeMini(*this, mini);
    mini.Show();
  }
  Suona();
}
