// The long-press aid: while the mouse button is held down outside the keyboard and the
// pointer stays still for the hold time, a secondary click is posted at the pointer, so
// that the context menu of whatever lies there opens. TimerMenu1 watches for the button
// going down; TimerMenu2 times the hold in ticks and hands back to TimerMenu1.

#include "keyboard/behaviour/LongPress.h"

#include "framework/Timer.h"
#include "keyboard/base/KeyboardControls.h"
#include "keyboard/settings/Settings.h"
#include "platform/Platform.h"

namespace {

platform::SystemInfo& system() { return platform::Platform::instance().system(); }

}  // namespace

LongPressAid::LongPressAid(KeyboardControls& controls, const Settings& settings)
    : controls_(controls), settings_(settings) {}

void LongPressAid::WatchTick() {
  if (!system().pointerButtonDown()) return;
  if (settings_.MenuContestualiSoloFinder) {
    // Only over the file manager: the program of the focused window decides.
    appAttiva_ = system().frontProcessName();
    if (appAttiva_.compare(fileManagerName_, Qt::CaseInsensitive) != 0) return;
  }
  const QPoint anchor = system().pointerPosition();
  mousex_ = anchor.x();
  mousey_ = anchor.y();
  controls_.TimerMenu2->setMode(2);
  controls_.TimerMenu1->setMode(0);
}

void LongPressAid::HoldTick() {
  if (!system().pointerButtonDown()) {
    // The hold ended: back to watching.
    cursoreTroppoMosso_ = false;
    contatore_ = 0;
    controls_.TimerMenu2->setMode(0);
    controls_.TimerMenu1->setMode(2);
    return;
  }
  if (cursoreTroppoMosso_) return;  // wait for the release

  // The pointer may move up to the tolerance in x and in y; the box's edges are inside.
  const QPoint at = system().pointerPosition();
  if (at.x() > mousex_ + settings_.TolleranzaMenu || at.x() < mousex_ - settings_.TolleranzaMenu ||
      at.y() > mousey_ + settings_.TolleranzaMenu || at.y() < mousey_ - settings_.TolleranzaMenu) {
    contatore_ = 0;
    cursoreTroppoMosso_ = true;
    return;
  }
  ++contatore_;
  if (contatore_ == settings_.TempoMenuContestuali) {
    AttivaMenuContestuale();
    controls_.TimerMenu2->setMode(0);
    controls_.TimerMenu1->setMode(2);
    contatore_ = 0;
  }
}

void LongPressAid::AttivaMenuContestuale() {
  // At the pointer as it is now, which may lie up to the tolerance from the anchor.
  const QPoint at = system().pointerPosition();
  platform::KeyPoster& keys = platform::Platform::instance().keys();
  keys.mouseClick(at, true, false, true);
  keys.mouseClick(at, true, false, false);
}
