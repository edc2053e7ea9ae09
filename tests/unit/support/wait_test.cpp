// The wait helper must really fail a test whose condition never comes true, and must
// let events run while it waits.
#include "support/Wait.h"

#include <gtest/gtest-spi.h>

#include <QTimer>

TEST(WaitHelper, AConditionThatNeverHoldsFailsTheTestNamingIt) {
  EXPECT_NONFATAL_FAILURE(ORVANTA_WAIT_UNTIL(1 + 1 == 3, 50), "1 + 1 == 3");
}

TEST(WaitHelper, TheFatalFormFailsToo) {
  EXPECT_FATAL_FAILURE(ORVANTA_ASSERT_UNTIL(false, 50), "waited 50 ms for: false");
}

TEST(WaitHelper, EventsRunWhileWaiting) {
  bool fired = false;
  QTimer::singleShot(20, [&fired] { fired = true; });
  EXPECT_TRUE(testsupport::waitUntil([&] { return fired; }, 2000));
  ORVANTA_WAIT_UNTIL(fired, 10);
}
