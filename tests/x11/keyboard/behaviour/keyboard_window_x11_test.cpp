// The keyboard as the user handles it on a real X server: a drag of its title strip
// moves the whole keyboard, keys and strip, by the pointer's travel.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include <memory>

#include "app/App.h"
#include "framework/Files.h"
#include "framework/TitleStrip.h"
#include "keyboard/window/Finestra1.h"
#include "support/OpenedProgram.h"
#include "support/OurWindows.h"
#include "support/Placement.h"
#include "support/Wait.h"
#include "support/X11Program.h"

namespace {

using testsupport::onScreen;
using testsupport::xdotool;

QString number(int n) { return QString::number(n); }

// The keyboard's keys and strip as the X server shows them: one top-level window, the
// strip across its top.
struct Shown {
  QRect keys, strip;
};
Shown shownParts(Finestra1& k) {
  const QRect whole = onScreen(k);
  const QPoint contentOffset = k.content()->mapTo(&k, QPoint(0, 0));
  return {QRect(whole.topLeft() + contentOffset, k.content()->size()),
          QRect(whole.topLeft(), QSize(whole.width(), contentOffset.y()))};
}

using KeyboardWindowX11 = OpenedProgram;

TEST_F(KeyboardWindowX11, AStripDragMovesKeysAndStripByThePointersTravel) {
  Finestra1& k = keyboard();
  k.setLeft(200);
  k.setTop(200);
  k.Show();
  ASSERT_TRUE(testsupport::waitPlaced(k));
  TitleStrip* strip = k.titleStrip();
  ASSERT_NE(strip, nullptr);
  ASSERT_FALSE(strip->isWindow()) << "the strip is part of the keyboard's window";
  const QRect keysBefore = shownParts(k).keys;
  ASSERT_EQ(keysBefore.topLeft(), QPoint(200, 200));
  ASSERT_EQ(shownParts(k).strip, QRect(200, 184, k.Width(), TitleStrip::kHeight));

  // Pressed on the strip's title, away from its boxes, then dragged in steps.
  const QPoint start(keysBefore.left() + keysBefore.width() / 2, keysBefore.top() - 8);
  xdotool({"mousemove", number(start.x()), number(start.y())});
  xdotool({"mousedown", "1"});
  for (int step = 1; step <= 10; ++step) {
    xdotool({"mousemove", number(start.x() + 15 * step), number(start.y() + 8 * step)});
    QTest::qWait(20);
  }
  xdotool({"mouseup", "1"});
  ORVANTA_WAIT_UNTIL(shownParts(k).keys.topLeft() == QPoint(350, 280), 5000);
  ASSERT_TRUE(testsupport::waitPlaced(k));
  EXPECT_EQ(shownParts(k).keys.topLeft(), QPoint(350, 280));
  EXPECT_EQ(shownParts(k).strip.topLeft(), QPoint(350, 264));
  EXPECT_EQ(QPoint(k.Left(), k.Top()), QPoint(350, 280)) << "the place the program keeps";
}

}  // namespace
