#pragma once
// Shared pieces of the keyboard window's geometry: the grid of the window's style,
// references to keys by array index or by member, and the placement tables' row type.

#include "keyboard/base/KeyboardControls.h"
#include "keyboard/layout/bottone.h"
#include "keyboard/settings/Settings.h"

class Window;

namespace layout {

// Half-pitches across the window in the style of `settings`.
int unitCount(const Settings& settings);
// The half-pitch F: the window's width divided by its unit count.
int halfPitch(const Window& window, const Settings& settings);

// A button of the keyboard window: an element of the key array by index, or a named
// key or toolbar button by its member.
struct KeyRef {
  constexpr KeyRef(int i) : index(i) {}
  constexpr KeyRef(bottone* KeyboardControls::*m) : key(m) {}
  constexpr KeyRef(BevelButton* KeyboardControls::*m) : button(m) {}
  int index = -1;
  bottone* KeyboardControls::*key = nullptr;
  BevelButton* KeyboardControls::*button = nullptr;

  BevelButton* in(const KeyboardControls& controls) const {
    if (key) return controls.*key;
    if (button) return controls.*button;
    return controls.Tasto(index);
  }
};

// One row of a placement table: the button, its width and height in half-pitches, its
// left and top in key pitches (quarter steps, as the tables give them: 2L + L/4 is 2.25).
struct Place {
  KeyRef key;
  double w;
  double h;
  double left;
  double top;
};

}  // namespace layout
