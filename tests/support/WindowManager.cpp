#include "support/WindowManager.h"

#include <QProcessEnvironment>
#include <QTest>
#include <QWidget>

#include <sys/prctl.h>

#include <csignal>
#include <cstring>

namespace testsupport {

namespace {
// A process of ours ends with the test, even one that crashes.
void endsWithTheTest(QProcess& process) {
  process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

void stop(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(3000)) {
    process.kill();
    process.waitForFinished();
  }
}
}  // namespace

WindowManager::WindowManager(Kind kind) {
  endsWithTheTest(bus_);
  endsWithTheTest(process_);
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  if (kind == Kind::Openbox) {
    process_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  } else {
    // The settings service that the bus starts for xfwm4 writes them where xfwm4 reads
    // them: in a folder of this run's own, so that no run inherits an earlier one's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!home_.isValid()) return;
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home_.filePath(QStringLiteral("cache")));
    if (!startMessageBus(environment)) return;
    // No accessibility bus: nothing of it is needed, and it would outlive the test.
    environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    // Its messages on standard output (settings it could not read) are of no interest.
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setProcessEnvironment(environment);
    process_.start(QStringLiteral("xfwm4"),
                   {QStringLiteral("--compositor=off"), QStringLiteral("--sm-client-disable")});
  }
  if (process_.waitForStarted(5000)) waitUntilManaging();
}

WindowManager::~WindowManager() {
  stop(process_);
  stop(bus_);
}

bool WindowManager::startMessageBus(QProcessEnvironment& environment) {
  bus_.setProcessChannelMode(QProcess::SeparateChannels);
  bus_.setStandardErrorFile(QProcess::nullDevice());
  bus_.setProcessEnvironment(environment);
  bus_.start(
      QStringLiteral("dbus-daemon"),
      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
  if (!bus_.waitForStarted(5000)) return false;
  QByteArray address;
  while (!address.contains('\n') && bus_.waitForReadyRead(5000)) address += bus_.readAll();
  address = address.trimmed();
  if (address.isEmpty()) return false;
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(address));
  return true;
}

// A window manager may announce itself before it handles map requests (openbox does),
// and a window mapped too early can stay unmapped, so a probe window is mapped again
// until the window manager has framed it.
void WindowManager::waitUntilManaging() {
  for (int attempt = 0; attempt < 50; ++attempt) {
    QWidget probe;
    probe.setGeometry(10, 10, 50, 50);
    probe.show();
    const bool shown = QTest::qWaitForWindowExposed(&probe, 200);
    // A framed window lies inside the frame: its frame is larger than its client area.
    if (shown && probe.frameGeometry() != probe.geometry()) {
      managing_ = true;
      return;
    }
    probe.hide();
    QTest::qWait(100);
  }
}

std::optional<WindowManager::Kind> requestedWindowManager(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--openbox") == 0) return WindowManager::Kind::Openbox;
    if (std::strcmp(argv[i], "--xfwm4") == 0) return WindowManager::Kind::Xfwm4;
  }
  return std::nullopt;
}

}  // namespace testsupport
