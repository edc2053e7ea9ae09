#pragma once
// The keyboard's Dash key: the keyboard steps aside for the dashboard keyboard, which
// fades in half a second later where it stood last. The pause never blocks the program;
// while it runs a second click does nothing, and a quit puts the keyboard back.

#include <QObject>

class Finestra1;
class Timer;
class Window;

// The Dash key of one keyboard window; a child of the window, built with it.
class DashKey : public QObject {
  Q_OBJECT
 public:
  explicit DashKey(Finestra1& keyboard);

  // The Dash key of that keyboard window.
  static DashKey& of(Finestra1& keyboard);

  // The key's click: the keyboard hides, and the dashboard opens after the pause.
  void TastoDashboard_Action();
  // The half-second pause between hiding the keyboard and showing the dashboard; built
  // on first use.
  Timer& DashboardPause();
  // On the way out: an open dashboard closes first (its position goes into the settings
  // before they are written) and a pending opening stops, so the keyboard is back.
  void CloseDashboardForQuit();

  // Shows a window with a fade-in; returns at once while the fade runs.
  static void MostraSfumato(Window& window);

 private:
  Finestra1& k_;
  Timer* dashboardPause_ = nullptr;
};
