#pragma once
// The program-wide state that the keyboard and the subsystems share with the application
// object (quit flag, labels folders, status-bar item, kiosk password), its menu bar and its
// one quit path. The application object (app/App.h) is the one Program; it registers
// itself at start, and App() returns it from then on.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "keyboard/base/KeyboardHost.h"
#include "platform/Platform.h"

class Finestra1;
class MenuBar;
class QWidget;

class Program : public QObject, public KeyboardHost {
  Q_OBJECT
 public:
  Program();
  ~Program() override;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The user has confirmed quitting in a quit confirmation.
  bool Chiudi = false;
  // The status-bar item; null while there is none.
  std::unique_ptr<platform::StatusItem> MenuTastiera;

  MenuBar& menuBar() const override { return *menuBar_; }

  bool quit() override { return requestQuit(); }
  bool quitConfirmed() const override { return Chiudi; }
  void setQuitConfirmed(bool confirmed) override { Chiudi = confirmed; }
  void confirmQuit(bool closeBox) override;
  QString askToSaveNotes() override;
  void closeSavePrompt() override;
  void setTrayMenuEnabled(bool enabled) override;
  void createTrayItem() override { CreaStatusitemOA(); }
  void removeTrayItem() override;

  // The keyboard's questions on its way out, set by the application at start; each shows
  // its dialog through the keyboard's modal wait. The quit confirmation (the close box's
  // when `closeBox`) leaves its answer in Chiudi. The save prompt returns the button
  // pressed ("Registra", "NonRegistrare", "Annulla"; empty when it was closed without an
  // answer) and stays open, hidden, until closeSavePrompt() closes it.
  std::function<void(Finestra1& keyboard, bool closeBox)> confirmQuitHook;
  std::function<QString(Finestra1& keyboard)> askToSaveNotesHook;
  std::function<void()> closeSavePromptHook;

  // Builds the status-bar item and its menu.
  virtual void CreaStatusitemOA() = 0;

  // The one way out of the program (menus, close box, signals): closes the keyboard window
  // as the application quitting; when its close handler lets it close, the event loop ends.
  // Returns false when the quit was cancelled, or when no program is registered.
  static bool Quit();
  // `bySystem`: asked by the system (a termination signal, the session's end), not by
  // the user; the quit confirmation is then not shown (see quitBySystem()).
  virtual bool requestQuit(bool bySystem = false) = 0;
  // True while a quit asked by the system runs.
  bool quitBySystem() const override = 0;

  // Tells the user something without waiting for an answer (a message window with OK).
  void inform(const QString& text) override;

 protected:
  // Makes this the program that App() returns.
  void registerAsCurrent();
  // Closes the messages of inform() that are still open.
  void closeMessages();

  std::unique_ptr<MenuBar> menuBar_;

 private:
  // The messages of inform() still open; closed with the program.
  QList<QPointer<QWidget>> messages_;
};

// The application object; valid once the application has registered itself at start.
Program& App();
