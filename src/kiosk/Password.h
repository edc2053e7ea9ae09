#pragma once
// The Password window: sets the kiosk password (two masked fields, typed twice) while
// kiosk mode is off, and asks for it once to leave kiosk mode while it is on. Its OK
// tells the two cases apart by the kiosk state at the moment of the press, whatever form
// the window shows.
//
// Reached through SingleInstance<Password>: the first access builds the window, shows it,
// takes the focus into the first field (the keyboard's own keys then type into it) and
// beeps; later accesses return the same window until it closes.
//
// The Preferences window's OK asks for a first kiosk password with the window as built:
//   kiosk::PassPref() = true;
//   SingleInstance<Password>::get().Show();
// An accepted password is then stored and kiosk mode is not entered. The kiosk menu and
// the status-bar menu prepare one of the two forms first (PrepareActivation,
// PrepareDeactivation). Every close empties both fields and clears kiosk::PassPref().

#include <QString>
#include <functional>

#include "framework/Window.h"

class QLabel;
class QLineEdit;
class QPushButton;

class Password : public Window {
  Q_OBJECT
 public:
  explicit Password(QWidget* parent = nullptr);
  ~Password() override;

  QLabel* StaticText1 = nullptr;       // "Insert password:"
  QLineEdit* EditField1 = nullptr;     // masked
  QPushButton* PushButton1 = nullptr;  // "OK", pressed by Return
  QPushButton* PushButton2 = nullptr;  // "Cancel"
  QLabel* StaticText2 = nullptr;       // "Repeat password:"
  QLineEdit* EditField2 = nullptr;     // masked

  // The two forms the openers prepare before they show the window: both fields empty,
  // the second row shown, 133 px, "Enable Kiosk Mode"; or the first field empty, the
  // second row hidden, 97 px, "Disable Kiosk Mode".
  void PrepareActivation();
  void PrepareDeactivation();

  void EditField1_TextChange();
  void PushButton1_Action();  // OK
  void PushButton2_Action();  // Cancel

  // The alert sound and the refusal's message box ("This password is wrong.", waited
  // for window-modally). Tests put their own in place of both.
  std::function<void()> Beep;
  std::function<void(QWidget* parent, const QString& message)> ErrorMessage;

 protected:
  void Event_Open() override;
  void Event_Close() override;
  void Event_Resized() override;
  // A close asked by the window system answers Cancel.
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void soundAlert();
  void refuseWith(const QString& message);
  void bringToFront();
};
