// The long-press aid: while the mouse button is held down outside the keyboard and the
// pointer stays still for the hold time, a secondary click is posted at the pointer, so
// that the context menu of whatever lies there opens. TimerMenu1 watches for the button
// going down; TimerMenu2 times the hold in ticks and hands back to TimerMenu1.

#include "framework/Timer.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/window/Finestra1.h"
#include "platform/Platform.h"

namespace {

platform::SystemInfo& system() { return platform::Platform::instance().system(); }

}  // namespace

void Finestra1::TimerMenu1_Action() {
  if (!system().pointerButtonDown()) return;
  if (behaviour::on(MenuContestualiSoloFinder)) {
    // Only over the file manager: the program of the focused window decides.
    AppAttiva = system().frontProcessName();
    if (AppAttiva.compare(NomeFileManager, Qt::CaseInsensitive) != 0) return;
  }
  const QPoint anchor = system().pointerPosition();
  mousex = anchor.x();
  mousey = anchor.y();
  TimerMenu2->setMode(2);
  TimerMenu1->setMode(0);
}

void Finestra1::TimerMenu2_Action() {
  if (!system().pointerButtonDown()) {
    // The hold ended: back to watching.
    CursoreTroppoMosso = false;
    contatore = 0;
    TimerMenu2->setMode(0);
    TimerMenu1->setMode(2);
    return;
  }
  if (CursoreTroppoMosso) return;  // wait for the release

  // The pointer may move up to the tolerance in x and in y; the box's edges are inside.
  const QPoint at = system().pointerPosition();
  if (at.x() > mousex + TolleranzaMenu || at.x() < mousex - TolleranzaMenu ||
      at.y() > mousey + TolleranzaMenu || at.y() < mousey - TolleranzaMenu) {
    contatore = 0;
    CursoreTroppoMosso = true;
    return;
  }
  ++contatore;
  if (contatore == TempoMenuContestuali) {
    AttivaMenuContestuale();
    TimerMenu2->setMode(0);
    TimerMenu1->setMode(2);
    contatore = 0;
  }
}

void Finestra1::AttivaMenuContestuale() {
  // At the pointer as it is now, which may lie up to the tolerance from the anchor.
  const QPoint at = system().pointerPosition();
  platform::KeyPoster& keys = platform::Platform::instance().keys();
  keys.mouseClick(at, true, false, true);
  keys.mouseClick(at, true, false, false);
}
