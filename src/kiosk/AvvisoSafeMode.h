#pragma once
// The kiosk-mode warning: kiosk mode cannot be entered while no kiosk option is ticked in
// the Kiosk Mode menu. A small "Warning!" window with the caution icon, one text and OK
// (also pressed by Return), which closes it. It makes no sound of its own: whoever
// refuses shows it and then beeps:
//   SingleInstance<AvvisoSafeMode>::get().Show();
//   beep();
// (kiosk::ShowSafeModeWarning() in kiosk/Kiosk.h does exactly that). The first access
// builds it, already shown; an opening while it is up reuses it.

#include "framework/Window.h"

class CautionIcon;
class QLabel;
class QPushButton;

class AvvisoSafeMode : public Window {
  Q_OBJECT
 public:
  explicit AvvisoSafeMode(QWidget* parent = nullptr);
  ~AvvisoSafeMode() override;

  CautionIcon* Canvas1 = nullptr;
  QLabel* StaticText1 = nullptr;
  QPushButton* PushButton1 = nullptr;  // "OK"

  void PushButton1_Action();

 protected:
  void Event_Open() override;
  void keyPressEvent(QKeyEvent* event) override;
};
