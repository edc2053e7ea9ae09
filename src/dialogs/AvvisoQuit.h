#pragma once
// The two quit confirmations, "Are you sure you want to quit Orvanta?": AvvisoQuit when
// the program is quitting, AvvisoCancelClose when the keyboard's close box is set to
// quit. "Quit" stores the "Do not ask me again" box in the window's own setting and
// confirms the quit to the keyboard's program; "Cancel" takes the confirmation back. Each
// showing is a fresh window that beeps once when it opens; the caller reads the program's
// quitConfirmed() after the modal wait.

#include <QDialog>
#include <QString>

class QCheckBox;
class QPushButton;
class Finestra1;

class QuitWarning : public QDialog {
  Q_OBJECT
 public:
  QPushButton* PushButton1 = nullptr;  // "Quit"
  QPushButton* PushButton2 = nullptr;  // "Cancel"
  QCheckBox* CheckBox1 = nullptr;      // "Do not ask me again"

  void PushButton1_Action();
  virtual void PushButton2_Action();

  // Escape and a close from the window system answer "Cancel".
  void reject() override;

 protected:
  // `setting` is the setting of `keyboard` that "Quit" writes.
  QuitWarning(Finestra1& keyboard, bool& setting, const char* name);
  void showEvent(QShowEvent* event) override;

  Finestra1& keyboard_;

 private:
  bool& setting_;
  bool beeped_ = false;
};

class AvvisoQuit : public QuitWarning {
  Q_OBJECT
 public:
  explicit AvvisoQuit(Finestra1& keyboard);
  // Besides answering, brings the mini window back when neither it nor the keyboard is
  // on screen, so that the program is not left without a window.
  void PushButton2_Action() override;
};

class AvvisoCancelClose : public QuitWarning {
  Q_OBJECT
 public:
  explicit AvvisoCancelClose(Finestra1& keyboard);
};
