// The X11 input tests run the program's real platform services on the X server that
// tests/with-xvfb started, with the application object opened as the program opens it.
// With --openbox they run under the openbox window manager, started here first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <cstring>
#include <memory>

#include "app/App.h"
#include "platform/Platform.h"

namespace {

// Starts openbox and waits until it really manages windows: it announces itself before
// it handles map requests, and a window mapped too early can stay unmapped, so a probe
// window is mapped again until the window manager has framed it.
std::unique_ptr<QProcess> startOpenbox() {
  auto openbox = std::make_unique<QProcess>();
  openbox->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  openbox->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  if (!openbox->waitForStarted(5000)) return nullptr;
  for (int attempt = 0; attempt < 50; ++attempt) {
    QWidget probe;
    probe.setGeometry(10, 10, 50, 50);
    probe.show();
    const bool shown = QTest::qWaitForWindowExposed(&probe, 200);
    // A framed window lies inside the frame: its frame is larger than its client area.
    if (shown && probe.frameGeometry() != probe.geometry()) return openbox;
    probe.hide();
    QTest::qWait(100);
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  std::unique_ptr<QProcess> openbox;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--openbox") != 0) continue;
    openbox = startOpenbox();
    if (!openbox) {
      std::fprintf(stderr, "openbox did not start managing windows\n");
      return 1;
    }
  }
  const std::unique_ptr<platform::Platform> services = platform::Platform::create();
  if (!services) return 1;
  platform::Platform::install(services.get());
  int status = 0;
  {
    app program;
    program.start();
    program.Event_Open();
    testing::InitGoogleTest(&argc, argv);
    status = RUN_ALL_TESTS();
    program.teardown();
  }
  platform::Platform::install(nullptr);
  if (openbox) {
    openbox->terminate();
    openbox->waitForFinished(3000);
  }
  return status;
}
