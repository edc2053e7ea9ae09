// Keeping the keyboard window on the main screen, the mini window following it, and what
// the window gives back when it finally closes.

#include "keyboard/behaviour/ScreenKeeping.h"

#include <algorithm>

#include "framework/SingleInstance.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/behaviour/MiniWindow.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "keyboard/window/KioskState.h"
#include "platform/Platform.h"

ScreenKeeper::ScreenKeeper(Finestra1& window) : w_(window) {}

void ScreenKeeper::KeepOnScreen() {
  if (!w_.settings.TastieraDentroSchermo || w_.miniLink().FinestraMINI()) return;
  // The top and left edges are read now; the bottom and right edges are those of the
  // screen when the window was created. Bottom and right come last, so a window larger
  // than the area ends on those edges.
  const QRect area = behaviour::availableArea();
  if (w_.Top() < area.top()) w_.setTop(area.top());
  if (w_.Left() < area.left()) w_.setLeft(area.left());
  if (w_.BordoGiù() - w_.Height() < w_.Top()) w_.setTop(w_.BordoGiù() - w_.Height());
  if (w_.BordoDestro() - w_.Width() < w_.Left()) w_.setLeft(w_.BordoDestro() - w_.Width());
}

void ScreenKeeper::FitStoredWidth() {
  const QRect area = behaviour::availableArea();
  bool number = false;
  const int stored = w_.LarghezzaTastiera().trimmed().toInt(&number);
  if (area.isEmpty() || !number || stored <= area.width()) return;
  const int left = std::clamp(w_.Left(), area.left(), area.left() + area.width() - w_.Width());
  w_.setLeft(std::max(left, area.left()));
}

void ScreenKeeper::Moved() {
  // Kiosk mode with "Disable Move" holds the keyboard where it was locked, whoever
  // moved it (the window system's own move keys and drags included).
  if (kiosk::movingLocked() && QPoint(w_.Left(), w_.Top()) != w_.kioskPosition()) {
    w_.setLeft(w_.kioskPosition().x());
    w_.setTop(w_.kioskPosition().y());
    return;
  }
  KeepOnScreen();
  // A tied mini window stands where the keyboard is, unless it is the one that moved
  // the keyboard.
  if (w_.settings.Fin2Libera || w_.miniLink().FollowingWindow()) return;
  Finestra2* mini = SingleInstance<Finestra2>::existing();
  if (!mini) return;
  w_.miniLink().setFollowingWindow(true);
  mini->setTop(w_.Top());
  mini->setLeft(w_.Left());
  w_.miniLink().setFollowingWindow(false);
}

void ScreenKeeper::Closed() {
  // The window closes at the end of quitting: nothing we latched or locked stays held
  // for the system.
  platform::Platform::instance().keys().releaseAll();
}
