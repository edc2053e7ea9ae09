#pragma once
// The dashboard's 60 keys as one table: what each key is, the virtual key code it posts
// (two lower-case hexadecimal digits), its place on the 29 x 10 unit grid and its
// design caption. Creation, the key codes, the placement and the captions all read it.

#include <QString>

#include <span>

class FinestraDashboard;
class bottone;

namespace dashboard {

enum class KeyKind {
  Character,  // an element of the Tasto array: types its caption's character
  Action,     // Tab, Delete, Return, Space: typed with the latched modifiers, which stay
  Latch,      // Caps Lock and the modifier pairs: a click latches or releases
};

struct KeyDesign {
  int index;                           // the Tasto index; 0 for a named key
  bottone* FinestraDashboard::*named;  // the named key's slot; nullptr for Tasto
  const char* name;                    // the control's name
  const char* keycode;                 // the macOS virtual key code, two hex digits
  int row;                             // 1 (top) to 5
  int left;                            // grid units from the left edge
  int width;                           // grid units; every key is 2 units high
  const char* caption;                 // the design caption (character keys get theirs
                                       // from the layout when the window opens)
  KeyKind kind;
  void (FinestraDashboard::*action)();  // a named key's click handler
};

// The 60 keys row by row, from left to right.
std::span<const KeyDesign> keyTable();

// The number a keycode text stands for, read as hexadecimal ("3b" is 59); -1 when the
// text is not two hexadecimal digits.
int keyCodeValue(const QString& keycode);

}  // namespace dashboard
