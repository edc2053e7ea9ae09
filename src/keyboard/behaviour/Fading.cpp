// The pointer entering and leaving the keyboard window, and the transparency fade.
//
// With the opaque-on-hover switch on, the window turns opaque a delay after the pointer
// enters and returns to its transparency level a delay after it leaves. Each delay
// timer starts a fade timer that moves the transparency by a fixed step per tick; the
// bound is tested before the step, so the last step passes it by up to one step less
// one (the transparency scale treats a value below 0 as opaque).

#include "framework/Timer.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/window/Finestra1.h"
#include "platform/Platform.h"

namespace {

constexpr int kFadeStep = 30;

void applyTransparency(Finestra1& window, int value) {
  platform::Platform::instance().effects().setTransparency(&window, value);
}

}  // namespace

void Finestra1::Event_MouseEnter() {
  if (behaviour::on(TrasparenzaGraduale) && !behaviour::preferencesVisible()) {
    TimerRitardoTraspOFF->setMode(0);
    TimerRitardoTraspON->setMode(1);
  }
  if (behaviour::on(EffettoScomparsa)) TimerChiusuraKeyboard->setMode(0);
  if (behaviour::on(MenuContestualiAttivi)) TimerMenu1->setMode(0);
}

void Finestra1::Event_MouseExit() {
  if (behaviour::on(TrasparenzaGraduale) && !behaviour::preferencesVisible()) {
    TimerRitardoTraspON->setMode(0);
    TimerRitardoTraspOFF->setMode(1);
  }
  if (behaviour::on(EffettoScomparsa) && Visible()) TimerChiusuraKeyboard->setMode(1);
  if (behaviour::on(MenuContestualiAttivi)) TimerMenu1->setMode(2);
}

void Finestra1::TimerRitardoTraspON_Action() {
  if (TimerTraspOFF->Mode() == 2) TimerTraspOFF->setMode(0);
  TimerTraspON->setMode(2);
}

void Finestra1::TimerRitardoTraspOFF_Action() {
  if (TimerTraspON->Mode() == 2) TimerTraspON->setMode(0);
  TimerTraspOFF->setMode(2);
}

void Finestra1::TimerTraspON_Action() {
  if (NTrasparenza > 0) {
    NTrasparenza -= kFadeStep;
    applyTransparency(*this, NTrasparenza);
  } else {
    TimerTraspON->setMode(0);
    NTrasparenza = 0;
  }
}

void Finestra1::TimerTraspOFF_Action() {
  if (NTrasparenza < LivelloTrasparenza) {
    NTrasparenza += kFadeStep;
    applyTransparency(*this, NTrasparenza);
  } else {
    // The window keeps the last value applied, which may lie above the level.
    TimerTraspOFF->setMode(0);
    NTrasparenza = LivelloTrasparenza;
  }
}
