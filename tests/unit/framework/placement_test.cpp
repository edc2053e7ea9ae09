// A window that must stay clear of the keyboard: beside it where there is room, inside
// the available area always.
#include <gtest/gtest.h>

#include "framework/Geometry.h"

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
