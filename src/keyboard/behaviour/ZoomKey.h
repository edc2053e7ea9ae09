#pragma once
// The toolbar's Zoom key: the desktop's screen magnifier on and off.

class Finestra1;

class MagnifierKey {
 public:
  explicit MagnifierKey(Finestra1& window);

  // Posts the magnifier's shortcut and switches the program's record of it.
  void Toggle();

  // The program's record of the magnifier: true while it is on.
  bool ZoomAttivo() const { return zoomAttivo_; }

 private:
  Finestra1& w_;
  bool zoomAttivo_ = false;
};
