// The virtual key code of every key of the keyboard window: the code of the key at
// that place on the ANSI keyboard, as decimal text. The key that a code stands for
// types whatever the system layout puts there. Both keys of a modifier carry the
// left-hand code, so they act alike. The keypad's Clear key and the toolbar's Labels,
// Pref and Dash keys have no code.

#include "keyboard/window/Finestra1.h"

namespace {

struct ArrayKeyCode {
  int index;
  int code;
};

constexpr ArrayKeyCode kArrayKeyCodes[] = {
    // Function row: F1-F7, F8-F15.
    {69, 122},
    {70, 120},
    {71, 99},
    {72, 118},
    {73, 96},
    {74, 97},
    {75, 98},
    {77, 100},
    {78, 101},
    {79, 109},
    {80, 103},
    {81, 111},
    {82, 105},
    {83, 107},
    {84, 113},
    // Digit row: grave, 1-0, minus, equals.
    {1, 50},
    {2, 18},
    {3, 19},
    {4, 20},
    {5, 21},
    {6, 23},
    {7, 22},
    {8, 26},
    {9, 28},
    {10, 25},
    {11, 29},
    {12, 27},
    {13, 24},
    // Top letter row: Q-P, brackets, backslash.
    {14, 12},
    {15, 13},
    {16, 14},
    {17, 15},
    {18, 17},
    {19, 16},
    {20, 32},
    {21, 34},
    {22, 31},
    {23, 35},
    {24, 33},
    {25, 30},
    {90, 42},
    // Home row: A-L, semicolon, apostrophe.
    {26, 0},
    {27, 1},
    {28, 2},
    {29, 3},
    {30, 5},
    {31, 4},
    {32, 38},
    {33, 40},
    {34, 37},
    {35, 41},
    {36, 39},
    // Bottom row: Z, X, C, V, B, N, M, comma, full stop, slash.
    {39, 6},
    {40, 7},
    {41, 8},
    {42, 9},
    {37, 11},
    {38, 45},
    {45, 46},
    {46, 43},
    {47, 47},
    {48, 44},
    // Navigation: Help, Home, Page Up, forward Delete, End, Page Down.
    {67, 114},
    {66, 115},
    {65, 116},
    {64, 117},
    {91, 119},
    {92, 121},
    // Keypad: =, /, *, 7, 8, 9, -, 4, 5, 6, +, 1, 2, 3, 0, decimal point.
    {50, 81},
    {51, 75},
    {52, 67},
    {53, 89},
    {54, 91},
    {55, 92},
    {56, 78},
    {57, 86},
    {58, 87},
    {59, 88},
    {60, 69},
    {61, 83},
    {62, 84},
    {63, 85},
    {0, 82},
    {76, 65},
};

struct NamedKeyCode {
  bottone* Finestra1::*key;
  int code;
};

// The right Option key has a code of its own (61, as on a Mac): it posts AltGr where the
// layout has a third level, the left one (58) Alt.
constexpr NamedKeyCode kNamedKeyCodes[] = {
    {&Finestra1::TastoEsc, 53},     {&Finestra1::TastoDel, 51},    {&Finestra1::TastoTab, 48},
    {&Finestra1::TastoLock, 57},    {&Finestra1::TastoRet, 36},    {&Finestra1::TastoShift1, 56},
    {&Finestra1::TastoShift2, 56},  {&Finestra1::TastoContr1, 59}, {&Finestra1::TastoOpt1, 58},
    {&Finestra1::TastoCom1, 55},    {&Finestra1::TastoSpazio, 49}, {&Finestra1::TastoCom2, 55},
    {&Finestra1::TastoOpt2, 61},    {&Finestra1::TastoContr2, 59}, {&Finestra1::TastoSINISTRA, 123},
    {&Finestra1::TastoDESTRA, 124}, {&Finestra1::TastoGIU, 125},   {&Finestra1::TastoSU, 126},
    {&Finestra1::TastoEnt, 76},
};

}  // namespace

void Finestra1::AssignKeycodes() {
  for (const ArrayKeyCode& k : kArrayKeyCodes) {
    if (bottone* key = Tasto(k.index)) key->keycode = QString::number(k.code);
  }
  for (const NamedKeyCode& k : kNamedKeyCodes) {
    if (bottone* key = this->*k.key) key->keycode = QString::number(k.code);
  }
}
