#pragma once
// Keeping the keyboard window on its screen, the mini window following it, and what the
// window gives back when it finally closes.

#include <QSize>

class Finestra1;

class ScreenKeeper {
 public:
  explicit ScreenKeeper(Finestra1& window);

  // Pulls the window back inside its screen's available area when that is wanted.
  void KeepOnScreen();
  // The window was resized: kept on screen when that is wanted, and inside its screen's
  // area where it grew out of it.
  void Resized();
  // At start, a keyboard stored wider than the available area (the reader gave it the
  // area's width) lies inside the area, whatever its stored place.
  void FitStoredWidth();
  // The window moved: the kiosk lock, the screen's edges and a tied mini window.
  void Moved();
  // The window closes at the end of quitting.
  void Closed();

 private:
  Finestra1& w_;
  QSize lastSize_;
};
