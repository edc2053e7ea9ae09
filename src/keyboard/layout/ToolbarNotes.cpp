// Hiding the toolbar row and the notes panel, and the toolbar toggle.

#include <QTextEdit>

#include "framework/Controls.h"
#include "keyboard/layout/KeyLayout.h"
#include "keyboard/layout/LayoutSupport.h"

void KeyLayout::CancAppunti() {
  for (QWidget* c : std::initializer_list<QWidget*>{controls_.CampoTesto, controls_.tastoLeggi}) {
    if (c) c->setVisible(false);
  }
}

void KeyLayout::CancToolBar() {
  for (QWidget* c : std::initializer_list<QWidget*>{
           controls_.TastoLabel, controls_.tastoTaglia, controls_.tastoCopia,
           controls_.tastoSelTutto, controls_.tastoIncolla, controls_.TastoZoom,
           controls_.TastoPREF, controls_.TastoMINI, controls_.TastoDashboard,
           controls_.Separator1}) {
    if (c) c->setVisible(false);
  }
}

void KeyLayout::MostraNascondiToolbar() {
  if (!toolbarToggle_.rolledUp()) {
    if (settings_.ToolbarAttiva) {
      settings_.ToolbarAttiva = false;
      toolbarToggle_.click();
      CancToolBar();
    } else {
      settings_.ToolbarAttiva = true;
      toolbarToggle_.click();
    }
    RidimensionaTastiera();
    return;
  }

  // Rolled up: unroll (the same steps as the title strip's double click), leaving the
  // toolbar row as it is.
  const int passes = layoutPasses_;
  toolbarToggle_.rollDown();
  // The resize event lays the keys out again; where it did not reach the sizing (the
  // height did not change, or the window is hidden), lay them out here.
  if (layoutPasses_ == passes) RidimensionaTastiera();
}
