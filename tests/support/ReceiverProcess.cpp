/*
 * Starts a child process, learns its window id and rectangle from the first line it prints, and
 * hands out later output through nextLine, which the constructor uses too.
 */
#include "support/ReceiverProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace testsupport {

ReceiverProcess::ReceiverProcess(const QStringList& arguments) {
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start(QStringLiteral(ORVANTA_RECEIVER), arguments);
  const auto ready = nextLine(10000);
  if (!ready || !ready->startsWith(QLatin1String("ready "))) return;
  // For example, "ready 42 10 20 300 200" gives window 42 and a 300x200 rectangle at (10, 20).
  const QStringList f = ready->split(' ');
  window_ = f.value(1).toULong();
  geometry_ = QRect(f.value(2).toInt(), f.value(3).toInt(), f.value(4).toInt(), f.value(5).toInt());
}

ReceiverProcess::~ReceiverProcess() {
  process_.closeWriteChannel();
  if (!process_.waitForFinished(3000)) {
    process_.kill();
    process_.waitForFinished();
  }
}

std::optional<QString> ReceiverProcess::nextLine(int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!process_.canReadLine()) {
    if (clock.elapsed() > timeoutMs) return std::nullopt;
    QCoreApplication::processEvents();
    // Blocks for at most 5 ms, so this process's own events get regular turns.
    process_.waitForReadyRead(5);
  }
  return QString::fromUtf8(process_.readLine()).chopped(1);
}

}  // namespace testsupport
