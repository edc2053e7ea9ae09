// The layout of the main keyboard: every key, the toolbar row and the notes panel of
// the window's style, in units of the key pitch L. It places and shows; it never hides.

#include <span>

#include <QProgressBar>
#include <QTextEdit>

#include "framework/Controls.h"
#include "framework/Geometry.h"
#include "framework/Window.h"
#include "keyboard/layout/KeyLayout.h"
#include "keyboard/layout/LayoutSupport.h"

using layout::Place;
using KC = KeyboardControls;

namespace {

// Toolbar row at top -L: the toolbar shift of the placement brings it to the top edge.
constexpr Place kToolbarRow[] = {
    {&KC::TastoLabel, 4, 1.5, 0, -1},      {&KC::tastoTaglia, 3, 1.5, 2.25, -1},
    {&KC::tastoCopia, 3, 1.5, 3.75, -1},   {&KC::tastoSelTutto, 3, 1.5, 5.25, -1},
    {&KC::tastoIncolla, 3, 1.5, 6.75, -1}, {&KC::TastoPREF, 3, 1.5, 8.5, -1},
    {&KC::TastoZoom, 3, 1.5, 10, -1},      {&KC::TastoDashboard, 3, 1.5, 11.5, -1},
};

// The numeric keypad, four columns and five rows from its top-left corner: the
// keypad-only style places it at (0, 0), the extended style at (18L, L). The Clear key
// comes first: its caption is sized right after its placement.
// clang-format off
constexpr Place kKeypad[] = {
    {&KC::TastoEspandiNumerico, 2, 2, 0, 0},
    {50, 2, 2, 1, 0}, {51, 2, 2, 2, 0}, {52, 2, 2, 3, 0},
    {53, 2, 2, 0, 1}, {54, 2, 2, 1, 1}, {55, 2, 2, 2, 1}, {56, 2, 2, 3, 1},
    {57, 2, 2, 0, 2}, {58, 2, 2, 1, 2}, {59, 2, 2, 2, 2}, {60, 2, 2, 3, 2},
    {61, 2, 2, 0, 3}, {62, 2, 2, 1, 3}, {63, 2, 2, 2, 3},
    {0, 4, 2, 0, 4},  {76, 2, 2, 2, 4}, {&KC::TastoEnt, 2, 4, 3, 3},
};

// Esc and F1 to F12, three quarters of a pitch high along the top edge.
constexpr Place kFunctionRow[] = {
    {&KC::TastoEsc, 3, 1.5, 0.75, 0},
    {69, 2, 1.5, 2.5, 0},  {70, 2, 1.5, 3.5, 0},  {71, 2, 1.5, 4.5, 0},
    {72, 2, 1.5, 5.5, 0},  {73, 2, 1.5, 6.5, 0},  {74, 2, 1.5, 7.5, 0},
    {75, 2, 1.5, 8.5, 0},  {77, 2, 1.5, 9.5, 0},  {78, 2, 1.5, 10.5, 0},
    {79, 2, 1.5, 11.5, 0}, {80, 2, 1.5, 12.5, 0}, {81, 2, 1.5, 13.5, 0},
};

// Main block below the function-key row, digit row at L; the minimal style, which has
// no function-key row, places it one pitch higher.
constexpr Place kMainBlock[] = {
    // digit row
    {1, 2, 2, 0, 1},   {2, 2, 2, 1, 1},   {3, 2, 2, 2, 1},   {4, 2, 2, 3, 1},
    {5, 2, 2, 4, 1},   {6, 2, 2, 5, 1},   {7, 2, 2, 6, 1},   {8, 2, 2, 7, 1},
    {9, 2, 2, 8, 1},   {10, 2, 2, 9, 1},  {11, 2, 2, 10, 1}, {12, 2, 2, 11, 1},
    {13, 2, 2, 12, 1}, {&KC::TastoDel, 3, 2, 13, 1},
    // Tab row
    {&KC::TastoTab, 3, 2, 0, 2},
    {14, 2, 2, 1.5, 2},  {15, 2, 2, 2.5, 2},  {16, 2, 2, 3.5, 2},  {17, 2, 2, 4.5, 2},
    {18, 2, 2, 5.5, 2},  {19, 2, 2, 6.5, 2},  {20, 2, 2, 7.5, 2},  {21, 2, 2, 8.5, 2},
    {22, 2, 2, 9.5, 2},  {23, 2, 2, 10.5, 2}, {24, 2, 2, 11.5, 2}, {25, 2, 2, 12.5, 2},
    {90, 2, 2, 13.5, 2},
    // Caps Lock row
    {&KC::TastoLock, 3, 2, 0, 3},
    {26, 2, 2, 1.5, 3},  {27, 2, 2, 2.5, 3},  {28, 2, 2, 3.5, 3},  {29, 2, 2, 4.5, 3},
    {30, 2, 2, 5.5, 3},  {31, 2, 2, 6.5, 3},  {32, 2, 2, 7.5, 3},  {33, 2, 2, 8.5, 3},
    {34, 2, 2, 9.5, 3},  {35, 2, 2, 10.5, 3}, {36, 2, 2, 11.5, 3},
    {&KC::TastoRet, 4, 2, 12.5, 3},
    // Shift row, left part
    {&KC::TastoShift1, 4, 2, 0, 4},
    {39, 2, 2, 2, 4},  {40, 2, 2, 3, 4},  {41, 2, 2, 4, 4},  {42, 2, 2, 5, 4},
    {37, 2, 2, 6, 4},  {38, 2, 2, 7, 4},  {45, 2, 2, 8, 4},  {46, 2, 2, 9, 4},
    {47, 2, 2, 10, 4}, {48, 2, 2, 11, 4},
    // bottom row, left part
    {&KC::TastoContr1, 3, 2, 0, 5}, {&KC::TastoOpt1, 3, 2, 1.5, 5},
    {&KC::TastoCom1, 3, 2, 3, 5},   {&KC::TastoSpazio, 11, 2, 4.5, 5},
};
// clang-format on

// Right-hand block of the reduced style; the minimal style places it one pitch higher.
constexpr Place kRightReduced[] = {
    {&KC::TastoShift2, 3, 2, 12, 4},     {&KC::TastoSU, 2, 2, 13.5, 4},
    {&KC::TastoGIU, 2, 2, 13.5, 5},      {&KC::TastoCom2, 3, 2, 10, 5},
    {&KC::TastoSINISTRA, 2, 2, 11.5, 5}, {&KC::TastoDESTRA, 2, 2, 12.5, 5},
};

// F13 to F15 at the right end of the function-key row (standard and extended styles).
constexpr Place kF13ToF15[] = {
    {82, 2, 1.5, 14.75, 0},
    {83, 2, 1.5, 15.75, 0},
    {84, 2, 1.5, 16.75, 0},
};

// Right-hand modifiers, the arrows in an inverted T and the navigation cluster.
constexpr Place kRightFull[] = {
    {&KC::TastoShift2, 5, 2, 12, 4},
    {&KC::TastoCom2, 3, 2, 10, 5},
    {&KC::TastoOpt2, 3, 2, 11.5, 5},
    {&KC::TastoContr2, 3, 2, 13, 5},
    {&KC::TastoSINISTRA, 2, 2, 14.75, 5},
    {&KC::TastoGIU, 2, 2, 15.75, 5},
    {&KC::TastoDESTRA, 2, 2, 16.75, 5},
    {&KC::TastoSU, 2, 2, 15.75, 4},
    {67, 2, 2, 14.75, 1},
    {66, 2, 2, 15.75, 1},
    {65, 2, 2, 16.75, 1},
    {64, 2, 2, 14.75, 2},
    {91, 2, 2, 15.75, 2},
    {92, 2, 2, 16.75, 2},
};

constexpr int kNavigationKeys[] = {67, 66, 65, 64, 91, 92};

// Caption size of the keys with long captions: F / 1.7, as a whole pixel size.
int longCaptionSize(double f) { return toPixels(f / 1.7); }

// Places the rows of a table of the window's keys with DTasto, moved by (dx, dy)
// pitches; a key whose caption is smaller than F loses `smaller` from the size DTasto
// gives it.
void placeKeys(KeyLayout& keyLayout, const KeyboardControls& controls, std::span<const Place> table,
               double dx = 0, double dy = 0, int smaller = 0) {
  const double l = keyLayout.Ltasto();
  for (const Place& p : table) {
    BevelButton* k = p.key.in(controls);
    keyLayout.DTasto(k, p.w, p.h, toPixels((p.left + dx) * l), toPixels((p.top + dy) * l));
    if (k && smaller != 0) k->setTextSize(k->TextSize() - smaller);
  }
}

void placeKeypad(KeyLayout& keyLayout, const KeyboardControls& controls, double dx, double dy) {
  const std::span<const Place> keypad(kKeypad);
  placeKeys(keyLayout, controls, keypad.first(1), dx, dy);
  keyLayout.SizeClearCaption();
  placeKeys(keyLayout, controls, keypad.subspan(1), dx, dy);
}

}  // namespace

