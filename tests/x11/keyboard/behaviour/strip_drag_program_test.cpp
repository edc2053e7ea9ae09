// The built program under a real X server, at Qt's scale factors 1 and 2: a drag of the
// keyboard's title strip in many small pointer moves moves the keyboard on the screen by
// exactly the pointer's travel.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>

#include <string>

#include "support/X11Program.h"

namespace {

int xdotool(const QStringList& arguments) {
  return QProcess::execute(QStringLiteral("xdotool"), arguments);
}

QString number(int n) { return QString::number(n); }

std::string text(QPoint p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()).toStdString(); }

TEST(StripDragProgram, ManySmallMovesMoveTheKeyboardByThePointersTravelAtEveryScale) {
  struct Case {
    int scale;
    QPoint step;  // one pointer move, in the server's pixels
    int steps;
  } const cases[] = {
      {1, {10, 5}, 12},
      {2, {10, 5}, 12},
      {2, {-10, -6}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("scale %1, %2 moves of (%3,%4)")
                     .arg(c.scale)
                     .arg(c.steps)
                     .arg(c.step.x())
                     .arg(c.step.y())
                     .toStdString());
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    QProcess program;
    ASSERT_TRUE(testsupport::startProgram(program, QStringLiteral(ORVANTA_PROGRAM), config.path(),
                                          {QStringLiteral("QT_SCALE_FACTOR=%1").arg(c.scale)}));
    const QRect before = testsupport::waitForWindow(QStringLiteral("^Orvanta$"));
    ASSERT_FALSE(before.isEmpty());

    // Pressed on the strip's title, along the window's top, away from its boxes.
    const QPoint start(before.left() + before.width() / 2, before.top() + 8 * c.scale);
    xdotool({"mousemove", number(start.x()), number(start.y())});
    xdotool({"mousedown", "1"});
    for (int i = 1; i <= c.steps; ++i) {
      const QPoint at = start + c.step * i;
      xdotool({"mousemove", number(at.x()), number(at.y())});
      QThread::msleep(20);
    }
    xdotool({"mouseup", "1"});

    const QPoint travel = c.step * c.steps;
    QRect after;
    for (int i = 0; i < 50; ++i) {
      after = testsupport::waitForWindow(QStringLiteral("^Orvanta$"));
      if (after.topLeft() == before.topLeft() + travel) break;
      QThread::msleep(100);
    }
    EXPECT_EQ(text(after.topLeft()), text(before.topLeft() + travel));
    EXPECT_EQ(after.size(), before.size());

    program.terminate();
    EXPECT_TRUE(program.waitForFinished(10000));
  }
}

}  // namespace
