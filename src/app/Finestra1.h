#pragma once
// The main keyboard window. It is also the program's settings model: every subsystem
// reads and writes its properties directly, and the preferences file persists them.
// Its handlers are spread over the subsystem folders by theme; all are declared here.

#include "framework/Window.h"

class Finestra1 : public Window {
  Q_OBJECT
public:
  explicit Finestra1(QWidget* parent = nullptr);
  ~Finestra1() override;

  // ---- settings and state properties ----

  // ---- controls, creation steps and control handlers ----

  // ---- open sequence, preferences file, notes ----

protected:
  void Event_Open() override;
};
