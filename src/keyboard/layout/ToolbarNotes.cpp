// Hiding the toolbar row and the notes panel, and the toolbar toggle.

#include <QTextEdit>

#include "framework/Controls.h"
#include "keyboard/behaviour/TitleBar.h"
#include "keyboard/layout/KeyLayout.h"
#include "keyboard/layout/LayoutSupport.h"
#include "keyboard/window/Program.h"

void KeyLayout::CancAppunti() {
  for (QWidget* c : std::initializer_list<QWidget*>{w_.CampoTesto, w_.tastoLeggi}) {
    if (c) c->setVisible(false);
  }
}

void KeyLayout::CancToolBar() {
  for (QWidget* c : std::initializer_list<QWidget*>{
           w_.TastoLabel, w_.tastoTaglia, w_.tastoCopia, w_.tastoSelTutto, w_.tastoIncolla,
           w_.TastoZoom, w_.TastoPREF, w_.TastoMINI, w_.TastoDashboard, w_.Separator1}) {
    if (c) c->setVisible(false);
  }
}

void KeyLayout::MostraNascondiToolbar() {
  if (!w_.titleBar().FinestraCOLLASSATA()) {
    if (w_.settings.ToolbarAttiva) {
      w_.settings.ToolbarAttiva = false;
      w_.input().Suona();
      CancToolBar();
    } else {
      w_.settings.ToolbarAttiva = true;
      w_.input().Suona();
    }
    RidimensionaTastiera();
    return;
  }

  // Rolled up: unroll (the same steps as the title strip's double click), leaving the
  // toolbar row as it is.
  const int passes = layoutPasses_;
  w_.titleBar().RollDownWindow();
  // The resize event lays the keys out again; where it did not reach the sizing (the
  // height did not change, or the window is hidden), lay them out here.
  if (layoutPasses_ == passes) RidimensionaTastiera();
}
