// The keyboard window's title-strip events: the toolbar button, collapsing and expanding,
// the zoom box's width switch, and the double click that rolls the window up to its
// strip and down again.

#include "keyboard/behaviour/TitleBar.h"

#include <QTimer>

#include "framework/Geometry.h"
#include "framework/Menu.h"
#include "framework/Timer.h"
#include "framework/TitleStrip.h"
#include "framework/Window.h"
#include "framework/WindowKit.h"
#include "keyboard/base/KeySounds.h"
#include "keyboard/base/KeyboardControls.h"
#include "keyboard/base/KeyboardHost.h"
#include "keyboard/base/MenuItems.h"
#include "keyboard/behaviour/Fading.h"
#include "keyboard/behaviour/KioskState.h"
#include "keyboard/behaviour/MiniWindow.h"
#include "keyboard/layout/KeyLayout.h"
#include "keyboard/settings/Settings.h"
#include "platform/Platform.h"

namespace {

bool notesOpen(const MenuBar& menu) {
  const MenuItem* notes = AppuntiAttiva(menu);
  return notes && notes->Checked();
}

// The strip's frame controls, switched off while the window is rolled up.
void setFrameControls(Window& window, bool on) {
  window.setResizable(on);
  if (TitleStrip* strip = window.titleStrip()) strip->setHasCloseBox(on);
  windowkit::setHasCollapseBox(window, on);
}

}  // namespace

TitleBarBehaviour::TitleBarBehaviour(Window& keyboard, KeyboardControls& controls,
                                     Settings& settings, KeyboardHost& host, KeySounds& sounds,
                                     KeyLayout& layout, TransparencyFade& fade,
                                     MiniWindowLink& link)
    : w_(keyboard),
      controls_(controls),
      settings_(settings),
      host_(host),
      sounds_(sounds),
      layout_(layout),
      fade_(fade),
      link_(link) {}

bool TitleBarBehaviour::ToolbarButtonClicked() {
  if (finestraCOLLASSATA_)
    RollDownWindow();
  else
    layout_.MostraNascondiToolbar();
  return false;
}

bool TitleBarBehaviour::Collapsed() {
  // Minimised, the keyboard would leave the screen with nothing to bring it back (there
  // may be no task bar): whoever asks (the collapse box, a pager, a key of the window
  // manager), it steps aside into the mini window instead, as its mini-window key does.
  // It stays where kiosk mode disables iconizing, and while the desktop is shown. The
  // window is not minimised either way.
  if (!kiosk::iconizingLocked(host_.menuBar()) &&
      !platform::Platform::instance().effects().showingDesktop()) {
    // Once the window system has the window back from its minimised state.
    QTimer::singleShot(0, &w_, [this] {
      if (w_.Visible() && !link_.FinestraMINI()) link_.HideIntoMini();
    });
  }
  return true;
}

bool TitleBarBehaviour::Expanded() {
  if (settings_.EffettoScomparsa) {
    controls_.TimerAperturaKeyboard->setEnabled(true);
    controls_.TimerChiusuraKeyboard->setEnabled(true);
  }
  return false;
}

bool TitleBarBehaviour::ZoomClicked() {
  // A keyboard the user may not resize (kiosk mode, rolled up) keeps its width whoever
  // asks, a window manager's maximise included.
  if (!w_.isResizable()) return true;
  const bool keypadOnly = settings_.style == KeyboardStyle::Keypad;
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
  if (settings_.FinestraCollassabile && clickcount == 2 && w_.Left() < x &&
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
  if (notesOpen(host_.menuBar())) settings_.AltezzaFinAppunti = w_.Height();
  w_.setHeight(0);
  if (settings_.TrasparenzaAttiva || settings_.EffettoScomparsa) {
    controls_.TimerTraspOFF->setMode(0);
    controls_.TimerChiusuraKeyboard->setMode(0);
    fade_.setNTrasparenza(settings_.LivelloTrasparenza);
    platform::Platform::instance().effects().setTransparency(&w_, 0);
  }
  if (settings_.EffettoScomparsa) {
    // The pointer leaving the rolled-up window must not hide it into the mini window.
    controls_.TimerAperturaKeyboard->setEnabled(false);
    controls_.TimerChiusuraKeyboard->setEnabled(false);
  }
  sounds_.Suona();
}

void TitleBarBehaviour::RollDownWindow() {
  setFrameControls(w_, true);
  // Cleared before the height changes, so that the resize lays the keys out.
  finestraCOLLASSATA_ = false;
  host_.setTrayMenuEnabled(true);
  sounds_.Suona();
  if (settings_.TrasparenzaAttiva)
    platform::Platform::instance().effects().setTransparency(&w_, settings_.LivelloTrasparenza);
  if (settings_.EffettoScomparsa) {
    controls_.TimerAperturaKeyboard->setEnabled(true);
    controls_.TimerChiusuraKeyboard->setEnabled(true);
    controls_.TimerAperturaKeyboard->setMode(0);
    controls_.TimerChiusuraKeyboard->setMode(2);
  }
  w_.setHeight(notesOpen(host_.menuBar()) ? settings_.AltezzaFinAppunti
                                          : toPixels(layout_.Ltasto() * 6 + 16));
}
