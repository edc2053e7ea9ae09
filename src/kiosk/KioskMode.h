#pragma once
// Entering and leaving kiosk mode on the keyboard window, and the kiosk password file.
// The keyboard window asks for entering and for the password file
// (Finestra1::AttivaKioskMode, ApriPasswordKioskMode); the application connects those
// requests to the code here. The Password window leaves kiosk mode here directly.

#include <QObject>
#include <QString>

#include <functional>

class Finestra1;
class QWidget;
class TitleStrip;

namespace kiosk {

// The kiosk password file: read once at a kiosk start, written for each new password.
void ApriPasswordKioskMode();
bool RegistraPasswordKioskMode();
// The stored form of a new password; whether a typed password matches the stored one
// (a clear-text file that matches is rewritten in the stored form at once).
QString ImprontaPasswordKioskMode(const QString& password);
bool VerificaPasswordKioskMode(const QString& password);

// The keyboard's kiosk password and password-window state (KioskLock's members).
QString& PasswordSafeMode();
bool& PassPref();

}  // namespace kiosk

// Kiosk mode on one keyboard window; a child of the window, built with it.
class KioskLock : public QObject {
  Q_OBJECT
 public:
  // Gives a title strip that the window gets anew the keyboard menu's button.
  using MenuButtonConnector = std::function<void(TitleStrip& strip, QWidget& window)>;

  KioskLock(Finestra1& keyboard, MenuButtonConnector connectMenuButton);

  // The kiosk mode of that keyboard window.
  static KioskLock& of(Finestra1& keyboard);

  // Entering kiosk mode: locks what the ticked Kiosk Mode options name. A start-up with
  // no usable kiosk password does not lock and tells the user instead.
  void AttivaKioskMode();
  // Leaving kiosk mode: lifts every lock that any option can set.
  void DisattivaKioskMode();

  // Tells the user that a kiosk start found no kiosk password; tests put their own in
  // its place.
  std::function<void(QWidget* parent, const QString& message)> KioskWithoutPassword;

  // The kiosk password in the form its file keeps (see ImprontaPasswordKioskMode); empty
  // while none is set. Read from the file at a kiosk start, set by the password window.
  QString PasswordSafeMode;
  // True while the password window was opened by the Preferences window's OK.
  bool PassPref = false;

 private:
  Finestra1& k_;
  MenuButtonConnector connectMenuButton_;
};
