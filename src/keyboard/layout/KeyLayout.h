#pragma once
// The key geometry and styles of the keyboard window: the key pitch and the heights
// derived from the window's width, the placement of every key of the window's style, the
// toolbar row and the notes panel, the style procedures that hide what a style lacks,
// and the keys' bevel and captions. The window owns it and it works on the window's
// controls.

#include "keyboard/settings/Style.h"

class BevelButton;
class Finestra1;

class KeyLayout {
 public:
  explicit KeyLayout(Finestra1& window);
  KeyLayout(const KeyLayout&) = delete;
  KeyLayout& operator=(const KeyLayout&) = delete;

  // Placement of one key: size in half-pitches, position in pixels; shows the key,
  // moves it one pitch down while the toolbar row is on and applies the key spacing.
  void DTasto(BevelButton* key, double w, double h, int left, int top);
  // The same for the toolbar row's buttons, without key spacing.
  void DTastoToolbar(BevelButton* key, double w, double h, int left, int top);
  // Derives the key pitch and the heights from the width, then lays the keys out or
  // trims the width to the style's grid first.
  void RidimensionaTastiera();
  // Places and shows every key of the window's style, the toolbar row and the notes panel.
  void DisegnaTasti();
  // Style procedures: each hides the keys its style lacks.
  void CancTastierino();
  void FaiTastieraRidotta();
  void FaiTastieraMinima();
  void FaiTastierinoNumerico();
  // The procedure of `style`; the extended style lacks no key and has none.
  void hideKeysOf(KeyboardStyle style);
  // Hiding the notes panel and the toolbar row; the toolbar toggle.
  void CancAppunti();
  void CancToolBar();
  void MostraNascondiToolbar();
  // The keypad's Clear key draws its word caption smaller than the keys' captions, and a
  // character it types for the layout (keyboard/input/Captions.cpp) at their size.
  void SizeClearCaption();
  // Key appearance: bevel from TastiTreD; symbol or word captions of the special keys.
  void CambiaTipoBevel();
  void CambiaModificatoriSimboli();
  void CambiaModificatoriTesto();

  // The key pitch L (two half-pitches), set from the width by RidimensionaTastiera.
  double Ltasto() const { return pitch_; }
  // The gap between neighbouring keys, set by DTasto from TipoSpazioTasti; the
  // preferences reader sets it too.
  int SpazioTasti() const { return gap_; }
  void setSpazioTasti(int gap) { gap_ = gap; }

 private:
  Finestra1& w_;
  double pitch_ = 0;
  int gap_ = 0;
  // Counts the layout passes, so that a width trim whose resize event did not reach
  // the sizing can finish the layout itself.
  int layoutPasses_ = 0;
  bool sizingNested_ = false;
};
