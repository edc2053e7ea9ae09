#include "support/WindowManager.h"

#include <QTest>
#include <QWidget>

namespace testsupport {

// Openbox announces itself before it handles map requests, and a window mapped too early
// can stay unmapped, so a probe window is mapped again until the window manager has
// framed it.
Openbox::Openbox() {
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  if (!process_.waitForStarted(5000)) return;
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

Openbox::~Openbox() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  if (!process_.waitForFinished(3000)) {
    process_.kill();
    process_.waitForFinished();
  }
}

}  // namespace testsupport
