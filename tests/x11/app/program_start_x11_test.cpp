// The built program under a real X server: with no settings it maps its keyboard
// window, and SIGTERM ends it through the ordinary quit path (which saves the settings)
// with status 0.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

#include "support/X11Program.h"

namespace {

using testsupport::mappedWindowIds;

const QString kKeyboard = QStringLiteral("^Orvanta$");

TEST(ProgramStart, MapsTheKeyboardAndExitsCleanlyOnSigterm) {
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  QProcess program;
  ASSERT_TRUE(testsupport::startProgram(program, QStringLiteral(ORVANTA_PROGRAM), config.path()));

  // Poll (up to 10 s) until the window is mapped; the figure itself is not the test.
  QStringList windows;
  for (int i = 0; i < 100 && windows.isEmpty(); ++i) {
    if (program.state() != QProcess::Running) break;
    windows = mappedWindowIds(kKeyboard);
    if (windows.isEmpty()) QThread::msleep(100);
  }
  EXPECT_FALSE(windows.isEmpty()) << "no mapped window named Orvanta";

  ASSERT_EQ(program.state(), QProcess::Running);
  ::kill(pid_t(program.processId()), SIGTERM);
  ASSERT_TRUE(program.waitForFinished(10000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_TRUE(mappedWindowIds(kKeyboard).isEmpty());

  // The way out wrote the settings: the whole 70-line file.
  QFile prefs(config.path() + QStringLiteral("/orvanta/Preferenze Orvanta 3.0"));
  ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
  const QByteArray bytes = prefs.readAll();
  EXPECT_EQ(bytes.count('\n'), 70);
  EXPECT_TRUE(bytes.endsWith('\n'));
}

}  // namespace
