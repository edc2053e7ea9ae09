#pragma once
// The toolbar's Zoom key: the desktop's screen magnifier on and off.

class KeySounds;
class KeyboardControls;
class KeyboardHost;
struct Settings;

class MagnifierKey {
 public:
  // The Pref and Dash keys and the self-minimising timers are among `controls`; the
  // kiosk marks are read in the menu bar of `host`.
  MagnifierKey(KeyboardControls& controls, const Settings& settings, KeySounds& sounds,
               const KeyboardHost& host);

  // Posts the magnifier's shortcut and switches the program's record of it.
  void Toggle();

  // The program's record of the magnifier: true while it is on.
  bool ZoomAttivo() const { return zoomAttivo_; }

 private:
  KeyboardControls& controls_;
  const Settings& settings_;
  KeySounds& sounds_;
  const KeyboardHost& host_;
  bool zoomAttivo_ = false;
};
