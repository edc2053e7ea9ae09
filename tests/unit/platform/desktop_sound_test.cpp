// The real sound service: decoding WAV and MP3 files once into memory, refusing what
// it cannot read, and playing without an audio device.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/x11/DesktopServices.h"

namespace platform {
namespace {

const QString kData = QStringLiteral(ORVANTA_TEST_DATA);

int peakAmplitude(const DecodedSound& sound) {
  int peak = 0;
  const auto* samples = reinterpret_cast<const short*>(sound.samples.constData());
  for (qsizetype i = 0; i < sound.samples.size() / 2; ++i)
    peak = std::max(peak, std::abs(int(samples[i])));
  return peak;
}

TEST(DecodeSoundFile, DecodesWavAndMp3ToPcm) {
  struct Case {
    const char* file;
    int sampleRate;
    int channels;
    qint64 minFrames;  // an MP3 carries the encoder's padding as well
    qint64 maxFrames;
  };
  // Made with sox: 0.05 s of 880 Hz mono at 22050 Hz; 0.1 s of 440 Hz stereo at 44100 Hz.
  const Case cases[] = {
      {"tone.wav", 22050, 1, 1102, 1103},
      {"tone.mp3", 44100, 2, 4410, 4410 + 2 * 1152 + 1105},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::optional<DecodedSound> sound =
        decodeSoundFile(kData + QLatin1Char('/') + QLatin1String(c.file));
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->sampleRate, c.sampleRate);
    EXPECT_EQ(sound->channels, c.channels);
    EXPECT_GE(sound->frames(), c.minFrames);
    EXPECT_LE(sound->frames(), c.maxFrames);
    EXPECT_EQ(sound->samples.size() % (2 * c.channels), 0);
    // Half volume: peaks near 16384, far from silence and from clipping.
    EXPECT_GT(peakAmplitude(*sound), 12000);
    EXPECT_LT(peakAmplitude(*sound), 20000);
  }
}

TEST(DecodeSoundFile, RefusesWhatIsNotASound) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    const char* name;
    QByteArray bytes;  // empty: the file is not created
  };
  QByteArray truncatedWav;
  {
    QFile wav(kData + QStringLiteral("/tone.wav"));
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
    truncatedWav = wav.read(44);  // the header only, no samples
  }
  const Case cases[] = {
      {"missing.wav", {}},
      {"empty.wav", QByteArray("")},
      {"text.mp3", QByteArray("this is not a sound at all, just some text\n")},
      {"garbage.wav", QByteArray("RIFF\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00junk", 28)},
      {"header-only.wav", truncatedWav},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QLatin1String(c.name));
    if (!c.bytes.isNull()) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.bytes);
    }
    EXPECT_FALSE(decodeSoundFile(path).has_value());
  }
  EXPECT_FALSE(decodeSoundFile(dir.path()).has_value());  // a folder
  EXPECT_FALSE(decodeSoundFile(QString()).has_value());
}

TEST(DesktopSoundService, MissingFileIsNoSoundAndVolumeBelongsToTheSound) {
  const std::unique_ptr<SoundService> service = makeDesktopSoundService();
  EXPECT_EQ(service->load(kData + QStringLiteral("/absent.wav")), nullptr);

  const std::shared_ptr<Sound> sound = service->load(kData + QStringLiteral("/tone.mp3"));
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->volume(), 100);
  const std::shared_ptr<Sound> sameSound = sound;  // another user of the shared object
  sound->setVolume(35);
  EXPECT_EQ(sameSound->volume(), 35);
  sameSound->setVolume(250);
  EXPECT_EQ(sound->volume(), 100);
  sameSound->setVolume(-3);
  EXPECT_EQ(sound->volume(), 0);
}

TEST(DesktopSoundService, OverlappingPlaysReturnAndTheSoundCanGoAway) {
  // Whether or not this machine has an audio device, play() starts the sound and
  // returns; releasing the sound while it plays stops it cleanly: no play keeps it
  // alive, and the service goes on loading and playing.
  const std::unique_ptr<SoundService> service = makeDesktopSoundService();
  std::shared_ptr<Sound> sound = service->load(kData + QStringLiteral("/tone.wav"));
  ASSERT_NE(sound, nullptr);
  sound->setVolume(0);
  for (int i = 0; i < 5; ++i) sound->play();
  QCoreApplication::processEvents();
  const std::weak_ptr<Sound> released = sound;
  sound.reset();
  EXPECT_TRUE(released.expired());
  QCoreApplication::processEvents();

  const std::shared_ptr<Sound> next = service->load(kData + QStringLiteral("/tone.wav"));
  ASSERT_NE(next, nullptr);
  next->setVolume(0);
  next->play();
  QCoreApplication::processEvents();
  EXPECT_EQ(next->volume(), 0);
}

}  // namespace
}  // namespace platform
