// The built program with spoken keys and click sounds, on every state of the speech service
// (speech-dispatcher running, started on demand, or never answering) and of the sound
// server (working, absent, never answering): the keys type at once whatever speech does,
// and a termination signal ends the program at once, cleanly, with the settings written.
// Runs on a private PulseAudio server (tests/with-pulse) of its own X server.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <memory>
#include <optional>

#include "support/PrefsFile.h"
#include "support/ReceiverProcess.h"
#include "support/SilentSocket.h"
#include "support/Wait.h"
#include "support/X11Program.h"

namespace {

using testsupport::SilentSocket;

enum class Speech { Running, StartedOnDemand, NeverAnswers };
enum class Sound { Working, Absent, NeverAnswers };

const char* nameOf(Speech speech) {
  switch (speech) {
    case Speech::Running:
      return "speech-dispatcher running";
    case Speech::StartedOnDemand:
      return "speech-dispatcher started on demand";
    case Speech::NeverAnswers:
      return "a speech service that never answers";
  }
  return "";
}
const char* nameOf(Sound sound) {
  switch (sound) {
    case Sound::Working:
      return "a working sound server";
    case Sound::Absent:
      return "no sound server";
    case Sound::NeverAnswers:
      return "a sound server that never answers";
  }
  return "";
}

// The program with keys spoken and clicks played, its speech service and sound server as
// a case asks, typing into a receiver of its own.
class SpokenKeysProgram {
 public:
  SpokenKeysProgram(Speech speech, Sound sound) {
    EXPECT_TRUE(config_.isValid() && runtime_.isValid());
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Clicks at volume 70, keys spoken.
    testsupport::prefsWith(config_.path(), {{7, "acceso"}, {8, "70"}, {10, "acceso"}});
    prefsFile_ = config_.filePath(QStringLiteral("orvanta/Preferenze Orvanta 3.0"));

    const QString speechFolder = runtime_.filePath(QStringLiteral("speech-dispatcher"));
    QDir().mkpath(speechFolder);
    const QString speechSocket = speechFolder + QStringLiteral("/speechd.sock");
    if (speech == Speech::NeverAnswers) hungSpeech_ = std::make_unique<SilentSocket>(speechSocket);
    // The speech service and the program meet in a runtime folder of this test's own.
    QStringList environment{QStringLiteral("XDG_RUNTIME_DIR=") + runtime_.path()};
    if (speech == Speech::Running) startSpeechService(speechSocket, environment);
    if (sound == Sound::Absent)
      environment << QStringLiteral("PULSE_SERVER=unix:/nonexistent/native");
    if (sound == Sound::NeverAnswers) {
      const QString path = runtime_.filePath(QStringLiteral("native"));
      hungSound_ = std::make_unique<SilentSocket>(path);
      environment << QStringLiteral("PULSE_SERVER=unix:") + path;
    }
    started_ = testsupport::startProgram(program_, QStringLiteral(ORVANTA_PROGRAM), config_.path(),
                                         environment);
    if (started_) keyboard_ = testsupport::waitForWindow(QStringLiteral("^Orvanta$"));
  }

  ~SpokenKeysProgram() {
    if (program_.state() != QProcess::NotRunning) {
      program_.kill();
      program_.waitForFinished(5000);
    }
    // No speech service started for this test outlives it.
    testsupport::run(QStringLiteral("pkill"),
                     {QStringLiteral("-f"), QStringLiteral("socket-path ") + runtime_.path()});
    if (service_) {
      service_->kill();
      service_->waitForFinished(5000);
    }
  }

  bool ready() const { return started_ && !keyboard_.isEmpty() && receiver_.window() != 0; }
  QProcess& process() { return program_; }
  QString prefsFile() const { return prefsFile_; }

  // Clicks a letter key of the first start's layout: 0 "q", 1 "w", 2 "e"...
  void clickLetter(int index) {
    testsupport::clickAt(keyboard_.topLeft() + QPoint(55 + 28 * index, 113));
  }

