/*
 * Collects parec's raw output in one growing buffer and answers questions about loudness by sample
 * index. The buffer grows only when the pipe is drained, so marking, recording and the queries
 * each do that first. A caller takes a mark, triggers a sound, records for a while, then searches
 * from the mark.
 */
#include "Recorder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <cstdlib>
#include <cstring>

Recorder::Recorder() {
  const QString sink = qEnvironmentVariable("ORVANTA_TEST_SINK", QStringLiteral("orvanta_test"));
  parec_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  parec_.start(QStringLiteral("parec"),
               {QStringLiteral("--device=%1.monitor").arg(sink), QStringLiteral("--raw"),
                QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRate),
                QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
  if (!parec_.waitForStarted(5000)) return;
  // Running once samples arrive (the monitor delivers silence while nothing plays).
  QDeadlineTimer deadline(5000);
  while (data_.size() < kRate / 10 * 2 && !deadline.hasExpired()) record(20);
  // 100 ms must have arrived: 4410 samples, 8820 bytes.
  running_ = data_.size() >= kRate / 10 * 2;
}

Recorder::~Recorder() {
  parec_.kill();
  parec_.waitForFinished(2000);
}

// A chunk may end inside a sample; size() / 2 ignores the odd byte until the next chunk completes
// it.
void Recorder::read() { data_.append(parec_.readAllStandardOutput()); }

qint64 Recorder::mark() {
  read();
  return data_.size() / 2;
}

void Recorder::record(int ms) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    parec_.waitForReadyRead(5);
    read();
  }
  read();
}

// Does no bounds check: callers keep the index below data_.size() / 2.
std::int16_t Recorder::sample(qint64 index) const {
  std::int16_t value = 0;
  std::memcpy(&value, data_.constData() + index * 2, 2);
  return value;
}

qint64 Recorder::firstAudible(qint64 from, int withinMs) {
  read();
  // 300 ms spans 13230 samples, capped at what is recorded, so a recording that is too short looks
  // like silence.
  const qint64 end = std::min<qint64>(data_.size() / 2, from + qint64(withinMs) * kRate / 1000);
  for (qint64 i = from; i < end; ++i)
    if (std::abs(int(sample(i))) > kThreshold) return i;
  return -1;
}

qint64 Recorder::audibleSamples(qint64 from, int withinMs) {
  read();
  const qint64 end = std::min<qint64>(data_.size() / 2, from + qint64(withinMs) * kRate / 1000);
  qint64 count = 0;
  for (qint64 i = from; i < end; ++i)
    if (std::abs(int(sample(i))) > kThreshold) ++count;
  return count;
}

int Recorder::level(qint64 index) {
  read();
  if (index < 0 || index >= data_.size() / 2) return 0;
  return std::abs(int(sample(index)));
}
