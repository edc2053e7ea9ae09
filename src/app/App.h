#pragma once
// The application object: the program-wide state (the quit confirmation, the menu bar, the
// tray item, the messages shown), the application's open and close events, the quit path
// and its signals, and the building of the keyboard window, whose host it is: it builds
// each keyboard window for itself and connects the window's requests to the subsystems
// before the window opens.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

#include "keyboard/base/KeyboardHost.h"
#include "platform/Platform.h"

class Finestra1;
class MenuBar;
class QSocketNotifier;
class QWidget;

class app : public QObject, public KeyboardHost {
  Q_OBJECT
 public:
  app();
  ~app() override;
  app(const app&) = delete;
  app& operator=(const app&) = delete;

  // The user has confirmed quitting in a quit confirmation.
  bool Chiudi = false;
  // The status-bar item; null while there is none.
  std::unique_ptr<platform::StatusItem> MenuTastiera;

  // What the keyboard asks of the program (keyboard/base/KeyboardHost.h).
  MenuBar& menuBar() const override { return *menuBar_; }
  bool quit() override { return requestQuit(); }
  void quitSoon() override;
  bool quitConfirmed() const override { return Chiudi; }
  void setQuitConfirmed(bool confirmed) override { Chiudi = confirmed; }
  void confirmQuit(bool closeBox) override;
  QString askToSaveNotes() override;
  void closeSavePrompt() override;
  void inform(const QString& text) override;
  void setTrayMenuEnabled(bool enabled) override;
  void createTrayItem() override { CreaStatusitemOA(); }
  void removeTrayItem() override;

  // Start-up after construction: creates the menu bar, registers this object as the one
  // that App() returns, binds the menu handlers, has every keyboard window built for
  // this program, and routes SIGTERM, SIGINT and SIGHUP and the session's end to
  // beginSystemQuit().
  void start();

  // The application's open event: fills the Font submenu, sets the default check marks,
  // opens the keyboard window, shows it unless it starts in the mini window, and creates
  // the status-bar item when it is wanted.
  void Event_Open();
  // Whether the open event has run to its end. Its last part (the font list, the status
  // item) runs once the keyboard window is on screen.
  bool openFinished() const { return openFinished_; }
  // The application's close event: removes the status-bar item, if any, and waits 0.2 s.
  void Event_Close();

  // Builds the status-bar item and its menu (menus/StatusItem.h).
  void CreaStatusitemOA();

  // The one way out of the program (menus, close box, signals): closes the keyboard window
  // as the application quitting; when its close handler lets it close, the event loop ends.
  // False when the quit was cancelled. `bySystem`: asked by the system (a termination
  // signal, the session's end), not by the user; no question is asked then.
  bool requestQuit(bool bySystem = false);
  // True while a quit asked by the system runs.
  bool quitBySystem() const override { return systemQuit_ || shutdown_; }

  // The system wants the program to end (a termination signal, the session's end): open
  // dialogs get their safe answer at once, and the quit asked by the system follows as
  // soon as their waits have unwound. Whatever happens, the program ends within a second,
  // with the preferences written and changed notes kept.
  void beginSystemQuit();
  // From now on a quit asked by the system that gets stuck even past its last resort ends
  // the process by itself (for the program's own process, not for a test's).
  void endProcessOnStuckQuit() { watchdog_ = true; }

  // A later start asked for the keyboard: it comes back from the mini window, or to the
  // front where it is. False when there is no keyboard to show (not yet open, or on the
  // way out).
  bool showKeyboard();

  // Another keyboard serves the session now (a later start found this one stopped or
  // hung): this one ends at once, asking nothing and writing no settings, which are the
  // serving keyboard's to write; changed notes are kept as on a termination signal.
  void giveWay();

  // After the event loop: closes and destroys the keyboard window, so that nothing of it
  // outlives the QApplication.
  void teardown();

 private:
  // Closes the messages of inform() that are still open.
  void closeMessages();
  // Connects the keyboard window's requests to the dashboard, labels, preferences, kiosk
  // and menus code.
  void connectKeyboard(Finestra1& keyboard);

  void onSignal();
  void continueSystemQuit();
  void forceQuit();
  void endGivenWay();
  // The rest of the open event, which the keyboard window does not need to come up: the
  // font list and the status item.
  void finishOpen();

  std::unique_ptr<MenuBar> menuBar_;
  // The messages of inform() still open; closed with the program.
  QList<QPointer<QWidget>> messages_;
  std::unique_ptr<QSocketNotifier> signalNotifier_;
  bool quitting_ = false;
  bool systemQuit_ = false;
  bool shutdown_ = false;
  bool openFinished_ = false;
  bool gaveWay_ = false;
  bool watchdog_ = false;
};

// The application object, once start() has run: for main() and the test programs, never
// for the code below the application.
app& App();
