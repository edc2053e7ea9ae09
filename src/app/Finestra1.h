#pragma once
// The main keyboard window. It is also the program's settings model: every subsystem
// reads and writes its properties directly, and the preferences file persists them.
// Its handlers are spread over the subsystem folders by theme; all are declared here.

#include "framework/Window.h"
#include "keyboard/layout/bottone.h"

class Finestra1 : public Window {
  Q_OBJECT
public:
  explicit Finestra1(QWidget* parent = nullptr);
  ~Finestra1() override;

  // ==== BEGIN settings and state properties (app) ====
  // ==== END settings and state properties (app) ====

  // ==== BEGIN controls, creation steps and control handlers (keyboard/window) ====
  // ==== END controls, creation steps and control handlers (keyboard/window) ====

  // ==== BEGIN key geometry and styles (keyboard/layout) ====
  // Placement of one key: size in half-pitches, position in pixels; shows the key,
  // moves it one pitch down while the toolbar row is on and applies the key spacing.
  void DTasto(BevelButton* key, double w, double h, int left, int top);
  // The same for the toolbar row's buttons, without key spacing.
  void DTastoToolbar(BevelButton* key, double w, double h, int left, int top);
  // Derives the key pitch and the heights from the width, then lays the keys out or
  // trims the width to the style's grid first.
  void RidimensionaTastiera();
  // Places and shows every key of the checked style, the toolbar row and the notes panel.
  void DisegnaTasti();
  // Style procedures: each hides the keys its style lacks.
  void CancTastierino();
  void FaiTastieraRidotta();
  void FaiTastieraMinima();
  void FaiTastierinoNumerico();
  // Hiding the notes panel and the toolbar row; the toolbar toggle.
  void CancAppunti();
  void CancToolBar();
  void MostraNascondiToolbar();
  // Key appearance: bevel from TastiTreD; symbol or word captions of the special keys.
  void CambiaTipoBevel();
  void CambiaModificatoriSimboli();
  void CambiaModificatoriTesto();

private:
  // Counts the layout passes, so that a width trim whose resize event did not reach
  // the sizing can finish the layout itself.
  int layoutPasses_ = 0;
  bool sizingNested_ = false;

public:
  // ==== END key geometry and styles (keyboard/layout) ====

  // ==== BEGIN open sequence, preferences file, notes (app) ====
  // ==== END open sequence, preferences file, notes (app) ====

  // ==== BEGIN notes document writer (app/Notes) ====
  // ==== END notes document writer (app/Notes) ====

protected:
  void Event_Open() override;
};
