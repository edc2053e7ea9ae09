#pragma once
// Helpers for the tests that run the built program on their private X server: start it
// with a configuration folder of the test's own, find its mapped windows by name, click.
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

namespace testsupport {

// Starts `program` with XDG_CONFIG_HOME set to `configHome` on Qt's xcb platform, its
// output forwarded to the test's; false when it did not start within 10 s. It runs on its
// real desktop services whatever ORVANTA_PLATFORM asks of the test's own process.
// `environment` adds or replaces variables ("NAME=value") of the program's environment.
bool startProgram(QProcess& process, const QString& program, const QString& configHome,
                  const QStringList& environment = {});

// The standard output of a tool run to its end (at most 5 s), trimmed.
QString run(const QString& tool, const QStringList& arguments);

// Window ids of the mapped windows whose name matches the pattern (xdotool's).
QStringList mappedWindowIds(const QString& namePattern);

// A window's place on screen as the X server has it (xwininfo), and whether it is
// viewable (mapped, and its parents too).
struct WindowInfo {
  QRect rect;
  bool viewable = false;
};
WindowInfo windowInfo(const QString& id);

// The first mapped window of that name taller than a title strip (16 px), with its
// place on screen (a keyboard window's strip included); empty when there is none.
QRect mappedWindow(const QString& namePattern);

// mappedWindow(), asked again every 100 ms for up to 10 s, then until the window manager
// has settled it: the same rectangle on two reads 50 ms apart.
QRect waitForWindow(const QString& namePattern);

// Sends `signal` to the program and returns how long it took to end; -1 when it still runs
// 5 s after.
qint64 endWith(QProcess& program, int signal);

// A real pointer click: moves the pointer there and clicks the button (1 to 3).
void clickAt(QPoint p, int button = 1);

}  // namespace testsupport
