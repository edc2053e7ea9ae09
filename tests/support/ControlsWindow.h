#pragma once
// A plain window that holds the keyboard's controls, none of them built: a test builds the
// few it needs and hands the window to the keyboard part under test, as the keyboard window
// hands itself. The notes area and the progress bar are built on first use, as the
// keyboard window builds them.
#include <QProgressBar>
#include <QTextEdit>

#include "framework/Window.h"
#include "keyboard/base/KeyboardControls.h"

class ControlsWindow : public Window, public KeyboardControls {
 public:
  QTextEdit& notesArea() override {
    if (!CampoTesto) CampoTesto = new QTextEdit(this);
    return *CampoTesto;
  }
  QProgressBar& progressBar() override {
    if (!ProgressBar1) ProgressBar1 = new QProgressBar(this);
    return *ProgressBar1;
  }
};
