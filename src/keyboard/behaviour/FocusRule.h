#pragma once
// Who gets the keys the keyboard posts (see FocusRule.cpp).

class Finestra1;

class FocusRule {
 public:
  explicit FocusRule(Finestra1& window);

  // The one rule for the focus: the keyboard window takes the focus exactly while its
  // notes area shows and no dialog of ours that takes typing is open; such a dialog gets
  // the focus while it is open; when neither holds, the focus goes back to the other
  // program's window that had it. Runs by itself whenever the notes area, the keyboard
  // or such a dialog shows or hides, once followFocus() has run.
  void UpdateFocus();
  // Starts running the rule by itself (once).
  void followFocus();

 private:
  class Watcher;
  Finestra1& w_;
  bool takesFocus_ = false;
  Watcher* focusWatcher_ = nullptr;  // a child of the window, which deletes it
};
