// Keeping the keyboard window on its screen, the mini window following it, and what the
// window gives back when it finally closes.

#include "keyboard/behaviour/ScreenKeeping.h"

#include <algorithm>
#include <utility>

#include "framework/Window.h"
#include "keyboard/base/KeyboardHost.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/behaviour/KioskState.h"
#include "keyboard/behaviour/MiniWindow.h"
#include "keyboard/settings/Settings.h"
#include "platform/Platform.h"

ScreenKeeper::ScreenKeeper(Window& keyboard, const Settings& settings, const KeyboardPlace& place,
                           const KeyboardHost& host, MiniWindowLink& link, MiniWindowAccess& mini)
    : w_(keyboard), settings_(settings), place_(place), host_(host), link_(link), mini_(mini) {}

void ScreenKeeper::KeepOnScreen() {
  if (!settings_.TastieraDentroSchermo || link_.FinestraMINI()) return;
  // On the main screen the top and left edges are read now, the bottom and right edges
  // are those of the screen when the window was created; another screen's are read now.
  // Bottom and right come last, so a window larger than the area ends on those edges.
  const QRect area = behaviour::keyboardArea(w_, place_.BordoGiù(), place_.BordoDestro());
  const int bottom = area.bottom() + 1;
  const int right = area.right() + 1;
  if (w_.Top() < area.top()) w_.setTop(area.top());
  if (w_.Left() < area.left()) w_.setLeft(area.left());
  if (bottom - w_.Height() < w_.Top()) w_.setTop(bottom - w_.Height());
  if (right - w_.Width() < w_.Left()) w_.setLeft(right - w_.Width());
}

void ScreenKeeper::Resized() {
  const QSize before = std::exchange(lastSize_, QSize(w_.Width(), w_.Height()));
  KeepOnScreen();
  if (!w_.Visible() || !before.isValid()) return;
  // Grown past the right or bottom edge of its screen's area (the notes opened, a wider
  // size): back by as much as it grew, no further than the area's top-left corner.
  const QRect area = behaviour::keyboardArea(w_, place_.BordoGiù(), place_.BordoDestro());
  const QRect outer = w_.outerRect();
  const int wider = w_.Width() - before.width();
  const int taller = w_.Height() - before.height();
  if (const int past = outer.right() - area.right(); wider > 0 && past > 0) {
    const int by = std::min({wider, past, outer.left() - area.left()});
    if (by > 0) w_.setLeft(w_.Left() - by);
  }
  if (const int past = outer.bottom() - area.bottom(); taller > 0 && past > 0) {
    const int by = std::min({taller, past, outer.top() - area.top()});
    if (by > 0) w_.setTop(w_.Top() - by);
  }
}

void ScreenKeeper::FitStoredWidth() {
  const QRect area = behaviour::availableArea();
  bool number = false;
  const int stored = place_.LarghezzaTastiera().trimmed().toInt(&number);
  if (area.isEmpty() || !number || stored <= area.width()) return;
  const int left = std::clamp(w_.Left(), area.left(), area.left() + area.width() - w_.Width());
  w_.setLeft(std::max(left, area.left()));
}

void ScreenKeeper::Moved() {
  // Kiosk mode with "Disable Move" holds the keyboard where it was locked, whoever
  // moved it (the window system's own move keys and drags included).
  if (kiosk::movingLocked(host_.menuBar()) &&
      QPoint(w_.Left(), w_.Top()) != place_.kioskPosition()) {
    w_.setLeft(place_.kioskPosition().x());
    w_.setTop(place_.kioskPosition().y());
    return;
  }
  KeepOnScreen();
  // A tied mini window stands where the keyboard is, unless it is the one that moved
  // the keyboard.
  if (settings_.Fin2Libera || link_.FollowingWindow()) return;
  Window* mini = mini_.existingMiniWindow();
  if (!mini) return;
  link_.setFollowingWindow(true);
  mini->setTop(w_.Top());
  mini->setLeft(w_.Left());
  link_.setFollowingWindow(false);
}

void ScreenKeeper::Closed() {
  // The window closes at the end of quitting: nothing we latched or locked stays held
  // for the system.
  platform::Platform::instance().keys().releaseAll();
}
