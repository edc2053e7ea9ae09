// A window that must stay clear of the keyboard: beside it where there is room, inside
// the available area always.
#include <gtest/gtest.h>

#include "framework/Geometry.h"
#include "framework/Placement.h"

namespace {

TEST(PlaceBeside, TakesTheFirstSideWithRoomAndStaysInsideTheArea) {
  const QRect area(0, 24, 1280, 1000);
  const QSize dialog(300, 200);
  const struct {
    const char* name;
    QRect keyboard;
    QPoint expected;
  } cases[] = {
      {"room on the right", {100, 300, 616, 228}, {716, 300}},
      {"right edge: on the left", {600, 300, 616, 228}, {300, 300}},
      {"as wide as the screen: below", {0, 100, 1280, 228}, {0, 328}},
      {"at the bottom: above", {0, 800, 1280, 224}, {0, 600}},
      {"lined up but kept inside", {100, 900, 616, 124}, {716, 824}},
      {"no room anywhere: the most room, inside", {0, 24, 1280, 900}, {0, 824}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QPoint at = placeBeside(dialog, c.keyboard, area);
    EXPECT_EQ(at, c.expected);
    const QRect placed(at, dialog);
    EXPECT_TRUE(area.contains(placed));
    if (c.keyboard.height() < 900) {
      EXPECT_FALSE(placed.intersects(c.keyboard));
    }
  }
}

}  // namespace

// The placement rule every window of ours follows (framework/Placement.h): inside the
// area, clear of the keyboards where there is room, never over the button that opened
// it, and never with its title bar under a keyboard.
TEST(PlaceClear, KeepsAPlaceThatIsClearAndPutsRightOneThatIsNot) {
  const QRect area(0, 0, 1280, 800);
  const QRect keyboard(40, 120, 616, 228);
  const int title = 28;
  const struct {
    const char* name;
    QRect frame;
    QRect button;
    QPoint expected;
  } cases[] = {
      {"clear where it stands", {700, 400, 300, 200}, {}, {700, 400}},
      {"over the keyboard: to its right, lined up", {100, 150, 300, 200}, {}, {656, 120}},
      {"reaching past the bottom: pulled in", {700, 700, 300, 200}, {}, {700, 600}},
      {"over the button that opened it", {700, 400, 300, 200}, {800, 450, 69, 20}, {656, 120}},
      {"too tall to be clear: its title bar clear", {328, 150, 634, 534}, {}, {646, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QPoint at = placeClear(c.frame, title, area, {keyboard}, c.button);
    EXPECT_EQ(at, c.expected);
    const QRect placed(at, c.frame.size());
    EXPECT_TRUE(area.contains(placed));
    EXPECT_FALSE(placed.intersects(c.button));
    EXPECT_FALSE(QRect(at, QSize(c.frame.width(), title)).intersects(keyboard));
  }
}

// Where every place covers some of the keyboard, the one chosen leaves its main keys (the
// letter rows and Return) uncovered if any place does; without main keys named, the least
// covering place is taken whatever it covers.
TEST(PlaceClear, CoversTheMainKeysLastWhereTheKeyboardMustBeCovered) {
  const QRect area(0, 0, 800, 480);
  const QRect keyboard(0, 0, 800, 244);
  const QRect mainKeys(0, 100, 520, 84);
  const QRect frame(100, 150, 250, 300);
  const QPoint at = placeClear(frame, 28, area, {keyboard}, {}, {mainKeys});
  const QRect placed(at, frame.size());
  EXPECT_TRUE(area.contains(placed));
  EXPECT_FALSE(placed.intersects(mainKeys));
  EXPECT_EQ(placed.intersected(keyboard).height(), 64) << "as little of the keyboard as can be";
  const QRect anyKeys(placeClear(frame, 28, area, {keyboard}, {}), frame.size());
  EXPECT_EQ(anyKeys.intersected(keyboard).height(), 64);
  EXPECT_TRUE(anyKeys.intersects(mainKeys));
}
