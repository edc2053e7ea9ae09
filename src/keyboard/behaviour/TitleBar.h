#pragma once
// The keyboard window's title-strip events: the toolbar button, collapsing and expanding,
// the zoom box's width switch, and the double click that rolls the window up to its
// strip and down again.

class KeyLayout;
class KeySounds;
class KeyboardControls;
class KeyboardHost;
class MiniWindowLink;
class TransparencyFade;
class Window;
struct Settings;

class TitleBarBehaviour {
 public:
  // `keyboard` is the window whose strip it is; its self-minimising and fade timers are
  // among `controls`, `layout` lays its keys out.
  TitleBarBehaviour(Window& keyboard, KeyboardControls& controls, Settings& settings,
                    KeyboardHost& host, KeySounds& sounds, KeyLayout& layout,
                    TransparencyFade& fade, MiniWindowLink& link);

  // The title-bar events; a true result means the event is handled and the window's own
  // handling of it is skipped.
  bool ToolbarButtonClicked();
  bool Collapsed();
  bool Expanded();
  // The zoom box switches the width between a narrow and a wide keyboard.
  bool ZoomClicked();
  // A release on the strip, x and y global screen pixels.
  bool StripMouseUp(float x, float y, int clickcount);

  // Rolls the window up to its title strip and down again.
  void RollUpWindow();
  void RollDownWindow();

  // True while the window is rolled up to its title strip.
  bool FinestraCOLLASSATA() const { return finestraCOLLASSATA_; }
  void setFinestraCOLLASSATA(bool on) { finestraCOLLASSATA_ = on; }

 private:
  Window& w_;
  KeyboardControls& controls_;
  Settings& settings_;
  KeyboardHost& host_;
  KeySounds& sounds_;
  KeyLayout& layout_;
  TransparencyFade& fade_;
  MiniWindowLink& link_;
  bool finestraCOLLASSATA_ = false;
};
