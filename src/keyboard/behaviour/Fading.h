#pragma once
// The pointer entering and leaving the keyboard window, and the transparency fade.

class Finestra1;

class TransparencyFade {
 public:
  explicit TransparencyFade(Finestra1& window);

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
  Finestra1& w_;
  int nTrasparenza_ = 0;
};
