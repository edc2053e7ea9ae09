#pragma once
// Reading a window's place only once the window manager has settled it. Under a window
// manager a window is mapped first and framed, moved and sized after; its geometry read
// at the moment it maps is not where the user sees it. Without a window manager the
// geometry is final as soon as the window is exposed.
#include <QRect>
#include <QTest>
#include <QWidget>

#include <utility>

#include "support/Wait.h"

namespace testsupport {

// Waits until `window` (a top-level widget of this process, or the top-level window
// that holds it) is exposed and its frame and content geometry read the same twice,
// 50 ms apart; whether that happened within `timeoutMs`.
inline bool waitPlaced(const QWidget& window, int timeoutMs = 5000) {
  QWidget* top = window.window();
  if (!QTest::qWaitForWindowExposed(top, timeoutMs)) return false;
  auto place = [top] { return std::pair(top->frameGeometry(), top->geometry()); };
  auto last = place();
  return waitUntil(
      [&] {
        QTest::qWait(50);
        const auto now = place();
        return std::exchange(last, now) == now;
      },
      timeoutMs);
}

}  // namespace testsupport
