// The built program under a real X server: its title strip's close box asks for the
// quit's confirmation; "Cancel" keeps it running and writes nothing, "Quit" ends it with
// status 0 and the preferences file written.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>

namespace {

QString run(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  p.waitForFinished(5000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The mapped window of that exact name, with its place on screen; empty when none.
QRect mappedWindow(const QString& name) {
  const QString ids = run(
      QStringLiteral("xdotool"),
      {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), name});
  for (const QString& id : ids.split('\n', Qt::SkipEmptyParts)) {
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    auto value = [&info](const char* label) {
      const qsizetype at = info.indexOf(QLatin1String(label));
      return at < 0 ? -1 : info.mid(at + qstrlen(label)).section('\n', 0, 0).trimmed().toInt();
    };
    const QRect rect(value("Absolute upper-left X:"), value("Absolute upper-left Y:"),
                     value("Width:"), value("Height:"));
    // The keyboard's content area, not its 16-pixel title strip.
    if (rect.height() > 16) return rect;
  }
  return {};
}

QRect waitForWindow(const QString& name) {
  for (int i = 0; i < 100; ++i) {
    if (const QRect r = mappedWindow(name); !r.isEmpty()) return r;
    QThread::msleep(100);
  }
  return {};
}

void clickAt(QPoint p) {
  QProcess::execute(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                     QStringLiteral("click"), QStringLiteral("1")});
}

TEST(CloseBoxProgram, CancelKeepsRunningAndWritesNothingQuitEndsAndWrites) {
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  const QString prefsFile = config.filePath(QStringLiteral("orvanta/Preferenze Orvanta 3.0"));
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  program.setProcessEnvironment(env);
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  program.start(QStringLiteral(ORVANTA_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted(10000));

  const QRect keyboard = waitForWindow(QStringLiteral("^Orvanta$"));
  ASSERT_FALSE(keyboard.isEmpty());
  // The close box sits at the strip's left, 16 px above the content.
  const QPoint closeBox(keyboard.left() + 9, keyboard.top() - 8);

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

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
