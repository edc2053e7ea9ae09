// The keyboard window's title-strip events: the toolbar button, collapsing and expanding,
// the zoom box's width switch, and the double click that rolls the window up to its
// strip and down again.

#include "app/App.h"
#include "framework/Geometry.h"
#include "framework/Menu.h"
#include "framework/Modal.h"
#include "framework/Timer.h"
#include "framework/TitleStrip.h"
#include "framework/WindowKit.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/window/Finestra1.h"
#include "menus/MenuItems.h"
#include "platform/Platform.h"

namespace {

bool notesOpen() {
  const MenuItem* notes = AppuntiAttiva();
  return notes && notes->Checked();
}

// The strip's frame controls, switched off while the window is rolled up.
void setFrameControls(Finestra1& window, bool on) {
  window.setResizable(on);
  if (TitleStrip* strip = window.titleStrip()) strip->setHasCloseBox(on);
  windowkit::setHasCollapseBox(window, on);
}

}  // namespace

bool Finestra1::WindowsEvents_WindowToolbarButtonClicked() {
  if (FinestraCOLLASSATA)
    SrotolaFinestra();
  else
    keyLayout().MostraNascondiToolbar();
  return false;
}

bool Finestra1::WindowsEvents_WindowCollapse() {
  if (behaviour::on(EffettoScomparsa)) {
    TimerAperturaKeyboard->setEnabled(false);
    TimerChiusuraKeyboard->setEnabled(false);
  }
  return false;
}

bool Finestra1::WindowsEvents_WindowExpanded() {
  if (behaviour::on(EffettoScomparsa)) {
    TimerAperturaKeyboard->setEnabled(true);
    TimerChiusuraKeyboard->setEnabled(true);
  }
  return false;
}

bool Finestra1::WindowsEvents_WindowZoom() {
  const MenuItem* keypad = KeyboardNumericKeypad();
  const bool keypadOnly = keypad && keypad->Checked();
  const int pivot = keypadOnly ? 400 : 800;
  const int narrow = keypadOnly ? 200 : 600;
  const int wide = keypadOnly ? 600 : 1200;
  // The resize that follows lays the keys out and trims the width to the style.
  if (Width() > pivot)
    setWidth(narrow);
  else if (Width() < pivot)
    setWidth(wide);
  return true;
}

bool Finestra1::WindowsEvents_WindowRestoreFromDock() {
  beep();
  return false;
}

bool Finestra1::WindowsEvents_MouseUp(float x, float y, int, int, int clickcount, int) {
  // A double click on the title strip, which lies 16 px above Top; the edges do not count.
  if (behaviour::on(FinestraCollassabile) && clickcount == 2 && Left() < x &&
      x < Left() + Width() && Top() - 16 < y && y < Top()) {
    if (FinestraCOLLASSATA)
      SrotolaFinestra();
    else
      ArrotolaFinestra();
  }
  return false;
}

void Finestra1::ArrotolaFinestra() {
  // Marked first, so that the resize below does not lay the keys out.
  FinestraCOLLASSATA = true;
  setFrameControls(*this, false);
  if (notesOpen()) AltezzaFinAppunti = Height();
  setHeight(0);
  if (behaviour::on(TrasparenzaAttiva) || behaviour::on(EffettoScomparsa)) {
    TimerTraspOFF->setMode(0);
    TimerChiusuraKeyboard->setMode(0);
    NTrasparenza = LivelloTrasparenza;
    platform::Platform::instance().effects().setTransparency(this, 0);
  }
  if (behaviour::on(EffettoScomparsa)) {
    // The pointer leaving the rolled-up window must not hide it into the mini window.
    TimerAperturaKeyboard->setEnabled(false);
    TimerChiusuraKeyboard->setEnabled(false);
  }
  Suona();
}

void Finestra1::SrotolaFinestra() {
  setFrameControls(*this, true);
  // Cleared before the height changes, so that the resize lays the keys out.
  FinestraCOLLASSATA = false;
  if (App().MenuTastiera) App().MenuTastiera->setEnabled(true);
  Suona();
  if (behaviour::on(TrasparenzaAttiva))
    platform::Platform::instance().effects().setTransparency(this, LivelloTrasparenza);
  if (behaviour::on(EffettoScomparsa)) {
    TimerAperturaKeyboard->setEnabled(true);
    TimerChiusuraKeyboard->setEnabled(true);
    TimerAperturaKeyboard->setMode(0);
    TimerChiusuraKeyboard->setMode(2);
  }
  setHeight(notesOpen() ? AltezzaFinAppunti : toPixels(keyLayout().Ltasto() * 6 + 16));
}

bool Finestra1::handOverMove(const QPoint& globalPointer) {
  return platform::Platform::instance().effects().startMove(this, globalPointer);
}
