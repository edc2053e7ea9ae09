#pragma once
// The long-press aid: a held mouse button that stays still for the hold time gets a
// secondary click at the pointer.

#include <QString>

class KeyboardControls;
struct Settings;

class LongPressAid {
 public:
  // Its timers are TimerMenu1 and TimerMenu2 of `controls`.
  LongPressAid(KeyboardControls& controls, const Settings& settings);

  // TimerMenu1's tick: watches for the button going down and anchors the hold.
  void WatchTick();
  // TimerMenu2's tick: times the hold and posts the click when it lasted long enough.
  void HoldTick();
  // Posts the secondary click at the pointer.
  void AttivaMenuContestuale();

  // Ticks the current hold has lasted.
  int contatore() const { return contatore_; }

  // The program name that the "only over the file manager" switch compares the focused
  // window's program with (letter case ignored).
  const QString& FileManagerName() const { return fileManagerName_; }
  void setFileManagerName(const QString& name) { fileManagerName_ = name; }

 private:
  KeyboardControls& controls_;
  const Settings& settings_;
  int mousex_ = 0;  // the hold's anchor
  int mousey_ = 0;
  int contatore_ = 0;
  bool cursoreTroppoMosso_ = false;  // the pointer left the tolerance: wait for the release
  QString appAttiva_;                // name of the front process
  QString fileManagerName_ = QStringLiteral("nautilus");
};