void KeyLayout::SizeClearCaption() {
  BevelButton* clear = controls_.TastoEspandiNumerico;
  if (!clear) return;
  const int f = layout::halfPitch(window_, settings_);
  const bool oneCharacter = BevelButton::displayedText(clear->Caption()).toUcs4().size() <= 1;
  clear->setTextSize(oneCharacter ? f : longCaptionSize(f));
}

void KeyLayout::DisegnaTasti() {
  ++layoutPasses_;
  const bool toolbar = settings_.ToolbarAttiva;
  const KeyboardStyle style = settings_.style;
  const double l = pitch_;

  // 1. Toolbar row.
  if (toolbar && style != KeyboardStyle::Keypad) {
    for (const Place& p : kToolbarRow) {
      DTastoToolbar(p.key.in(controls_), p.w, p.h, toPixels(p.left * l), toPixels(p.top * l));
    }
    // The mini-window button closes the row: at the window's right edge in the extended,
    // reduced and minimal styles, a quarter pitch short of it in the standard style.
    double miniLeft = -1;
    if (style == KeyboardStyle::Extended) {
      miniLeft = 21 * l - l / 4;
    } else if (style == KeyboardStyle::Reduced || style == KeyboardStyle::Minimal) {
      miniLeft = 13 * l + l / 4;
    } else if (style == KeyboardStyle::Standard) {
      miniLeft = 16 * l + l / 2;
    }
    if (miniLeft >= 0)
      DTastoToolbar(controls_.TastoMINI, 2.5, 1.5, toPixels(miniLeft), toPixels(-l));
    if (controls_.Separator1) {
      controls_.Separator1->setVisible(true);
      controls_.Separator1->move(controls_.Separator1->x(), toPixels(l - 3));
    }
  }

  // 2. The keys of the style.
  const bool minimal = style == KeyboardStyle::Minimal;
  if (style == KeyboardStyle::Keypad) {
    placeKeypad(*this, controls_, 0, 0);
  } else {
    if (!minimal) placeKeys(*this, controls_, kFunctionRow, 0, 0, 3);
    placeKeys(*this, controls_, kMainBlock, 0, minimal ? -1 : 0);
    if (style == KeyboardStyle::Reduced) {
      placeKeys(*this, controls_, kRightReduced);
    } else if (minimal) {
      placeKeys(*this, controls_, kRightReduced, 0, -1);
    } else {
      placeKeys(*this, controls_, kF13ToF15, 0, 0, 3);
      placeKeys(*this, controls_, kRightFull);
      // Word captions ("Home", "P. up") need a smaller size than one-symbol captions.
      if (!settings_.UsaSimboli) {
        for (int index : kNavigationKeys) {
          if (BevelButton* key = controls_.Tasto(index))
            key->setTextSize(longCaptionSize(key->TextSize()));
        }
      }
    }
    if (style == KeyboardStyle::Extended) placeKeypad(*this, controls_, 18, 1);
  }

  // 3. Notes panel below the keys, reaching down to 15 pixels above the bottom edge.
  // The notes area is built the first time the panel shows.
  if (notesOpen()) {
    QTextEdit& notes = controls_.notesArea();
    notes.setVisible(true);
    notes.setFocus();
    DTasto(controls_.tastoLeggi, 6, 2, toPixels(11.25 * l), toPixels((minimal ? 5.25 : 6.25) * l));
    const double top = minimal ? (toolbar ? 7.5 : 6.5) : (toolbar ? 8.5 : 7.5);
    notes.move(notes.x(), toPixels(top * l));
    notes.resize(notes.width(), window_.Height() - (notes.y() + 15));
  }

  // 4. Notes triangle and progress bar, one pixel below the keys.
  if (DisclosureTriangle* triangle = controls_.FrecciaAppunti) {
    const int rows = (minimal ? 5 : 6) + (toolbar ? 1 : 0);
    triangle->move(triangle->x(), toPixels(rows * l + 1));
    if (QProgressBar* bar = controls_.ProgressBar1) bar->move(bar->x(), triangle->y() + 2);
  }
}
