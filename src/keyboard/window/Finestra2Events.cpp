// The mini window's behaviour: a click on it reopens the keyboard, resting on it can
// reopen the keyboard after a delay, and a drag moves it (and with it the keyboard,
// unless the mini window has a free position of its own). The keyboard's side of the
// link is keyboard/behaviour/MiniWindow.cpp.

#include <QMouseEvent>

#include "framework/Menu.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/base/MenuItems.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/behaviour/MiniWindow.h"
#include "keyboard/behaviour/Transitions.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "platform/Platform.h"

namespace {

Finestra1& keyboard() { return SingleInstance<Finestra1>::get(); }

QPoint pointer() { return platform::Platform::instance().system().pointerPosition(); }

bool moveLocked() {
  const MenuItem* kiosk = SafeModeEnable(keyboard().host().menuBar());
  const MenuItem* lock = SafeModeLockKeyboard(keyboard().host().menuBar());
  return kiosk && lock && kiosk->Text() == QLatin1String("Disable Kiosk Mode") && lock->Checked();
}

}  // namespace

bool Finestra2::Event_MouseDown(int x, int y) {
  MousePosizioneInizioX = x;
  MousePosizioneInizioY = y;
  const QPoint at = pointer();
  MouseClickX = at.x();
  MouseClickY = at.y();
  return true;
}

void Finestra2::Event_MouseDrag(int x, int y) {
  if (moveLocked()) return;
  setTop(Top() + y - MousePosizioneInizioY);
  setLeft(Left() + x - MousePosizioneInizioX);
  if (keyboard().settings.EffettoScomparsa) keyboard().TimerAperturaKeyboard->setMode(0);
}

void Finestra2::Event_MouseUp(int, int) {
  // A click only when the pointer has not moved at all since the press.
  if (pointer() == QPoint(MouseClickX, MouseClickY)) {
    Finestra1& k = keyboard();
    k.miniLink().setFinestraMINI(false);
    k.input().suonaONOFFfinestra();
    EffettoZoomApertura();
    Hide();
    k.Show();
    if (k.settings.EffettoScomparsa) {
      k.TimerAperturaKeyboard->setMode(0);
      // The keyboard hides itself again after the delay unless the pointer enters it.
      k.TimerChiusuraKeyboard->setMode(2);
    }
  }
  // Back inside the main screen, bottom and right edges last.
  const QRect area = behaviour::availableArea();
  if (Top() < area.top()) setTop(area.top());
  if (Left() < area.left()) setLeft(area.left());
  if (Top() > area.top() + area.height() - Height()) setTop(area.top() + area.height() - Height());
  if (Left() > area.left() + area.width() - Width()) setLeft(area.left() + area.width() - Width());
}

void Finestra2::EffettoZoomApertura() {
  if (const Finestra1* keyboard = SingleInstance<Finestra1>::existing())
    behaviour::zoomInto(*this, *keyboard);
}

void Finestra2::Event_MouseEnter() {
  const Finestra1& k = keyboard();
  if (k.settings.TrasparenzaGraduale ||
      (k.settings.EffettoComparsa && !behaviour::preferencesVisible()))
    k.TimerAperturaKeyboard->setMode(1);
}

void Finestra2::Event_MouseExit() { keyboard().TimerAperturaKeyboard->setMode(0); }

void Finestra2::Event_Moved() {
  Finestra1* k = SingleInstance<Finestra1>::existing();
  if (!k) return;
  k->settings.Fin2Top = Top();
  k->settings.Fin2Left = Left();
  // A tied keyboard follows, unless it is the keyboard that moved this window.
  if (k->settings.Fin2Libera || k->miniLink().FollowingWindow()) return;
  k->miniLink().setFollowingWindow(true);
  k->setLeft(Left());
  k->setTop(Top());
  const int lowest = behaviour::availableArea().top() + 16;
  if (k->Top() < lowest) k->setTop(lowest);
  k->miniLink().setFollowingWindow(false);
}

void Finestra2::Event_Resized() {
  if (Finestra1* k = SingleInstance<Finestra1>::existing()) {
    k->settings.Fin2Width = Width();
    k->settings.Fin2Height = Height();
  }
}

void Finestra2::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  pressed_ = Event_MouseDown(at.x(), at.y());
}

void Finestra2::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_) return;
  const QPoint at = event->position().toPoint();
  Event_MouseDrag(at.x(), at.y());
}

void Finestra2::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  const QPoint at = event->position().toPoint();
  Event_MouseUp(at.x(), at.y());
}
