#pragma once
// A window manager on the test's X server, for the tests that run once more under one
// (the test main's --openbox or --xfwm4).
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace testsupport {

class WindowManager {
 public:
  enum class Kind { Openbox, Xfwm4 };

  // Starts the window manager and waits until it really manages windows.
  explicit WindowManager(Kind kind);
  // Ends it, and the message bus started for it.
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // Whether it started and frames the windows mapped now.
  bool managing() const { return managing_; }

 private:
  // xfwm4 reads its settings from xfconfd, which it reaches over a session message bus:
  // a private one, started here and named only in xfwm4's environment, so that the
  // test's own process sees no bus.
  bool startMessageBus(QProcessEnvironment& environment);
  void waitUntilManaging();

  QTemporaryDir home_;  // xfwm4's and xfconfd's configuration and cache folders
  QProcess bus_;
  QProcess process_;
  bool managing_ = false;
};

// The window manager the command line asks for: --openbox or --xfwm4; none without.
std::optional<WindowManager::Kind> requestedWindowManager(int argc, char** argv);

}  // namespace testsupport
