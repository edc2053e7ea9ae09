// Hiding the toolbar row and the notes panel, and the toolbar toggle.

#include <QTextEdit>

#include "app/App.h"
#include "app/WindowKit.h"
#include "framework/Controls.h"
#include "framework/Geometry.h"
#include "framework/Timer.h"
#include "framework/TitleStrip.h"
#include "keyboard/layout/LayoutSupport.h"
#include "platform/Platform.h"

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

  // Rolled up: unroll, leaving the toolbar row as it is.
  setResizable(true);
  if (TitleStrip* strip = titleStrip()) strip->setHasCloseBox(true);
  windowkit::setHasCollapseBox(*this, true);
  FinestraCOLLASSATA = false;
  if (App().MenuTastiera) App().MenuTastiera->setEnabled(true);
  Suona();
  if (TrasparenzaAttiva == QLatin1String("acceso")) {
    platform::Platform::instance().effects().setTransparency(this, LivelloTrasparenza);
  }
  if (EffettoScomparsa == QLatin1String("acceso")) {
    TimerAperturaKeyboard->setEnabled(true);
    TimerChiusuraKeyboard->setEnabled(true);
    TimerAperturaKeyboard->setMode(0);
    TimerChiusuraKeyboard->setMode(2);
  }
  const int passes = layoutPasses_;
  setHeight(layout::checked(layout::kNotes) ? AltezzaFinAppunti : toPixels(Ltasto * 6 + 16));
  // The resize event lays the keys out again; where it did not reach the sizing (the
  // height did not change, or the window is hidden), lay them out here.
  if (layoutPasses_ == passes) RidimensionaTastiera();
}
