#pragma once
// Modal waits. The keyboard must stay clickable while a dialog waits, so dialogs
// are window-modal with a local event loop, never application-modal. While any
// ModalGuard lives, the modal-guarded timers (key input) skip their ticks.
//
// Dismissing on shutdown. A termination signal or the session's end must end the
// program within a second, whatever dialog waits. So every modal wait goes through
// runWindowModal, which keeps the dialogs that wait in one list; a window that waits
// another way (a modeless dialog, a window of its own) registers itself with a
// ShutdownAnswer for its lifetime. dismissOpenDialogs() gives each registered dialog
// its safe answer, innermost first: the one given at registration, else reject()
// (the answer of Escape and the close box: Cancel, No, keep the notes). From then on
// runWindowModal shows nothing: it gives the dialog its safe answer at once and returns
// that result, so the code on the way out never waits for anybody.

#include <functional>

class QDialog;
class QWidget;

class ModalGuard {
 public:
  ModalGuard();
  ~ModalGuard();
  ModalGuard(const ModalGuard&) = delete;
  ModalGuard& operator=(const ModalGuard&) = delete;

  // True while at least one guard lives.
  static bool active();
};

// What a dialog does when the program must end without asking: dismiss it (hide or
// close it, record its answer). Empty: the dialog's reject().
using SafeAnswer = std::function<void()>;

// Opens the dialog window-modal under a ModalGuard and waits for it with a local
// event loop; returns the dialog's result code. Over a keyboard window (one that
// never takes the focus) the dialog blocks nothing, so the keyboard stays usable;
// without a parent it is modeless too. `safeAnswer` dismisses it on shutdown.
int runWindowModal(QDialog& dialog, SafeAnswer safeAnswer = {});

// Registers a window that waits outside runWindowModal (a modeless dialog, a window of
// its own), for the registration's lifetime. An empty answer closes the window
// (reject() for a dialog).
class ShutdownAnswer {
 public:
  struct Entry;
  ShutdownAnswer(QWidget& window, SafeAnswer answer = {});
  ~ShutdownAnswer();
  ShutdownAnswer(const ShutdownAnswer&) = delete;
  ShutdownAnswer& operator=(const ShutdownAnswer&) = delete;

 private:
  friend int runWindowModal(QDialog& dialog, SafeAnswer safeAnswer);
  Entry* entry_;
};

// Gives every registered dialog its safe answer and ends every modal wait; from then on
// no dialog is shown. Safe to call more than once: each window takes its answer once.
void dismissOpenDialogs();
// True once dismissOpenDialogs() has run: the program is on its way out.
bool dialogsDismissed();
// For tests: dialogs are shown again.
void resetDialogDismissal();

// The system's alert sound.
void beep();
