#pragma once
// The openbox window manager on the test's X server, for the tests that run once more
// under a window manager (the test main's --openbox).
#include <QProcess>

namespace testsupport {

class Openbox {
 public:
  // Starts openbox and waits until it really manages windows.
  Openbox();
  // Ends it.
  ~Openbox();
  Openbox(const Openbox&) = delete;
  Openbox& operator=(const Openbox&) = delete;

  // Whether it started and frames the windows mapped now.
  bool managing() const { return managing_; }

 private:
  QProcess process_;
  bool managing_ = false;
};

}  // namespace testsupport
