#pragma once
// The key geometry and styles of the keyboard window: the key pitch and the heights
// derived from the window's width, the placement of every key of the window's style, the
// toolbar row and the notes panel, the style procedures that hide what a style lacks,
// and the keys' bevel and captions. The window owns it and hands it what it works on:
// the window's controls and settings, the window itself (its size and toolbar button),
// the program, whose notes check mark tells whether the notes panel is open, and for the
// toolbar toggle the title strip's roll-up and the key click.

#include "keyboard/settings/Style.h"

class BevelButton;
class KeyboardControls;
class KeyboardHost;
class Window;
struct Settings;

// What the toolbar toggle asks of the window around the keys: while the title strip has
// rolled the window up, the toggle unrolls it and leaves the row as it is; otherwise it
// switches the row with the key click.
class ToolbarToggleWindow {
 public:
  // True while the window is rolled up to its title strip.
  virtual bool rolledUp() const = 0;
  // Unrolls the window, as the strip's double click does.
  virtual void rollDown() = 0;
  // The key click.
  virtual void click() = 0;

 protected:
  ~ToolbarToggleWindow() = default;
};

class KeyLayout {
 public:
  // All five outlive the layout.
  KeyLayout(KeyboardControls& controls, Settings& settings, Window& window,
            const KeyboardHost& host, ToolbarToggleWindow& toolbarToggle);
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
  // The notes panel is open: its menu check mark is on.
  bool notesOpen() const;

  KeyboardControls& controls_;
  Settings& settings_;
  Window& window_;
  const KeyboardHost& host_;
  ToolbarToggleWindow& toolbarToggle_;
  double pitch_ = 0;
  int gap_ = 0;
  // Counts the layout passes, so that a width trim whose resize event did not reach
  // the sizing can finish the layout itself.
  int layoutPasses_ = 0;
  bool sizingNested_ = false;
};