  // Waits for the receiver's next key with text; its keysym name, empty when none came.
  QString nextKey(int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
      const std::optional<QString> line = receiver_.nextLine(int(timeoutMs - clock.elapsed()));
      if (!line) break;
      const QStringList words = line->split(QLatin1Char(' '));
      if (words.size() >= 4 && words[0] == QLatin1String("key") && words[1] == QLatin1String("0"))
        return words[3];
    }
    return {};
  }

 private:
  void startSpeechService(const QString& socket, const QStringList& environment) {
    service_ = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : environment)
      env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    service_->setProcessEnvironment(env);
    service_->start(QStringLiteral("speech-dispatcher"),
                    {QStringLiteral("--run-single"), QStringLiteral("--communication-method"),
                     QStringLiteral("unix_socket"), QStringLiteral("--socket-path"), socket,
                     QStringLiteral("--timeout"), QStringLiteral("0")});
    EXPECT_TRUE(service_->waitForStarted(5000));
    EXPECT_TRUE(testsupport::waitUntil([&] { return QFile::exists(socket); }, 10000))
        << "speech-dispatcher made no socket";
  }

  QTemporaryDir config_;
  QTemporaryDir runtime_;
  QString prefsFile_;
  std::unique_ptr<SilentSocket> hungSpeech_;
  std::unique_ptr<SilentSocket> hungSound_;
  std::unique_ptr<QProcess> service_;
  testsupport::ReceiverProcess receiver_;
  QProcess program_;
  bool started_ = false;
  QRect keyboard_;
};

TEST(SpokenKeys, TypeAtOnceAndQuitAtOnceWhateverSpeechAndTheSoundServerDo) {
  const bool dispatcherInstalled =
      !QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty();
  for (const Speech speech : {Speech::Running, Speech::StartedOnDemand, Speech::NeverAnswers}) {
    // Without speech-dispatcher installed, its start on demand is its absence.
    if (speech == Speech::Running && !dispatcherInstalled) continue;
    for (const Sound sound : {Sound::Working, Sound::Absent, Sound::NeverAnswers}) {
      SCOPED_TRACE(std::string(nameOf(speech)) + ", " + nameOf(sound));
      SpokenKeysProgram program(speech, sound);
      ASSERT_TRUE(program.ready());
      // The first spoken key, and one clicked right after it: both typed at once.
      program.clickLetter(0);
      EXPECT_EQ(program.nextKey(1000), QStringLiteral("q"));
      QThread::msleep(100);
      program.clickLetter(1);
      EXPECT_EQ(program.nextKey(1000), QStringLiteral("w"));
      QThread::msleep(150);
      QFile::remove(program.prefsFile());

      const qint64 took = testsupport::endWith(program.process(), SIGTERM);
      ASSERT_GE(took, 0) << "still running 5 s after SIGTERM";
      EXPECT_LE(took, 300);
      EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(program.process().exitCode(), 0);
      QFile prefs(program.prefsFile());
      EXPECT_TRUE(prefs.open(QIODevice::ReadOnly) && prefs.readAll().count('\n') == 70)
          << "the settings were not written";
    }
  }
}

// Quits at every moment around spoken keys and clicks, from before the speech engine is
// ready to while it speaks: each one clean, none an abort.
TEST(SpokenKeys, QuitsAtAnyMomentNeverAbort) {
  const bool dispatcherInstalled =
      !QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty();
  QRandomGenerator random(20261227);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    // A speech-dispatcher of its own for every round where it is installed: its start on
    // demand is the table's, and on a loaded machine it may give way to flite.
    SpokenKeysProgram program(dispatcherInstalled ? Speech::Running : Speech::StartedOnDemand,
                              Sound::Working);
    ASSERT_TRUE(program.ready());
    const int keys = 1 + round % 3;
    for (int k = 0; k < keys; ++k) {
      program.clickLetter(k);
      QThread::msleep(random.bounded(0, 300));
    }
    QThread::msleep(random.bounded(0, 1500));
    const qint64 took = testsupport::endWith(program.process(), SIGTERM);
    ASSERT_GE(took, 0) << "still running 5 s after SIGTERM";
    EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit) << "the quit crashed";
    EXPECT_EQ(program.process().exitCode(), 0);
  }
}

}  // namespace
