#pragma once
// Waiting for something to happen in a GoogleTest test: events are processed while the
// condition is asked again, and a condition that never comes true fails the test with a
// message that names what was awaited. Qt's QTRY_* macros must not be used in GoogleTest
// tests: their failure report never reaches GoogleTest, so the test passes.
//
//   ORVANTA_WAIT_UNTIL(window.isVisible(), 5000);                 // fails, test goes on
//   ORVANTA_ASSERT_UNTIL(receiver.text() == "abc", 5000) << "..."; // fails, test returns
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>

namespace testsupport {

// Processes events until `condition` holds or `timeoutMs` have passed; whether it held.
// The condition is asked once more after the time is up, so a slow last step still counts.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
  QDeadlineTimer deadline(timeoutMs);
  while (!condition()) {
    if (deadline.hasExpired()) return condition();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::msleep(5);
  }
  return true;
}

}  // namespace testsupport

// Non-fatal: records a failure naming the condition and lets the test go on.
#define ORVANTA_WAIT_UNTIL(condition, timeoutMs)                                                   \
  EXPECT_TRUE(::testsupport::waitUntil([&] { return static_cast<bool>(condition); }, (timeoutMs))) \
      << "waited " << (timeoutMs) << " ms for: " #condition

// Fatal: records a failure naming the condition and returns from the test body.
#define ORVANTA_ASSERT_UNTIL(condition, timeoutMs)                                                 \
  ASSERT_TRUE(::testsupport::waitUntil([&] { return static_cast<bool>(condition); }, (timeoutMs))) \
      << "waited " << (timeoutMs) << " ms for: " #condition
