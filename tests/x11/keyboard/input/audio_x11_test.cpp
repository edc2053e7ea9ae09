// Sounds and speech as a user hears them: played through a private PulseAudio server
// (tests/with-pulse) and recorded from its null sink's monitor. A key click with the
// sound on is heard at once and whole, and nothing with it off; each interface sound is
// heard; a typed key is spoken, by speech-dispatcher or, where it cannot be reached, by flite.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "Recorder.h"
#include "framework/BevelButton.h"
#include "framework/SingleInstance.h"
#include "keyboard/window/Finestra1.h"
#include "platform/Platform.h"
#include "platform/x11/DesktopServices.h"
#include "support/Wait.h"

namespace {

QString resource(const char* name) {
  return QDir(QCoreApplication::applicationDirPath())
      .filePath(QStringLiteral("../Resources/%1").arg(QLatin1String(name)));
}

class Audio : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(recorder.running()) << "parec records nothing from the test's sound server";
    keyboard.settings.SuonoTasto = true;
    keyboard.settings.volumeclick = 70;
    // As the start does with the sound on: the sound server is asked in the background.
    keyboard.input().PrepareFeedback();
    recorder.record(300);
  }
  // Lets a sound that is still playing end, so the next one is heard on its own.
  void untilSilent() {
    for (int i = 0; i < 60; ++i) {
      const qint64 from = recorder.mark();
      recorder.record(100);
      if (recorder.audibleSamples(from, 100) == 0) return;
    }
  }

  Recorder recorder;
  Finestra1& keyboard = SingleInstance<Finestra1>::get();
};

TEST_F(Audio, KeyClickIsHeardAtOnceAndWholeOnlyWithTheSoundOn) {
  const std::optional<platform::DecodedSound> click =
      platform::decodeSoundFile(resource("ClickWave.wav"));
  ASSERT_TRUE(click);
  const qint64 at = recorder.mark();
  keyboard.Tasto(26)->click();
  recorder.record(600);
  const qint64 first = recorder.firstAudible(at, 300);
  ASSERT_GE(first, 0) << "the click was not heard within 300 ms";
  // Whole: the click fades out to its end, as its file does, rather than stopping
  // short at full strength. (The server may skip the first milliseconds of a new stream
  // in what its monitor records, never its end.)
  qint64 last = first;
  int peak = 0;
  for (qint64 i = first; i < first + Recorder::kRate / 2; ++i) {
    const int level = recorder.level(i);
    if (level > Recorder::kThreshold) last = i;
    peak = std::max(peak, level);
  }
  int ending = 0;
  for (qint64 i = last - Recorder::kRate / 500; i <= last; ++i)
    ending = std::max(ending, recorder.level(i));
  EXPECT_LT(ending, peak / 4) << "the click stopped short at " << ending << " of " << peak;
  EXPECT_GE(last - first, click->frames() * Recorder::kRate / click->sampleRate / 3)
      << "too little of the click was heard";

  untilSilent();
  keyboard.settings.SuonoTasto = false;
  const qint64 quiet = recorder.mark();
  keyboard.Tasto(27)->click();
  recorder.record(500);
  EXPECT_EQ(recorder.audibleSamples(quiet, 500), 0) << "a click sounded with the sound off";
}

TEST_F(Audio, ClickPlaysAtTheVolumeOfTheSettings) {
  auto peakAt = [this](int volume) {
    untilSilent();
    keyboard.settings.volumeclick = volume;
    const qint64 at = recorder.mark();
    keyboard.Tasto(26)->click();
    recorder.record(400);
    int peak = 0;
    for (qint64 i = at; i < at + Recorder::kRate * 4 / 10; ++i)
      peak = std::max(peak, recorder.level(i));
    return peak;
  };
  const int loud = peakAt(80);
  const int soft = peakAt(40);
  ASSERT_GT(soft, 0);
  EXPECT_NEAR(double(loud) / soft, 2.0, 0.4) << loud << " at 80, " << soft << " at 40";
}

