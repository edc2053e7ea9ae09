// The pointer entering and leaving the keyboard window, and the transparency fade.
//
// With the opaque-on-hover switch on, the window turns opaque a delay after the pointer
// enters and returns to its transparency level a delay after it leaves. Each delay
// timer starts a fade timer that moves the transparency by a fixed step per tick; the
// bound is tested before the step, so the last step passes it by up to one step less
// one (the transparency scale treats a value below 0 as opaque).

#include "keyboard/behaviour/Fading.h"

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

TransparencyFade::TransparencyFade(Finestra1& window) : w_(window) {}

void TransparencyFade::PointerEntered() {
  if (w_.settings.TrasparenzaGraduale && !behaviour::preferencesVisible()) {
    w_.TimerRitardoTraspOFF->setMode(0);
    w_.TimerRitardoTraspON->setMode(1);
  }
  if (w_.settings.EffettoScomparsa) w_.TimerChiusuraKeyboard->setMode(0);
  if (w_.settings.MenuContestualiAttivi) w_.TimerMenu1->setMode(0);
}

void TransparencyFade::PointerLeft() {
  if (w_.settings.TrasparenzaGraduale && !behaviour::preferencesVisible()) {
    w_.TimerRitardoTraspON->setMode(0);
    w_.TimerRitardoTraspOFF->setMode(1);
  }
  if (w_.settings.EffettoScomparsa && w_.Visible()) w_.TimerChiusuraKeyboard->setMode(1);
  if (w_.settings.MenuContestualiAttivi) w_.TimerMenu1->setMode(2);
}

void TransparencyFade::OpaqueDelayElapsed() {
  if (w_.TimerTraspOFF->Mode() == 2) w_.TimerTraspOFF->setMode(0);
  w_.TimerTraspON->setMode(2);
}

void TransparencyFade::TransparentDelayElapsed() {
  if (w_.TimerTraspON->Mode() == 2) w_.TimerTraspON->setMode(0);
  w_.TimerTraspOFF->setMode(2);
}

void TransparencyFade::StepTowardsOpaque() {
  if (nTrasparenza_ > 0) {
    nTrasparenza_ -= kFadeStep;
    applyTransparency(w_, nTrasparenza_);
  } else {
    w_.TimerTraspON->setMode(0);
    nTrasparenza_ = 0;
  }
}

void TransparencyFade::StepTowardsTransparent() {
  if (nTrasparenza_ < w_.settings.LivelloTrasparenza) {
    nTrasparenza_ += kFadeStep;
    applyTransparency(w_, nTrasparenza_);
  } else {
    // The window keeps the last value applied, which may lie above the level.
    w_.TimerTraspOFF->setMode(0);
    nTrasparenza_ = w_.settings.LivelloTrasparenza;
  }
}
