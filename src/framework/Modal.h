#pragma once
// Modal waits. The keyboard must stay clickable while a dialog waits, so dialogs
// are window-modal with a local event loop, never application-modal. While any
// ModalGuard lives, the modal-guarded timers (key input) skip their ticks.

class QDialog;

class ModalGuard {
 public:
  ModalGuard();
  ~ModalGuard();
  ModalGuard(const ModalGuard&) = delete;
  ModalGuard& operator=(const ModalGuard&) = delete;

  // True while at least one guard lives.
  static bool active();
};

// Opens the dialog window-modal under a ModalGuard and waits for it with a local
// event loop; returns the dialog's result code. Over a keyboard window (one that
// never takes the focus) the dialog blocks nothing, so the keyboard stays usable;
// without a parent it is modeless too.
int runWindowModal(QDialog& dialog);

// The system's alert sound.
void beep();
