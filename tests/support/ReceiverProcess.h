#pragma once
// Runs the receiver program (tests/support/receiver.cpp) for a test and reads the lines
// it prints. Reading keeps Qt's events handled, so that the test's own windows answer
// the X server while it waits.
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace testsupport {

class ReceiverProcess {
 public:
  // Starts the receiver and waits (up to 10 s) until it has the focus.
  explicit ReceiverProcess(const QStringList& arguments = {});
  // Closes the receiver's input, which ends it; kills it should it linger.
  ~ReceiverProcess();
  ReceiverProcess(const ReceiverProcess&) = delete;
  ReceiverProcess& operator=(const ReceiverProcess&) = delete;

  // Its window, 0 when it did not start.
  unsigned long window() const { return window_; }
  // Its window's place on screen, empty when it did not start.
  QRect geometry() const { return geometry_; }

  // The next line it printed, without the line end; nothing within the timeout.
  std::optional<QString> nextLine(int timeoutMs = 5000);

 private:
  QProcess process_;
  unsigned long window_ = 0;
  QRect geometry_;
};

}  // namespace testsupport
