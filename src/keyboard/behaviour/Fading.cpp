// The pointer entering and leaving the keyboard window, and the transparency fade.
//
// With the opaque-on-hover switch on, the window turns opaque a delay after the pointer
// enters and returns to its transparency level a delay after it leaves. Each delay
// timer starts a fade timer that moves the transparency by a fixed step per tick; the
// bound is tested before the step, so the last step passes it by up to one step less
// one (the transparency scale treats a value below 0 as opaque).

#include "keyboard/behaviour/Fading.h"

#include "framework/Timer.h"
#include "framework/Window.h"
#include "keyboard/base/KeyboardControls.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/settings/Settings.h"
#include "platform/Platform.h"

namespace {

constexpr int kFadeStep = 30;

void applyTransparency(Window& window, int value) {
  platform::Platform::instance().effects().setTransparency(&window, value);
}

}  // namespace

TransparencyFade::TransparencyFade(Window& keyboard, KeyboardControls& controls,
                                   const Settings& settings)
    : w_(keyboard), controls_(controls), settings_(settings) {}

void TransparencyFade::PointerEntered() {
  if (settings_.TrasparenzaGraduale && !behaviour::preferencesVisible()) {
    controls_.TimerRitardoTraspOFF->setMode(0);
    controls_.TimerRitardoTraspON->setMode(1);
  }
  if (settings_.EffettoScomparsa) controls_.TimerChiusuraKeyboard->setMode(0);
  if (settings_.MenuContestualiAttivi) controls_.TimerMenu1->setMode(0);
}

void TransparencyFade::PointerLeft() {
  if (settings_.TrasparenzaGraduale && !behaviour::preferencesVisible()) {
    controls_.TimerRitardoTraspON->setMode(0);
    controls_.TimerRitardoTraspOFF->setMode(1);
  }
  if (settings_.EffettoScomparsa && w_.Visible()) controls_.TimerChiusuraKeyboard->setMode(1);
  if (settings_.MenuContestualiAttivi) controls_.TimerMenu1->setMode(2);
}

void TransparencyFade::OpaqueDelayElapsed() {
  if (controls_.TimerTraspOFF->Mode() == 2) controls_.TimerTraspOFF->setMode(0);
  controls_.TimerTraspON->setMode(2);
}

void TransparencyFade::TransparentDelayElapsed() {
  if (controls_.TimerTraspON->Mode() == 2) controls_.TimerTraspON->setMode(0);
  controls_.TimerTraspOFF->setMode(2);
}

void TransparencyFade::StepTowardsOpaque() {
  if (nTrasparenza_ > 0) {
    nTrasparenza_ -= kFadeStep;
    applyTransparency(w_, nTrasparenza_);
  } else {
    controls_.TimerTraspON->setMode(0);
    nTrasparenza_ = 0;
  }
}

void TransparencyFade::StepTowardsTransparent() {
  if (nTrasparenza_ < settings_.LivelloTrasparenza) {
    nTrasparenza_ += kFadeStep;
    applyTransparency(w_, nTrasparenza_);
  } else {
    // The window keeps the last value applied, which may lie above the level.
    controls_.TimerTraspOFF->setMode(0);
    nTrasparenza_ = settings_.LivelloTrasparenza;
  }
}
