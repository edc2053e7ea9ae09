/*
 * Swaps the keyboard window for the dashboard window and back. A click places the dashboard while
 * it is still hidden, hides the keyboard and starts a timer, whose action fades the dashboard in.
 * The timer's counting state is the only record of a pending opening: the click handler and the
 * quit path both read it.
 */
#include "dashboard/DashKey.h"

#include <QPropertyAnimation>

#include "dashboard/FinestraDashboard.h"
#include "framework/ChildPart.h"
#include "framework/Resources.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/window/Finestra1.h"

namespace {

constexpr int kDashboardPauseMs = 500;
constexpr int kFadeInMs = 200;

FinestraDashboard& dashboard() { return SingleInstance<FinestraDashboard>::get(); }

}  // namespace

DashKey::DashKey(Finestra1& keyboard) : QObject(&keyboard), k_(keyboard) {}

DashKey& DashKey::of(Finestra1& keyboard) { return childPart<DashKey>(keyboard); }

Timer& DashKey::DashboardPause() {
  if (!dashboardPause_) {
    dashboardPause_ = new Timer(&k_);
    dashboardPause_->setPeriod(kDashboardPauseMs);
    dashboardPause_->Action = [this] { MostraSfumato(dashboard()); };
  }
  return *dashboardPause_;
}

void DashKey::TastoDashboard_Action() {
  if (DashboardPause().isCounting()) return;
  k_.input().suonaPREFZOOM();
  ScriptDashboard();
  // Building the dashboard opens it, hidden; a saved coordinate applies when above 0.
  if (k_.settings.DashTop > 0) dashboard().setTop(k_.settings.DashTop);
  if (k_.settings.DashLeft > 0) dashboard().setLeft(k_.settings.DashLeft);
  k_.Hide();
  DashboardPause().setMode(1);
}

// Opacity drops to zero before Show, so the window never flashes at full strength. The animation
// is the window's child and also deletes itself when it ends.
void DashKey::MostraSfumato(Window& window) {
  // Returns at once; the window fades in while the event loop goes on.
  window.setWindowOpacity(0.0);
  window.Show();
  auto* fade = new QPropertyAnimation(&window, "windowOpacity", &window);
  fade->setDuration(kFadeInMs);
  fade->setStartValue(0.0);
  fade->setEndValue(1.0);
  fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void DashKey::CloseDashboardForQuit() {
  // Read before the timer is stopped, since stopping it ends the counting. Testing the pointer
  // avoids building a timer just to quit.
  const bool opening = dashboardPause_ && dashboardPause_->isCounting();
  if (dashboardPause_) dashboardPause_->setMode(0);
  if (FinestraDashboard* open = SingleInstance<FinestraDashboard>::existing())
    open->closeForQuit();  // stores its position and shows the keyboard
  else if (opening)
    k_.Show();
}
