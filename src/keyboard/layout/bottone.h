#pragma once
#include "framework/BevelButton.h"

// A key of the on-screen keyboards: a bevel button that carries the virtual key code
// it types.
class bottone : public BevelButton {
  Q_OBJECT
 public:
  using BevelButton::BevelButton;

  // The key's virtual key code as text: decimal on the main keyboard, two-digit
  // lower-case hexadecimal on the dashboard; empty for keys that type nothing.
  QString keycode;
};
