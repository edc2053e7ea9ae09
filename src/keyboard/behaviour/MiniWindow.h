#pragma once
// Hiding the keyboard into the mini window and reopening it: on demand with the toolbar
// key, by itself after the pointer stayed away (self-minimising), and after the pointer
// rested on the mini window (self-maximising).

class KeyboardControls;
class KeySounds;
class Window;
struct Settings;

// The mini window, as the keyboard's behaviour reaches it; the keyboard window gives it.
class MiniWindowAccess {
 public:
  // The mini window, built (and opened) when there is none.
  virtual Window& miniWindow() = 0;
  // The mini window, or nullptr while there is none; never builds it.
  virtual Window* existingMiniWindow() const = 0;

 protected:
  ~MiniWindowAccess() = default;
};

class MiniWindowLink {
 public:
  // `keyboard` is the window that steps aside; its self-minimising and fade timers are
  // among `controls`.
  MiniWindowLink(Window& keyboard, KeyboardControls& controls, const Settings& settings,
                 KeySounds& sounds, MiniWindowAccess& mini);

  // The toolbar's mini-window key.
  void HideIntoMini();
  // The self-minimising and self-maximising timers' ticks.
  void HideByItself();
  void ReopenByItself();
  // The closing zoom towards the mini window; it only plays the effect, the callers
  // hide and show the windows.
  void EffettoZoomChiusura();
  // The quit paths' fade-out.
  void NascondiSfumando();
  // The close box set to "Hide": the keyboard steps aside into the mini window.
  void HideIntoMiniWindow();

  // True while the keyboard is hidden into the mini window.
  bool FinestraMINI() const { return finestraMINI_; }
  void setFinestraMINI(bool on) { finestraMINI_ = on; }
  // True while one of the keyboard and mini windows is being moved to follow the other,
  // so that the follower does not move the leader back.
  bool FollowingWindow() const { return followingWindow_; }
  void setFollowingWindow(bool on) { followingWindow_ = on; }

 private:
  Window& w_;
  KeyboardControls& controls_;
  const Settings& settings_;
  KeySounds& sounds_;
  MiniWindowAccess& mini_;
  bool finestraMINI_ = false;
  bool followingWindow_ = false;
};
