#pragma once
// Who gets the keys the keyboard posts (see FocusRule.cpp).

class KeyboardControls;
class Window;

class FocusRule {
 public:
  // `keyboard` is the window whose notes area (CampoTesto of `controls`) takes the keys.
  FocusRule(Window& keyboard, const KeyboardControls& controls);

  // The one rule for the focus: the keyboard window takes the focus exactly while its
  // notes area shows and no window of ours that takes typing is open; such a window gets
  // the focus while it is open (of several, the one the user is in: the active or last
  // shown that no modal window of ours covers; a covered one once it is uncovered again);
  // when neither holds, the focus goes back to the other program's window that had it.
  // Runs by itself whenever the notes area, the keyboard or a window of ours shows or
  // hides, once followFocus() has run.
  void UpdateFocus();
  // Starts running the rule by itself (once).
  void followFocus();

 private:
  class Watcher;
  Window& w_;
  const KeyboardControls& controls_;
  bool takesFocus_ = false;
  Watcher* focusWatcher_ = nullptr;  // a child of the window, which deletes it
};
