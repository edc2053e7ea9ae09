/*
 * Starts a child process and turns the lines it prints into state. The process's output signal
 * drives read(), which replaces the text, sets the flags and queues key times; the accessors
 * report what has arrived so far, and nextKeyTime takes times off the queue in order.
 */
#include "support/TextFieldReceiver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QTest>
#include <QUrl>

namespace testsupport {

TextFieldReceiver::TextFieldReceiver(const QStringList& arguments) {
  // Connected before the start, so that no early output goes unnoticed.
  QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { read(); });
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  process_.setProcessEnvironment(env);
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start(QStringLiteral(ORVANTA_TEXT_FIELD_RECEIVER), arguments);
  // ready() tells the outcome: read() sets it from the receiver's READY line.
  static_cast<void>(QTest::qWaitFor([this] { return ready_; }, 10000));
}

TextFieldReceiver::~TextFieldReceiver() {
  process_.closeWriteChannel();
  if (!process_.waitForFinished(3000)) {
    process_.kill();
    process_.waitForFinished();
  }
}

qint64 TextFieldReceiver::nextKeyTime(int timeoutMs) {
  QElapsedTimer waited;
  waited.start();
  // A time already queued is returned at once, even with a timeout of 0.
  while (keyTimes_.empty() && waited.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // New output makes this call emit the signal that runs read(), which fills the queue.
    process_.waitForReadyRead(1);
  }
  if (keyTimes_.empty()) return -1;
  const qint64 time = keyTimes_.front();
  keyTimes_.pop_front();
  return time;
}

void TextFieldReceiver::read() {
  // One signal can cover several lines; an unfinished line stays buffered until the rest arrives.
  while (process_.canReadLine()) {
    // Only the line end goes: an empty field is reported as "TEXT " with its space.
    QByteArray line = process_.readLine();
    if (line.endsWith('\n')) line.chop(1);
    if (line.startsWith("READY")) ready_ = true;
    // Percent-encoding lets a line break in the field travel within one line: "TEXT a%0Ab" becomes
    // a, a line break, b.
    if (line.startsWith("TEXT ")) text_ = QUrl::fromPercentEncoding(line.mid(5));
    if (line.startsWith("KEY ")) keyTimes_.push_back(line.mid(4).toLongLong());
    if (line == "FOCUSOUT") lostFocus_ = true;
  }
}

}  // namespace testsupport
