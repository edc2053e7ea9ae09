// The built program under a real X server: with no settings it maps its keyboard
// window, and SIGTERM ends it through the ordinary quit path (which saves the settings)
// with status 0.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace {

// Window ids of mapped windows whose name is Orvanta.
QString mappedKeyboardWindows() {
  QProcess search;
  search.start(QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                QStringLiteral("^Orvanta$")});
  search.waitForFinished(5000);
  return QString::fromUtf8(search.readAllStandardOutput()).trimmed();
}

TEST(ProgramStart, MapsTheKeyboardAndExitsCleanlyOnSigterm) {
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  program.setProcessEnvironment(env);
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  program.start(QStringLiteral(ORVANTA_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted(10000));

  // Poll (up to 10 s) until the window is mapped; the figure itself is not the test.
  QString windows;
  for (int i = 0; i < 100 && windows.isEmpty(); ++i) {
    if (program.state() != QProcess::Running) break;
    windows = mappedKeyboardWindows();
    if (windows.isEmpty()) QThread::msleep(100);
  }
  EXPECT_FALSE(windows.isEmpty()) << "no mapped window named Orvanta";

  ASSERT_EQ(program.state(), QProcess::Running);
  ::kill(pid_t(program.processId()), SIGTERM);
  ASSERT_TRUE(program.waitForFinished(10000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_TRUE(mappedKeyboardWindows().isEmpty());

  // The way out wrote the settings: the whole 70-line file.
  QFile prefs(config.path() + QStringLiteral("/orvanta/Preferenze Orvanta 3.0"));
  ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
  const QByteArray bytes = prefs.readAll();
  EXPECT_EQ(bytes.count('\n'), 70);
  EXPECT_TRUE(bytes.endsWith('\n'));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
