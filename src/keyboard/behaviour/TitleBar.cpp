// The keyboard window's title-strip events: the toolbar button, collapsing and expanding,
// the zoom box's width switch, and the double click that rolls the window up to its
// strip and down again.

#include "keyboard/behaviour/TitleBar.h"

#include <QTimer>

#include "framework/Geometry.h"
#include "framework/Menu.h"
#include "framework/Timer.h"
#include "framework/TitleStrip.h"
#include "framework/WindowKit.h"
#include "keyboard/base/MenuItems.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/behaviour/Fading.h"
#include "keyboard/behaviour/MiniWindow.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/KioskState.h"
#include "keyboard/window/Program.h"
#include "platform/Platform.h"

namespace {

bool notesOpen(const MenuBar& menu) {
  const MenuItem* notes = AppuntiAttiva(menu);
  return notes && notes->Checked();
}

// The strip's frame controls, switched off while the window is rolled up.
void setFrameControls(Finestra1& window, bool on) {
  window.setResizable(on);
  if (TitleStrip* strip = window.titleStrip()) strip->setHasCloseBox(on);
  windowkit::setHasCollapseBox(window, on);
}

}  // namespace

TitleBarBehaviour::TitleBarBehaviour(Finestra1& window) : w_(window) {}

bool TitleBarBehaviour::ToolbarButtonClicked() {
  if (finestraCOLLASSATA_)
    RollDownWindow();
  else
    w_.keyLayout().MostraNascondiToolbar();
  return false;
}

bool TitleBarBehaviour::Collapsed() {
  // Minimised, the keyboard would leave the screen with nothing to bring it back (there
  // may be no task bar): whoever asks (the collapse box, a pager, a key of the window
  // manager), it steps aside into the mini window instead, as its mini-window key does.
  // It stays where kiosk mode disables iconizing, and while the desktop is shown. The
  // window is not minimised either way.
  if (!kiosk::iconizingLocked(w_.host().menuBar()) &&
      !platform::Platform::instance().effects().showingDesktop()) {
    // Once the window system has the window back from its minimised state.
    QTimer::singleShot(0, &w_, [this] {
      if (w_.Visible() && !w_.miniLink().FinestraMINI()) w_.miniLink().HideIntoMini();
    });
  }
  return true;
}

bool TitleBarBehaviour::Expanded() {
  if (w_.settings.EffettoScomparsa) {
    w_.TimerAperturaKeyboard->setEnabled(true);
    w_.TimerChiusuraKeyboard->setEnabled(true);
  }
  return false;
}

bool TitleBarBehaviour::ZoomClicked() {
  // A keyboard the user may not resize (kiosk mode, rolled up) keeps its width whoever
  // asks, a window manager's maximise included.
  if (!w_.isResizable()) return true;
  const bool keypadOnly = w_.settings.style == KeyboardStyle::Keypad;
  const int pivot = keypadOnly ? 400 : 800;
  const int narrow = keypadOnly ? 200 : 600;
  const int wide = keypadOnly ? 600 : 1200;
  // The resize that follows lays the keys out and trims the width to the style.
  if (w_.Width() > pivot)
    w_.setWidth(narrow);
  else if (w_.Width() < pivot)
    w_.setWidth(wide);
  return true;
}

bool TitleBarBehaviour::StripMouseUp(float x, float y, int clickcount) {
  // A double click on the title strip, which lies 16 px above Top; the edges do not count.
  if (w_.settings.FinestraCollassabile && clickcount == 2 && w_.Left() < x &&
      x < w_.Left() + w_.Width() && w_.Top() - 16 < y && y < w_.Top()) {
    if (finestraCOLLASSATA_)
      RollDownWindow();
    else
      RollUpWindow();
  }
  return false;
}

void TitleBarBehaviour::RollUpWindow() {
  // Marked first, so that the resize below does not lay the keys out.
  finestraCOLLASSATA_ = true;
  setFrameControls(w_, false);
  if (notesOpen(w_.host().menuBar())) w_.settings.AltezzaFinAppunti = w_.Height();
  w_.setHeight(0);
  if (w_.settings.TrasparenzaAttiva || w_.settings.EffettoScomparsa) {
    w_.TimerTraspOFF->setMode(0);
    w_.TimerChiusuraKeyboard->setMode(0);
    w_.fade().setNTrasparenza(w_.settings.LivelloTrasparenza);
    platform::Platform::instance().effects().setTransparency(&w_, 0);
  }
  if (w_.settings.EffettoScomparsa) {
    // The pointer leaving the rolled-up window must not hide it into the mini window.
    w_.TimerAperturaKeyboard->setEnabled(false);
    w_.TimerChiusuraKeyboard->setEnabled(false);
  }
  w_.input().Suona();
}

void TitleBarBehaviour::RollDownWindow() {
  setFrameControls(w_, true);
  // Cleared before the height changes, so that the resize lays the keys out.
  finestraCOLLASSATA_ = false;
  if (App().MenuTastiera) App().MenuTastiera->setEnabled(true);
  w_.input().Suona();
  if (w_.settings.TrasparenzaAttiva)
    platform::Platform::instance().effects().setTransparency(&w_, w_.settings.LivelloTrasparenza);
  if (w_.settings.EffettoScomparsa) {
    w_.TimerAperturaKeyboard->setEnabled(true);
    w_.TimerChiusuraKeyboard->setEnabled(true);
    w_.TimerAperturaKeyboard->setMode(0);
    w_.TimerChiusuraKeyboard->setMode(2);
  }
  w_.setHeight(notesOpen(w_.host().menuBar()) ? w_.settings.AltezzaFinAppunti
                                              : toPixels(w_.keyLayout().Ltasto() * 6 + 16));
}
