#pragma once
// Shared pieces of the keyboard window's geometry: the grid of the window's style,
// references to keys by array index or by member, and the placement tables' row type.

#include "keyboard/window/Finestra1.h"

namespace layout {

// The menu item whose check mark holds the notes panel state.
inline constexpr char kNotes[] = "AppuntiAttiva";

// The check mark of a menu item, read afresh; false when the item does not exist.
bool checked(const char* itemName);
// Removes the check mark of a menu item, when it exists.
void uncheck(const char* itemName);

// Half-pitches across the window in its style.
int unitCount(const Finestra1& window);
// The half-pitch F: the window's width divided by its unit count.
int halfPitch(const Finestra1& window);

// A button of the keyboard window: an element of the key array by index, or a named
// key or toolbar button by its member.
struct KeyRef {
  constexpr KeyRef(int i) : index(i) {}
  constexpr KeyRef(bottone* Finestra1::*m) : key(m) {}
  constexpr KeyRef(BevelButton* Finestra1::*m) : button(m) {}
  int index = -1;
  bottone* Finestra1::*key = nullptr;
  BevelButton* Finestra1::*button = nullptr;

  BevelButton* in(const Finestra1& window) const {
    if (key) return window.*key;
    if (button) return window.*button;
    return window.Tasto(index);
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
