#pragma once
// What the private sound server plays, recorded from its null sink's monitor with parec
// (tests/with-pulse starts the server): mono, 16-bit, 44.1 kHz.
#include <QByteArray>
#include <QProcess>

#include <cstdint>

class Recorder {
 public:
  static constexpr int kRate = 44100;
  // Far above the null sink's exact silence (0) and any dither.
  static constexpr int kThreshold = 64;

  Recorder();
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Whether parec runs and its stream delivers samples.
  bool running() const { return running_; }

  // The number of samples recorded so far: "now" in the recording.
  qint64 mark();
  // Lets events run for `ms` while recording goes on.
  void record(int ms);

  // The first sample at or after `from` (and before `from` + `withinMs`) whose level is
  // above the silence threshold; -1 when all of them are silent.
  qint64 firstAudible(qint64 from, int withinMs);
  // The number of samples above the threshold in that stretch.
  qint64 audibleSamples(qint64 from, int withinMs);
  // The absolute level of one sample; 0 past the end of the recording.
  int level(qint64 index);

 private:
  void read();
  std::int16_t sample(qint64 index) const;

  QProcess parec_;
  QByteArray data_;
  bool running_ = false;
};
