#pragma once
// The keyboard window's close handling: every close request and every quit passes here
// (see CloseAndQuit.cpp).

#include <QString>

#include <functional>

class KeyboardHost;
class MiniWindowLink;
class NotesDocument;
class QDialog;
class Window;
struct Settings;

// What only the keyboard window does on the way out.
class QuitSteps {
 public:
  // An open dashboard closes first (its position goes into the settings before they
  // are written) and a pending opening stops, so the keyboard is back.
  virtual void CloseDashboardForQuit() = 0;
  // Writes the preferences file from the current state; false when the write failed,
  // with the reason in `error`.
  virtual bool RegistraPref(QString* error) = 0;

 protected:
  ~QuitSteps() = default;
};

class QuitFlow {
 public:
  // `keyboard` is the window that closes, `host` the program that asks the questions and
  // quits, `link` the keyboard's link with the mini window.
  QuitFlow(Window& keyboard, const Settings& settings, KeyboardHost& host, NotesDocument& notes,
           MiniWindowLink& link, QuitSteps& steps);

  // The window's Event_CancelClose: true cancels the close.
  bool CancelClose(bool appQuitting);
  // Connects the title strip's close box to the close handler (once).
  void ConnectCloseBox();
  // The quit's write of the preferences: a failure is told on screen (which file, why)
  // with the choice to retry or to quit anyway; a quit asked by the system asks nothing.
  void SavePrefsOnQuit();
  // The modal wait of the save prompt and the quit confirmations: ShowModal when set,
  // the framework's runWindowModal otherwise. Returns the dialog's result.
  int showModal(QDialog& dialog);

  // The modal wait of the save prompt and the quit confirmations (the framework's
  // runWindowModal when empty), and the application's quit request (a queued quit of
  // the host when empty). Tests put their own in place of both.
  std::function<int(QDialog& dialog)> ShowModal;
  // The failed-write question of the quit: returns true to retry. Tests put their own in
  // its place.
  std::function<bool(const QString& message)> AskRetry;
  std::function<void()> QuitRequest;

 private:
  // The close box's and the quit's question paths.
  bool CloseFromBox();
  bool CloseForQuit();
  // The save prompt's outcome: the notes thrown away, saved, or kept for another try.
  enum class Saving { Discarded, Saved, Kept };
  Saving AskToSave();
  void requestAppQuit();

  Window& w_;
  const Settings& settings_;
  KeyboardHost& host_;
  NotesDocument& notes_;
  MiniWindowLink& link_;
  QuitSteps& steps_;
};
