// Sounds: each file is decoded once with libsndfile (WAV, and MP3 through its mpg123
// support) and played from memory through a Qt Multimedia audio sink per play, so that
// plays of one sound may overlap.
//
// A sound server starts a stream only once it holds its pre-buffer, and the sink drops
// what the server still holds when it stops at the end of its data. So every sound
// carries a tail of silence longer than the stream's buffer: the stream starts at once
// however short the sound, and what the stop drops is only that silence.
#include <sndfile.h>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QList>
#include <QObject>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/x11/AudioOutput.h"
#include "platform/x11/DesktopServices.h"

namespace platform {

namespace {

// The silence after every sound: longer than a sound server's stream buffer and its
// pre-buffer (about 150 ms for Qt's streams).
constexpr int kTailMs = 250;

int bytesFor(int ms, const DecodedSound& sound) {
  return sound.sampleRate * sound.channels * 2 * ms / 1000;
}

// Closes the libsndfile handle however the decoding ends.
struct SndFileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndFileHandle = std::unique_ptr<SNDFILE, SndFileCloser>;

class DesktopSound : public Sound {
 public:
  DesktopSound(DecodedSound decoded, std::shared_ptr<AudioOutput> output)
      : decoded_(std::move(decoded)), output_(std::move(output)) {
    decoded_.samples.append(QByteArray(bytesFor(kTailMs, decoded_), '\0'));
    format_.setSampleRate(decoded_.sampleRate);
    format_.setChannelCount(decoded_.channels);
    format_.setSampleFormat(QAudioFormat::Int16);
  }

  // The plays still under way end one at a time. Deleting a sink handles pending events,
  // and one of them may end another play meanwhile.
  ~DesktopSound() override {
    QList<QPointer<QAudioSink>> playing;
    for (QAudioSink* sink : players_.findChildren<QAudioSink*>(Qt::FindDirectChildrenOnly))
      playing.append(sink);
    for (const QPointer<QAudioSink>& sink : playing) delete sink.data();
  }

  void setVolume(int volume) override { volume_ = std::clamp(volume, 0, 100); }
  int volume() const override { return volume_; }

  void play() override {
    const QAudioDevice device = output_->device();
    if (device.isNull()) return;  // no audio device (or no answer yet): silence

    // Each play gets its own sink reading its own buffer over the shared samples; both
    // go away when the play ends, or with the sound.
    auto* sink = new QAudioSink(device, format_, &players_);
    auto* buffer = new QBuffer(sink);
    buffer->setData(decoded_.samples);  // implicitly shared, not copied
    buffer->open(QIODevice::ReadOnly);
    sink->setVolume(volume_ / 100.0);
    // A finished play's sink is deleted, which stops it: never stopped first. A Qt
    // PulseAudio sink goes on ticking for a moment after it was stopped, with its stream
    // released, and a tick then aborts in libpulse; a sink's destructor handles pending
    // events, so such a tick would come whenever another sink is deleted meanwhile.
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
      if (state == QAudio::IdleState || state == QAudio::StoppedState) sink->deleteLater();
    });
    sink->start(buffer);
    if (sink->error() != QAudio::NoError) sink->deleteLater();
  }

 private:
  DecodedSound decoded_;
  std::shared_ptr<AudioOutput> output_;
  QAudioFormat format_;
  int volume_ = 100;
  QObject players_;  // parent of the sinks still playing
};

class DesktopSoundService : public SoundService {
 public:
  std::shared_ptr<Sound> load(const QString& path) override {
    std::optional<DecodedSound> decoded = decodeSoundFile(path);
    if (!decoded) return nullptr;
    return std::make_shared<DesktopSound>(std::move(*decoded), output_);
  }
  bool awaitsServer() const override { return !output_->known(); }

 private:
  // Looked up from the service's creation, the first sound's loading.
  std::shared_ptr<AudioOutput> output_ = AudioOutput::shared();
};

}  // namespace

std::optional<DecodedSound> decodeSoundFile(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  if (name.isEmpty()) return std::nullopt;
  SF_INFO info{};
  SndFileHandle file(sf_open(name.constData(), SFM_READ, &info));
  if (!file || info.channels <= 0 || info.samplerate <= 0) return std::nullopt;

  DecodedSound decoded;
  decoded.sampleRate = info.samplerate;
  decoded.channels = info.channels;
  // Read until the decoder stops rather than trusting the frame count, which MP3
  // files only estimate.
  constexpr sf_count_t kChunkFrames = 4096;
  std::vector<short> chunk(static_cast<size_t>(kChunkFrames * info.channels));
  for (;;) {
    const sf_count_t got = sf_readf_short(file.get(), chunk.data(), kChunkFrames);
    if (got <= 0) break;
    decoded.samples.append(reinterpret_cast<const char*>(chunk.data()),
                           static_cast<qsizetype>(got * info.channels * sizeof(short)));
  }
  if (sf_error(file.get()) != SF_ERR_NO_ERROR || decoded.samples.isEmpty()) return std::nullopt;
  return decoded;
}

std::unique_ptr<SoundService> makeDesktopSoundService() {
  return std::make_unique<DesktopSoundService>();
}

}  // namespace platform
