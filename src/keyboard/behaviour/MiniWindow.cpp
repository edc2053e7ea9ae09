// Hiding the keyboard into the mini window and reopening it: on demand with the toolbar
// key, by itself after the pointer stayed away (self-minimising), and after the pointer
// rested on the mini window (self-maximising). The mini window's own events are in
// keyboard/window/Finestra2Events.cpp.

#include "keyboard/behaviour/MiniWindow.h"

#include "framework/Timer.h"
#include "framework/Window.h"
#include "keyboard/base/KeySounds.h"
#include "keyboard/base/KeyboardControls.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/behaviour/Transitions.h"
#include "keyboard/settings/Settings.h"

namespace {

// The mini window's own position when it is free: Fin2Top 0 means it was never placed.
void placeFreeMini(const Settings& settings, Window& mini) {
  mini.setTop(settings.Fin2Top == 0 ? 50 : settings.Fin2Top);
  mini.setLeft(settings.Fin2Left);
}

}  // namespace

MiniWindowLink::MiniWindowLink(Window& keyboard, KeyboardControls& controls,
                               const Settings& settings, KeySounds& sounds, MiniWindowAccess& mini)
    : w_(keyboard), controls_(controls), settings_(settings), sounds_(sounds), mini_(mini) {}

void MiniWindowLink::HideIntoMini() {
  sounds_.suonaONOFFfinestra();
  finestraMINI_ = true;
  if (settings_.TrasparenzaGraduale) controls_.TimerTraspOFF->setMode(2);
  Window& mini = mini_.miniWindow();
  // A tied mini window already stands where the keyboard is: each follows the other.
  if (settings_.Fin2Libera) placeFreeMini(settings_, mini);
  EffettoZoomChiusura();
  w_.Hide();
  mini.Show();
}

void MiniWindowLink::HideByItself() {
  // Armed once it is now off; armed repeating it tries again one delay later.
  if (!settings_.EffettoScomparsa || behaviour::preferencesVisible()) return;
  Window& mini = mini_.miniWindow();
  if (!settings_.Fin2Libera) {
    mini.setLeft(w_.Left());
    mini.setTop(w_.Top());
  }
  finestraMINI_ = true;
  sounds_.suonaONOFFfinestra();
  EffettoZoomChiusura();
  w_.Hide();
  mini.Show();
  controls_.TimerChiusuraKeyboard->setMode(0);
}

void MiniWindowLink::ReopenByItself() {
  if (!settings_.EffettoComparsa) return;
  Window& mini = mini_.miniWindow();
  if (!settings_.Fin2Libera) {
    w_.setLeft(mini.Left());
    w_.setTop(mini.Top());
    // Room for the title strip above the keyboard.
    const int availableTop = behaviour::availableArea().top();
    if (w_.Top() <= availableTop) w_.setTop(availableTop + 16);
  }
  finestraMINI_ = false;
  sounds_.suonaONOFFfinestra();
  behaviour::zoomInto(mini, w_);  // the mini window's opening zoom
  mini.Hide();
  w_.Show();
  controls_.TimerAperturaKeyboard->setMode(0);
  controls_.TimerChiusuraKeyboard->setMode(1);
}

// The quit paths' fade-out: the window system offers no fade of its own, so the window
// simply goes.
void MiniWindowLink::NascondiSfumando() { w_.Hide(); }

// The close box set to "Hide": the keyboard steps aside into the mini window.
void MiniWindowLink::HideIntoMiniWindow() {
  if (settings_.TrasparenzaGraduale) controls_.TimerTraspOFF->setMode(2);
  finestraMINI_ = true;
  Window& mini = mini_.miniWindow();
  if (!settings_.Fin2Libera) {
    mini.setTop(w_.Top());
    mini.setLeft(w_.Left());
    EffettoZoomChiusura();
    w_.Hide();
    mini.Show();
  } else {
    EffettoZoomChiusura();
    w_.Hide();
    placeFreeMini(settings_, mini);
    mini.Show();
  }
  sounds_.Suona();
}
