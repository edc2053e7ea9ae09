#pragma once
// The zoom warning, shown once after the keyboard's Zoom key has been enabled: the key
// relies on the desktop's screen magnifier, which the user has to turn on in the
// desktop's settings. "Open" starts the desktop's accessibility settings (a beep when
// the desktop has no settings program to start), "Later" only closes; either answer
// switches the warning off for good (the keyboard's settings.AvvisoZoomDisattivato,
// written as "acceso" in the preferences file). The window beeps once when it first
// shows; a close from the window manager answers "Later"; neither Return nor Escape
// answers. Ending the program while it waits closes it unanswered.

#include <QDialog>

class QLabel;
class QPushButton;
class Finestra1;

class AvvisoZoom : public QDialog {
  Q_OBJECT
 public:
  explicit AvvisoZoom(Finestra1& keyboard, QWidget* parent = nullptr);

  QLabel* StaticText1 = nullptr;       // the message
  QPushButton* PushButton1 = nullptr;  // "Open"
  QPushButton* PushButton2 = nullptr;  // "Later"

  void PushButton1_Action();
  void PushButton2_Action();

  // A close from the window manager answers "Later".
  void reject() override;

 protected:
  // Neither Return nor Escape answers.
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  Finestra1& keyboard_;
  bool beeped_ = false;
};

// True when the Preferences window's OK must show the zoom warning: the "Enable Zoom
// Button" box is ticked and the warning has not been answered yet.
bool ShouldShowZoomWarning(const Finestra1& keyboard, bool zoomButtonEnabled);

// Shows the zoom warning and waits for its answer, window-modal over `parent` (or
// modeless with a local event loop without one), so the keyboard stays usable. Returns
// once the warning has closed, after "Open" has started the desktop's settings. Goes
// through keyboard.quitFlow().ShowModal when a test has put its own modal wait there.
void ShowZoomWarning(Finestra1& keyboard, QWidget* parent = nullptr);
