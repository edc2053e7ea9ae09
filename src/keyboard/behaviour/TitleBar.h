#pragma once
// The keyboard window's title-strip events: the toolbar button, collapsing and expanding,
// the zoom box's width switch, and the double click that rolls the window up to its
// strip and down again.

class Finestra1;

class TitleBarBehaviour {
 public:
  explicit TitleBarBehaviour(Finestra1& window);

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
  Finestra1& w_;
  bool finestraCOLLASSATA_ = false;
};
