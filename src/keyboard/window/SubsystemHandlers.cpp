// The keyboard window's requests to the subsystems around it (kiosk mode, the dashboard,
// the labels, the preferences window): each control handler or request here only
// signals; the application connects the signals to the subsystems' code when the window
// is built (app/App.cpp).

#include "keyboard/window/Finestra1.h"

#include "framework/Timer.h"

void Finestra1::AttivaKioskMode() { emit kioskModeEntryRequested(); }

void Finestra1::ApriPasswordKioskMode() { emit kioskPasswordFileRequested(); }

void Finestra1::CloseDashboardForQuit() { emit dashboardCloseForQuitRequested(); }

// The Dash key.

void Finestra1::TastoDashboard_Action() { emit dashboardRequested(); }

void Finestra1::TastoDashboard_MouseEnter() {
  if (settings.EvidenziaTasto) TastoDashboard->setValue(true);
}

void Finestra1::TastoDashboard_MouseExit() {
  if (settings.EvidenziaTasto) TastoDashboard->setValue(false);
}

// The Labels key. Its press fills the pop-up and lets the click go on to open it.

bool Finestra1::TastoLabel_MouseDown(int, int) {
  emit labelsMenuRequested();
  return false;
}

void Finestra1::TastoLabel_Action() { emit labelChosen(); }

void Finestra1::TastoLabel_MouseEnter() {
  if (settings.EvidenziaTasto) TastoLabel->setValue(true);
}

void Finestra1::TastoLabel_MouseExit() {
  if (settings.EvidenziaTasto) TastoLabel->setValue(false);
}

// The Pref key and its dwell.

void Finestra1::TastoPREF_MouseEnter() {
  if (settings.EvidenziaTasto) TastoPREF->setValue(true);
  if (settings.AutoClick) TimerAutoClickPreferenze->setMode(1);
}

void Finestra1::TastoPREF_MouseExit() {
  if (settings.EvidenziaTasto) TastoPREF->setValue(false);
  TimerAutoClickPreferenze->setMode(0);
}

void Finestra1::TastoPREF_Action() { emit preferencesRequested(); }

void Finestra1::TimerAutoClickPreferenze_Action() { emit preferencesDwellElapsed(); }
