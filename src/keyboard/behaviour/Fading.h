#pragma once
// The pointer entering and leaving the keyboard window, and the transparency fade.

class KeyboardControls;
class Window;
struct Settings;

class TransparencyFade {
 public:
  // `keyboard` is the window that fades; its timers are among `controls`.
  TransparencyFade(Window& keyboard, KeyboardControls& controls, const Settings& settings);

  // The pointer entering and leaving the keyboard window: the fade's delays, the
  // self-minimising timer and the long-press aid's watch.
  void PointerEntered();
  void PointerLeft();
  // The delay timers' ticks: each starts its fade and stops the opposite one.
  void OpaqueDelayElapsed();
  void TransparentDelayElapsed();
  // The fade timers' ticks: one step towards opaque, or towards the transparency level.
  void StepTowardsOpaque();
  void StepTowardsTransparent();

  // The transparency the fade stands at, on the window effects' 0 (opaque) to 255 scale.
  int NTrasparenza() const { return nTrasparenza_; }
  void setNTrasparenza(int value) { nTrasparenza_ = value; }

 private:
  Window& w_;
  KeyboardControls& controls_;
  const Settings& settings_;
  int nTrasparenza_ = 0;
};
