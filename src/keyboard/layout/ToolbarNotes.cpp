// Hiding the toolbar row and the notes panel, and the toolbar toggle.

#include <QTextEdit>

#include "app/App.h"
#include "framework/Controls.h"
#include "keyboard/layout/LayoutSupport.h"

void Finestra1::CancAppunti() {
  for (QWidget* c : std::initializer_list<QWidget*>{CampoTesto, tastoLeggi}) {
    if (c) c->setVisible(false);
  }
}

void Finestra1::CancToolBar() {
  for (QWidget* c : std::initializer_list<QWidget*>{
           TastoLabel, tastoTaglia, tastoCopia, tastoSelTutto, tastoIncolla, TastoZoom, TastoPREF,
           TastoMINI, TastoDashboard, Separator1}) {
    if (c) c->setVisible(false);
  }
}

void Finestra1::MostraNascondiToolbar() {
  if (!FinestraCOLLASSATA) {
    if (ToolbarAttiva != QLatin1String("spento")) {
      ToolbarAttiva = QStringLiteral("spento");
      Suona();
      CancToolBar();
    } else {
      ToolbarAttiva = QStringLiteral("acceso");
      Suona();
    }
    RidimensionaTastiera();
    return;
  }

  // Rolled up: unroll (the same steps as the title strip's double click), leaving the
  // toolbar row as it is.
  const int passes = layoutPasses_;
  SrotolaFinestra();
  // The resize event lays the keys out again; where it did not reach the sizing (the
  // height did not change, or the window is hidden), lay them out here.
  if (layoutPasses_ == passes) RidimensionaTastiera();
}
