// Hiding the keyboard into the mini window and reopening it: on demand with the toolbar
// key, by itself after the pointer stayed away (self-minimising), and after the pointer
// rested on the mini window (self-maximising). The mini window's own events are in
// keyboard/window/Finestra2Events.cpp.

#include "keyboard/behaviour/MiniWindow.h"

#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"

namespace {

// The mini window's own position when it is free: Fin2Top 0 means it was never placed.
void placeFreeMini(const Finestra1& keyboard, Finestra2& mini) {
  mini.setTop(keyboard.settings.Fin2Top == 0 ? 50 : keyboard.settings.Fin2Top);
  mini.setLeft(keyboard.settings.Fin2Left);
}

}  // namespace

MiniWindowLink::MiniWindowLink(Finestra1& window) : w_(window) {}

void MiniWindowLink::HideIntoMini() {
  w_.input().suonaONOFFfinestra();
  finestraMINI_ = true;
  if (w_.settings.TrasparenzaGraduale) w_.TimerTraspOFF->setMode(2);
  Finestra2& mini = SingleInstance<Finestra2>::get();
  // A tied mini window already stands where the keyboard is: each follows the other.
  if (w_.settings.Fin2Libera) placeFreeMini(w_, mini);
  EffettoZoomChiusura();
  w_.Hide();
  mini.Show();
}

void MiniWindowLink::HideByItself() {
  // Armed once it is now off; armed repeating it tries again one delay later.
  if (!w_.settings.EffettoScomparsa || behaviour::preferencesVisible()) return;
  Finestra2& mini = SingleInstance<Finestra2>::get();
  if (!w_.settings.Fin2Libera) {
    mini.setLeft(w_.Left());
    mini.setTop(w_.Top());
  }
  finestraMINI_ = true;
  w_.input().suonaONOFFfinestra();
  EffettoZoomChiusura();
  w_.Hide();
  mini.Show();
  w_.TimerChiusuraKeyboard->setMode(0);
}

void MiniWindowLink::ReopenByItself() {
  if (!w_.settings.EffettoComparsa) return;
  Finestra2& mini = SingleInstance<Finestra2>::get();
  if (!w_.settings.Fin2Libera) {
    w_.setLeft(mini.Left());
    w_.setTop(mini.Top());
    // Room for the title strip above the keyboard.
    const int availableTop = behaviour::availableArea().top();
    if (w_.Top() <= availableTop) w_.setTop(availableTop + 16);
  }
  finestraMINI_ = false;
  w_.input().suonaONOFFfinestra();
  mini.EffettoZoomApertura();
  mini.Hide();
  w_.Show();
  w_.TimerAperturaKeyboard->setMode(0);
  w_.TimerChiusuraKeyboard->setMode(1);
}

// The quit paths' fade-out: the window system offers no fade of its own, so the window
// simply goes.
void MiniWindowLink::NascondiSfumando() { w_.Hide(); }

// The close box set to "Hide": the keyboard steps aside into the mini window.
void MiniWindowLink::HideIntoMiniWindow() {
  if (w_.settings.TrasparenzaGraduale) w_.TimerTraspOFF->setMode(2);
  finestraMINI_ = true;
  Finestra2& mini = SingleInstance<Finestra2>::get();
  if (!w_.settings.Fin2Libera) {
    mini.setTop(w_.Top());
    mini.setLeft(w_.Left());
    EffettoZoomChiusura();
    w_.Hide();
    mini.Show();
  } else {
    EffettoZoomChiusura();
    w_.Hide();
    placeFreeMini(w_, mini);
    mini.Show();
  }
  w_.input().Suona();
}
