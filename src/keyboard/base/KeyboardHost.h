#pragma once
// What the keyboard asks of the program it runs in: the menu bar whose check marks it
// reads and sets, the quit and its questions, messages to the user and the tray item.
// The application builds the keyboard window with one of these and connects the window's
// requests before the window opens; the parts of the keyboard that need it are handed it.

#include <QString>

class MenuBar;

class KeyboardHost {
 public:
  // The program's menu bar: the notes and kiosk check marks the keyboard reads and sets.
  virtual MenuBar& menuBar() const = 0;

  // The one way out of the program (menus, close box, signals): closes the keyboard as
  // the program quitting. False when the quit was cancelled.
  virtual bool quit() = 0;
  // The same quit, once the event loop turns (asked while a close is still being decided);
  // it does not run when the program has gone first.
  virtual void quitSoon() = 0;
  // True while a quit asked by the system (a termination signal, the session's end)
  // runs: no question is asked then.
  virtual bool quitBySystem() const = 0;
  // Whether the user has confirmed quitting, in a quit confirmation or by a path that
  // counts as one.
  virtual bool quitConfirmed() const = 0;
  virtual void setQuitConfirmed(bool confirmed) = 0;
  // Shows the quit confirmation (the close box's when `closeBox`) through the keyboard's
  // modal wait; the answer is quitConfirmed() afterwards.
  virtual void confirmQuit(bool closeBox) = 0;
  // Asks whether to save the changed notes, through the keyboard's modal wait; returns
  // the button pressed ("Registra", "NonRegistrare", "Annulla"; empty when the prompt was
  // closed without an answer). The prompt stays open, hidden, until closeSavePrompt().
  virtual QString askToSaveNotes() = 0;
  virtual void closeSavePrompt() = 0;

  // Tells the user something without waiting for an answer (a message window with OK).
  virtual void inform(const QString& text) = 0;

  // The tray item's menu, disabled while a window of ours waits for the user; nothing
  // happens while there is no tray item.
  virtual void setTrayMenuEnabled(bool enabled) = 0;
  // Builds the tray item and its menu afresh (when the settings want one), and takes
  // down the one shown.
  virtual void createTrayItem() = 0;
  virtual void removeTrayItem() = 0;

 protected:
  ~KeyboardHost() = default;
};
