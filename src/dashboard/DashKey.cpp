// The keyboard's Dash key: the keyboard steps aside for the dashboard keyboard, which
// fades in half a second later where it stood last. The pause never blocks the program;
// while it runs a second click does nothing, and a quit puts the keyboard back.

#include <QPropertyAnimation>

#include "dashboard/FinestraDashboard.h"
#include "framework/Resources.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/window/Finestra1.h"

namespace {

constexpr int kDashboardPauseMs = 500;
constexpr int kFadeInMs = 200;

FinestraDashboard& dashboard() { return SingleInstance<FinestraDashboard>::get(); }

// "acceso", letter case ignored, as every on/off setting.
bool isOn(const QString& setting) {
  return setting.compare(QLatin1String("acceso"), Qt::CaseInsensitive) == 0;
}

}  // namespace

Timer& Finestra1::AttesaDashboard() {
  if (!attesaDashboard_) {
    attesaDashboard_ = new Timer(this);
    attesaDashboard_->setPeriod(kDashboardPauseMs);
    attesaDashboard_->Action = [this] { MostraSfumato(dashboard()); };
  }
  return *attesaDashboard_;
}

void Finestra1::TastoDashboard_Action() {
  if (AttesaDashboard().isCounting()) return;
  suonaPREFZOOM();
  ScriptDashboard();
  // Building the dashboard opens it, hidden; a saved coordinate applies when above 0.
  if (DashTop > 0) dashboard().setTop(DashTop);
  if (DashLeft > 0) dashboard().setLeft(DashLeft);
  Hide();
  AttesaDashboard().setMode(1);
}

void Finestra1::TastoDashboard_MouseEnter() {
  if (isOn(EvidenziaTasto)) TastoDashboard->setValue(true);
}

void Finestra1::TastoDashboard_MouseExit() {
  if (isOn(EvidenziaTasto)) TastoDashboard->setValue(false);
}

void Finestra1::MostraSfumato(Window& window) {
  // Returns at once; the window fades in while the event loop goes on.
  window.setWindowOpacity(0.0);
  window.Show();
  auto* fade = new QPropertyAnimation(&window, "windowOpacity", &window);
  fade->setDuration(kFadeInMs);
  fade->setStartValue(0.0);
  fade->setEndValue(1.0);
  fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void Finestra1::ChiudiDashboardPerUscita() {
  const bool opening = attesaDashboard_ && attesaDashboard_->isCounting();
  if (attesaDashboard_) attesaDashboard_->setMode(0);
  if (FinestraDashboard* open = SingleInstance<FinestraDashboard>::existing())
    open->closeForQuit();  // stores its position and shows the keyboard
  else if (opening)
    Show();
}
