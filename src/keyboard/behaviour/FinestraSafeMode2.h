#pragma once
// A small borderless badge that reads "ZOOM". Nothing shows it: the Preferences
// window's preview of the mini window's transparency applies its level to the badge as
// well, which stays without visible effect while the badge is hidden. Reached through
// SingleInstance<FinestraSafeMode2>, which builds it hidden with the builder the keyboard
// window sets.

#include "framework/Window.h"

class BevelButton;
class KeySounds;
class MiniWindowAccess;
class QLabel;
class QMouseEvent;

class FinestraSafeMode2 : public Window {
  Q_OBJECT
 public:
  // A click plays the keyboard's key click (`sounds`); the label's size follows the mini
  // window's (`mini`).
  FinestraSafeMode2(KeySounds& sounds, MiniWindowAccess& mini, QWidget* parent = nullptr);
  ~FinestraSafeMode2() override;

  QLabel* StaticText1 = nullptr;
  BevelButton* BevelButton1 = nullptr;

  void BevelButton1_Action();
  bool Event_MouseDown(int x, int y);

 protected:
  // The label's text size follows the mini window's size.
  void Event_Resized() override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  KeySounds& sounds_;
  MiniWindowAccess& mini_;
};
