#pragma once
// Keeping the keyboard window on its screen, the mini window following it, and what the
// window gives back when it finally closes.

#include <QPoint>
#include <QSize>
#include <QString>

class KeyboardHost;
class MiniWindowAccess;
class MiniWindowLink;
class Window;
struct Settings;

// What the keyboard window knows of its place beyond its geometry: the main screen's
// bottom and right edges as they were when it started, the preferences file's width line
// as read, and where kiosk mode holds it.
class KeyboardPlace {
 public:
  virtual int BordoGiù() const = 0;
  virtual int BordoDestro() const = 0;
  virtual const QString& LarghezzaTastiera() const = 0;
  virtual QPoint kioskPosition() const = 0;

 protected:
  ~KeyboardPlace() = default;
};

class ScreenKeeper {
 public:
  // `keyboard` is the window kept on screen, `link` its link with the mini window; the
  // kiosk marks are read in the menu bar of `host`.
  ScreenKeeper(Window& keyboard, const Settings& settings, const KeyboardPlace& place,
               const KeyboardHost& host, MiniWindowLink& link, MiniWindowAccess& mini);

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
  Window& w_;
  const Settings& settings_;
  const KeyboardPlace& place_;
  const KeyboardHost& host_;
  MiniWindowLink& link_;
  MiniWindowAccess& mini_;
  QSize lastSize_;
};