TEST_F(Audio, OverlappingClicksAreAllHeard) {
  const qint64 at = recorder.mark();
  for (int i = 0; i < 3; ++i) {
    keyboard.Tasto(26 + i)->click();
    recorder.record(15);
  }
  recorder.record(600);
  EXPECT_GE(recorder.firstAudible(at, 300), 0);
  // The third click, 30 ms after the first, still sounds after the first one's end.
  const std::optional<platform::DecodedSound> click =
      platform::decodeSoundFile(resource("ClickWave.wav"));
  ASSERT_TRUE(click);
  const qint64 first = recorder.firstAudible(at, 300);
  const qint64 clickSamples = click->frames() * Recorder::kRate / click->sampleRate;
  EXPECT_GT(recorder.audibleSamples(first + clickSamples, 100), 0);
}

TEST_F(Audio, EveryInterfaceSoundIsHeard) {
  for (const char* name : {"ClickWave", "Block", "Whitenoise", "Whip", "Sucklet", "Slasher",
                           "ScratchyPluck", "LoadUp"}) {
    SCOPED_TRACE(name);
    untilSilent();
    const qint64 at = recorder.mark();
    // The hide/show sound set to that name in the preferences.
    keyboard.settings.SuonoONOFF = QString::fromLatin1(name);
    keyboard.input().suonaONOFFfinestra();
    recorder.record(400);
    EXPECT_GE(recorder.firstAudible(at, 300), 0) << name << " was not heard within 300 ms";
  }
  untilSilent();
  const qint64 at = recorder.mark();
  keyboard.settings.SuonoONOFF = QStringLiteral("None");
  keyboard.input().suonaONOFFfinestra();
  recorder.record(400);
  EXPECT_EQ(recorder.audibleSamples(at, 400), 0);
}

// Run twice: once as desktops have it, through a speech-dispatcher serving the test's
// runtime folder (ORVANTA_TEST_SPEECH=speechd), once where speech-dispatcher cannot be
// reached, through flite (ORVANTA_TEST_SPEECH=flite).
TEST_F(Audio, TypedKeyIsSpoken) {
  const QString expected = qEnvironmentVariable("ORVANTA_TEST_SPEECH");
  ASSERT_TRUE(expected == QLatin1String("speechd") || expected == QLatin1String("flite"));
  const QString socket =
      qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/speech-dispatcher/speechd.sock");
  QProcess dispatcher;
  if (expected == QLatin1String("speechd")) {
    if (QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty())
      GTEST_SKIP() << "speech-dispatcher is not installed (scripts/install-deps installs it)";
    // Started ahead, as a desktop's session does: its start on demand is the program
    // test's (it can take seconds on a loaded machine, and then flite speaks).
    QDir().mkpath(QFileInfo(socket).path());
    dispatcher.start(QStringLiteral("speech-dispatcher"),
                     {QStringLiteral("--run-single"), QStringLiteral("--communication-method"),
                      QStringLiteral("unix_socket"), QStringLiteral("--socket-path"), socket,
                      QStringLiteral("--timeout"), QStringLiteral("0")});
    ASSERT_TRUE(dispatcher.waitForStarted(5000));
    ORVANTA_ASSERT_UNTIL(QFile::exists(socket), 20000) << "speech-dispatcher made no socket";
  }
  QStringList messages;
  keyboard.input().SpeechFailedMessage = [&messages](QWidget*, const QString& m) { messages << m; };
  untilSilent();
  const qint64 at = recorder.mark();
  keyboard.input().PronunciaUSA(QStringLiteral("a"));
  recorder.record(5000);
  EXPECT_GE(recorder.firstAudible(at, 5000), 0) << "nothing was spoken";
  EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
  keyboard.input().SpeechFailedMessage = nullptr;

  // Where speech-dispatcher cannot be reached, none was started on demand either.
  if (expected == QLatin1String("flite")) {
    EXPECT_FALSE(QFile::exists(socket));
  }
}

}  // namespace
