#pragma once
// The application object: program-wide state that is not a setting of the keyboard
// window (quit flag, labels folders, status-bar item, kiosk password), the menu bar,
// the application's open and close events and the one quit path.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "platform/Platform.h"

class Finestra1;
class MenuBar;
class QAction;
class QSocketNotifier;
class QWidget;

class app : public QObject {
  Q_OBJECT
 public:
  app();
  ~app() override;
  app(const app&) = delete;
  app& operator=(const app&) = delete;

  // Start-up after construction: creates the menu bar, registers this object as the one
  // that App() returns, binds the menu handlers, and routes SIGTERM, SIGINT and SIGHUP
  // and the session's end to beginSystemQuit().
  void start();

  // The user has confirmed quitting in a quit confirmation.
  bool Chiudi = false;
  // Root of the labels store ("Gruppi" in the preferences folder); empty until the keyboard
  // window's open sequence sets it.
  QString CartellaGruppi;
  // Folder of the current label group; empty until a group is chosen.
  QString CartellaEtichette;
  // The status-bar item; null while there is none.
  std::unique_ptr<platform::StatusItem> MenuTastiera;
  // "acceso" when the status-bar item is wanted.
  QString StatusItemOA;
  // The kiosk-mode password as the kiosk code keeps it; empty when none is set.
  QString PasswordSafeMode;
  // True while the password window was opened by the Preferences window's OK.
  bool PassPref = false;

  MenuBar& menuBar() const { return *menuBar_; }

  // The keyboard's questions on its way out, set by start(); each shows its dialog through
  // the keyboard's modal wait. The quit confirmation (the close box's when `closeBox`)
  // leaves its answer in Chiudi. The save prompt returns the button pressed ("Registra",
  // "NonRegistrare", "Annulla"; empty when it was closed without an answer) and stays
  // open, hidden, until closeSavePrompt() closes it.
  std::function<void(Finestra1& keyboard, bool closeBox)> confirmQuit;
  std::function<QString(Finestra1& keyboard)> askToSaveNotes;
  std::function<void()> closeSavePrompt;

  // The application's open event: fills the Font submenu, sets the default check marks,
  // opens the keyboard window, shows it unless it starts in the mini window, and creates
  // the status-bar item when it is wanted.
  void Event_Open();
  // Whether the open event has run to its end. Its last part (the font list, the status
  // item) runs once the keyboard window is on screen.
  bool openFinished() const { return openFinished_; }
  // The application's close event: removes the status-bar item, if any, and waits 0.2 s.
  void Event_Close();

  // Builds the status-bar item and its menu.
  void CreaStatusitemOA();

  // The one way out of the program (menus, close box, signals): closes the keyboard window
  // as the application quitting; when its close handler lets it close, the event loop ends.
  // Returns false when the quit was cancelled.
  static bool Quit();
  // `bySystem`: asked by the system (a termination signal, the session's end), not by
  // the user; the quit confirmation is then not shown (see quitBySystem()).
  bool requestQuit(bool bySystem = false);
  // True while a quit asked by the system runs.
  bool quitBySystem() const { return systemQuit_ || shutdown_; }

  // The system wants the program to end (a termination signal, the session's end): open
  // dialogs get their safe answer at once, and the quit asked by the system follows as
  // soon as their waits have unwound. Whatever happens, the program ends within a second,
  // with the preferences written and changed notes kept.
  void beginSystemQuit();

  // A later start asked for the keyboard: it comes back from the mini window, or to the
  // front where it is. False when there is no keyboard to show (not yet open, or on the
  // way out).
  bool showKeyboard();

  // Tells the user something without waiting for an answer (a message window with OK).
  void inform(const QString& text);

  // After the event loop: closes and destroys the keyboard window, so that nothing of it
  // outlives the QApplication.
  void teardown();

 private:
  void onSignal();
  void continueSystemQuit();
  void forceQuit();
  // The rest of the open event, which the keyboard window does not need to come up: the
  // font list and the status item.
  void finishOpen();

  // Entries of the status-bar menu; starts with one empty element.
  QList<QAction*> items{nullptr};
  std::unique_ptr<MenuBar> menuBar_;
  std::unique_ptr<QSocketNotifier> signalNotifier_;
  bool quitting_ = false;
  bool systemQuit_ = false;
  bool shutdown_ = false;
  bool openFinished_ = false;
  // The messages of inform() still open; closed with the program.
  QList<QPointer<QWidget>> messages_;
};

// The application object; valid once app::start() has run.
app& App();
