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
  // ==== END key geometry and styles (keyboard/layout) ====

  // ==== BEGIN open sequence, preferences file, notes (app) ====
  // ==== END open sequence, preferences file, notes (app) ====

  // ==== BEGIN notes document writer (app/Notes) ====
  // ==== END notes document writer (app/Notes) ====

protected:
  void Event_Open() override;
};
