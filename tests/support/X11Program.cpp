/*
 * Runs a program as a child process and drives it from outside with xdotool and xwininfo, so the
 * tests see windows as the X server has them. The queries are layered: run() collects a tool's
 * output, mappedWindowIds() and windowInfo() parse it, mappedWindow() picks one window and
 * waitForWindow() polls that until its rectangle settles. Nothing is kept between calls; the
 * caller owns the QProcess.
 */
#include "support/X11Program.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QThread>

#include <sys/types.h>
#include <csignal>

namespace testsupport {

bool startProgram(QProcess& process, const QString& program, const QString& configHome,
                  const QStringList& environment) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  // Removed before the caller's entries are applied, so `environment` can still set it.
  env.remove(QStringLiteral("ORVANTA_PLATFORM"));
  // The split is at the first '=': "A=b=c" sets A to "b=c".
  for (const QString& variable : environment)
    env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(program, {});
  return process.waitForStarted(10000);
}

qint64 endWith(QProcess& program, int signal) {
  QElapsedTimer clock;
  clock.start();
  ::kill(pid_t(program.processId()), signal);
  if (!program.waitForFinished(5000)) return -1;
  return clock.elapsed();
}

QString run(const QString& tool, const QStringList& arguments) {
  QProcess p;
  p.start(tool, arguments);
  // The result is not checked: a missing tool gives an empty string, not an error.
  p.waitForFinished(5000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QStringList mappedWindowIds(const QString& namePattern) {
  return run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--name"), namePattern})
      .split('\n', Qt::SkipEmptyParts);
}

WindowInfo windowInfo(const QString& id) {
  const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
  auto value = [&info](const char* label) {
    const qsizetype at = info.indexOf(QLatin1String(label));
    // A missing label gives -1, so a window gone since the search has height -1 and mappedWindow()
    // passes it over.
    return at < 0 ? -1 : info.mid(at + qstrlen(label)).section('\n', 0, 0).trimmed().toInt();
  };
  return {QRect(value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"),
                value("Height:")),
          info.contains(QLatin1String("Map State: IsViewable"))};
}

QRect mappedWindow(const QString& namePattern) {
  for (const QString& id : mappedWindowIds(namePattern)) {
    // A whole window, not a window manager's or tool's 16-pixel strip of that name.
    if (const QRect rect = windowInfo(id).rect; rect.height() > 16) return rect;
  }
  return {};
}

QRect waitForWindow(const QString& namePattern) {
  QRect last;
  for (int i = 0; i < 100 && last.isEmpty(); ++i) {
    last = mappedWindow(namePattern);
    if (last.isEmpty()) QThread::msleep(100);
  }
  // A window manager frames and places a window after it maps.
  for (int i = 0; i < 100 && !last.isEmpty(); ++i) {
    QThread::msleep(50);
    const QRect now = mappedWindow(namePattern);
    if (now == last) return now;
    last = now;
  }
  // Reached when no window came, when it vanished while settling, or when it still changed after
  // 100 reads.
  return {};
}

void clickAt(QPoint p, int button) {
  QProcess::execute(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                     QStringLiteral("click"), QString::number(button)});
}

}  // namespace testsupport
