// The built program under a real X server: its title strip's close box asks for the
// quit's confirmation; "Cancel" keeps it running and writes nothing, "Quit" ends it with
// status 0 and the preferences file written.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>

#include "support/X11Program.h"

namespace {

using testsupport::clickAt;
using testsupport::mappedWindow;
using testsupport::waitForWindow;

TEST(CloseBoxProgram, CancelKeepsRunningAndWritesNothingQuitEndsAndWrites) {
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  const QString prefsFile = config.filePath(QStringLiteral("orvanta/Preferenze Orvanta 3.0"));
  QProcess program;
  ASSERT_TRUE(testsupport::startProgram(program, QStringLiteral(ORVANTA_PROGRAM), config.path()));

  const QRect keyboard = waitForWindow(QStringLiteral("^Orvanta$"));
  ASSERT_FALSE(keyboard.isEmpty());
  // The close box sits at the left of the title strip, along the window's top.
  const QPoint closeBox(keyboard.left() + 9, keyboard.top() + 8);

  struct Step {
    const char* button;
    QPoint inDialog;  // the button's centre in the dialog's content
    bool ends;
  } const steps[] = {{"Cancel", {217, 95}, false}, {"Quit", {309, 95}, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button);
    clickAt(closeBox);
    const QRect dialog = waitForWindow(QStringLiteral("^Warning!$"));
    ASSERT_FALSE(dialog.isEmpty()) << "no confirmation";
    EXPECT_FALSE(QFile::exists(prefsFile));
    clickAt(dialog.topLeft() + s.inDialog);
    if (!s.ends) {
      for (int i = 0; i < 50 && !mappedWindow(QStringLiteral("^Warning!$")).isEmpty(); ++i)
        QThread::msleep(100);
      EXPECT_TRUE(mappedWindow(QStringLiteral("^Warning!$")).isEmpty());
      EXPECT_EQ(program.state(), QProcess::Running);
      EXPECT_FALSE(QFile::exists(prefsFile));
    }
  }
  ASSERT_TRUE(program.waitForFinished(10000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  QFile prefs(prefsFile);
  ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = prefs.readAll().split('\n');
  ASSERT_GE(lines.size(), 45);
  // The confirmation's box was not ticked: the next quit asks again.
  EXPECT_EQ(lines[44], "spento");
}

}  // namespace
