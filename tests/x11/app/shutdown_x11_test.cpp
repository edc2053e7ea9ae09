// The built program under a real X server, as a session ends it: a termination signal
// ends it at once whatever window is open, even with a sound server that never answers,
// with the settings written and changed notes and a label being written kept; a second
// start hands over to the running keyboard and ends, unless that one never answers.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <csignal>
#include <cstring>
#include <map>

#include "support/PrefsFile.h"
#include "support/SilentSocket.h"
#include "support/Wait.h"
#include "support/X11Program.h"

namespace {

using testsupport::clickAt;
using testsupport::mappedWindow;
using testsupport::prefsWith;
using testsupport::SilentSocket;
using testsupport::waitForWindow;

const QString kKeyboard = QStringLiteral("^Orvanta$");

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sends SIGTERM and returns how long the program took to end (-1: still running after 5 s).
qint64 terminate(QProcess& program) {
  QElapsedTimer clock;
  clock.start();
  ::kill(pid_t(program.processId()), SIGTERM);
  if (!program.waitForFinished(5000)) return -1;
  return clock.elapsed();
}

TEST(Shutdown, SigtermWithTheQuitConfirmationOpenEndsWithinASecondAndWritesTheSettings) {
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  const QString prefsFile = config.filePath(QStringLiteral("orvanta/Preferenze Orvanta 3.0"));
  QProcess program;
  ASSERT_TRUE(testsupport::startProgram(program, QStringLiteral(ORVANTA_PROGRAM), config.path()));
  const QRect keyboard = waitForWindow(kKeyboard);
  ASSERT_FALSE(keyboard.isEmpty());
  clickAt(QPoint(keyboard.left() + 9, keyboard.top() + 8));  // the close box, on the strip
  ASSERT_FALSE(waitForWindow(QStringLiteral("^Warning!$")).isEmpty()) << "no confirmation";
  ASSERT_FALSE(QFile::exists(prefsFile));

  const qint64 took = terminate(program);
  ASSERT_GE(took, 0) << "still running 5 s after SIGTERM";
  EXPECT_LE(took, 1000);
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  const QByteArray bytes = bytesOf(prefsFile);
  EXPECT_EQ(bytes.count('\n'), 70);
  EXPECT_TRUE(bytes.startsWith("0\ndiretta\nestesa\n")) << bytes.left(40).toStdString();
}

TEST(Shutdown, SigtermWithChangedNotesAndNoDocumentLeavesARecoveryFile) {
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  prefsWith(config.path(), {{1, "400"}, {2, "appunti"}});  // the notes area open
  QProcess program;
  ASSERT_TRUE(testsupport::startProgram(program, QStringLiteral(ORVANTA_PROGRAM), config.path()));
  const QRect keyboard = waitForWindow(kKeyboard);
  ASSERT_FALSE(keyboard.isEmpty());
  // Into the notes area at the window's foot, then typed as a user's keys would.
  clickAt(QPoint(keyboard.center().x(), keyboard.bottom() - 20));
  // What the typing goes to is not under test here: should a window manager keep the
  // focus from the notes area, it is given to it directly.
  for (const QString& id : testsupport::mappedWindowIds(kKeyboard)) {
    if (testsupport::windowInfo(id).rect.width() > 300)
      testsupport::run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), id});
  }
  QThread::msleep(300);
  testsupport::run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                               QStringLiteral("30"), QStringLiteral("kept notes")});
  QThread::msleep(300);

  const qint64 took = terminate(program);
  ASSERT_GE(took, 0) << "still running 5 s after SIGTERM";
  EXPECT_LE(took, 1000);
  EXPECT_EQ(program.exitCode(), 0);
  const QStringList recovered = QDir(config.filePath(QStringLiteral("orvanta")))
                                    .entryList({QStringLiteral("Recovered notes *.txt")});
  ASSERT_EQ(recovered.size(), 1) << "no recovery file";
  EXPECT_EQ(bytesOf(config.filePath(QStringLiteral("orvanta/") + recovered[0])), "kept notes");
}

// The keyboard window (wider than the mini window) when it is mapped.
bool keyboardShown() {
  for (const QString& id : testsupport::mappedWindowIds(kKeyboard)) {
    const testsupport::WindowInfo info = testsupport::windowInfo(id);
    if (info.viewable && info.rect.width() > 300) return true;
  }
  return false;
}

TEST(Shutdown, ASecondStartShowsTheRunningKeyboardAndEndsWithoutTouchingTheSettings) {
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  // Self-hiding on: the running keyboard waits in the mini window.
  const QByteArray prefs = prefsWith(config.path(), {{18, "acceso"}});
  const QString prefsFile = config.filePath(QStringLiteral("orvanta/Preferenze Orvanta 3.0"));
  QProcess first;
  ASSERT_TRUE(testsupport::startProgram(first, QStringLiteral(ORVANTA_PROGRAM), config.path()));
  ASSERT_FALSE(waitForWindow(kKeyboard).isEmpty()) << "no mini window";
  QThread::msleep(500);
  ASSERT_FALSE(keyboardShown());

  QProcess second;
  ASSERT_TRUE(testsupport::startProgram(second, QStringLiteral(ORVANTA_PROGRAM), config.path()));
  ASSERT_TRUE(second.waitForFinished(5000)) << "the second start keeps running";
  EXPECT_EQ(second.exitCode(), 0);
  ORVANTA_WAIT_UNTIL(keyboardShown(), 5000);
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_EQ(bytesOf(prefsFile), prefs);

  ASSERT_GE(terminate(first), 0);
}

TEST(Shutdown, AStartAfterTheKeyboardWasKilledRunsAKeyboardOfItsOwn) {
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  prefsWith(config.path(), {});
  QProcess first;
  ASSERT_TRUE(testsupport::startProgram(first, QStringLiteral(ORVANTA_PROGRAM), config.path()));
  ORVANTA_ASSERT_UNTIL(keyboardShown(), 5000);
  first.kill();  // no clean-up: the lock file and the socket stay behind
  ASSERT_TRUE(first.waitForFinished(5000));
  ORVANTA_ASSERT_UNTIL(!keyboardShown(), 5000);

  QProcess second;
  ASSERT_TRUE(testsupport::startProgram(second, QStringLiteral(ORVANTA_PROGRAM), config.path()));
  // Sooner than the 3 s a start waits for a live keyboard that does not answer: the lock
  // of the killed one is not taken for a live one.
  ORVANTA_WAIT_UNTIL(keyboardShown(), 2500);
  EXPECT_EQ(second.state(), QProcess::Running);
  ASSERT_GE(terminate(second), 0);
  EXPECT_EQ(second.exitCode(), 0);
}

// The keyboard window of one process, when it is mapped.
bool keyboardOf(qint64 pid) {
  const QStringList ids =
      testsupport::run(
          QStringLiteral("xdotool"),
          {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
           QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"), kKeyboard})
          .split('\n', Qt::SkipEmptyParts);
  for (const QString& id : ids) {
    const testsupport::WindowInfo info = testsupport::windowInfo(id);
    if (info.viewable && info.rect.width() > 300) return true;
  }
  return false;
}

// Where the keyboards of this display meet in `runtimeFolder`, without suffix.
QString sessionBase(const QString& runtimeFolder) {
  QString display = qEnvironmentVariable("DISPLAY");
  for (QChar& c : display)
    if (!c.isLetterOrNumber() && c != QLatin1Char('.')) c = QLatin1Char('_');
  return runtimeFolder + QStringLiteral("/orvanta-display") + display;
}

// A holder of the session's lock that is no keyboard: it never answers, and may listen
// on the session's socket without ever reading it.
class SilentHolder {
 public:
  SilentHolder(const QString& base, bool listens)
      : lock_(::open(QFile::encodeName(base + QStringLiteral(".lock")).constData(),
                     O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    EXPECT_EQ(::flock(lock_, LOCK_EX | LOCK_NB), 0);
    if (listens) socket_ = std::make_unique<SilentSocket>(base + QStringLiteral(".socket"));
  }
  ~SilentHolder() { ::close(lock_); }
  SilentHolder(const SilentHolder&) = delete;
  SilentHolder& operator=(const SilentHolder&) = delete;

 private:
  int lock_;
  std::unique_ptr<SilentSocket> socket_;
};

// A second start ends only when the session's keyboard answers that it is shown; a holder
// of the lock that does not answer leaves the user a keyboard of the second start's own.
TEST(Shutdown, ASecondStartRunsItsOwnKeyboardUnlessTheRunningOneAnswers) {
  enum class Holder { Answering, Stopped, ListeningNeverReading, WithoutSocket };
  const struct {
    const char* name;
    Holder holder;
  } cases[] = {
      {"a keyboard that answers", Holder::Answering},
      {"a stopped keyboard", Holder::Stopped},
      {"a holder that listens but never reads", Holder::ListeningNeverReading},
      {"a holder without a socket", Holder::WithoutSocket},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir config;
    QTemporaryDir runtime;  // private to the user, as the session's runtime folder is
    ASSERT_TRUE(config.isValid() && runtime.isValid());
    prefsWith(config.path(), {});
    const QStringList environment{QStringLiteral("XDG_RUNTIME_DIR=") + runtime.path()};

    QProcess first;
    std::unique_ptr<SilentHolder> silent;
    if (c.holder == Holder::Answering || c.holder == Holder::Stopped) {
      ASSERT_TRUE(testsupport::startProgram(first, QStringLiteral(ORVANTA_PROGRAM), config.path(),
                                            environment));
      ORVANTA_ASSERT_UNTIL(keyboardOf(first.processId()), 10000);
      if (c.holder == Holder::Stopped) ::kill(pid_t(first.processId()), SIGSTOP);
    } else {
      silent = std::make_unique<SilentHolder>(sessionBase(runtime.path()),
                                              c.holder == Holder::ListeningNeverReading);
    }

    QProcess second;
    ASSERT_TRUE(testsupport::startProgram(second, QStringLiteral(ORVANTA_PROGRAM), config.path(),
                                          environment));
    if (c.holder == Holder::Answering) {
      EXPECT_TRUE(second.waitForFinished(5000)) << "the second start keeps running";
      EXPECT_EQ(second.exitCode(), 0);
      EXPECT_EQ(first.state(), QProcess::Running);
    } else {
      // About two seconds of waiting for an answer, and then a start of its own.
      testsupport::waitUntil(
          [&] { return second.state() != QProcess::Running || keyboardOf(second.processId()); },
          10000);
      EXPECT_EQ(second.state(), QProcess::Running) << "the second start ended";
      EXPECT_TRUE(keyboardOf(second.processId())) << "no keyboard of the second start's own";
    }

    if (second.state() == QProcess::Running) {
      EXPECT_GE(terminate(second), 0);
    }
    if (first.state() == QProcess::Running) {
      ::kill(pid_t(first.processId()), SIGCONT);
      EXPECT_GE(terminate(first), 0);
    }
  }
}

// A keyboard that was stopped while a later start ran its own gives way once it runs
// again: it ends by itself without writing its settings, and the keyboard that started
// meanwhile is the session's only one: a further start shows it and ends.
TEST(Shutdown, AStoppedKeyboardThatWakesGivesWayAndOneKeyboardRemains) {
  QTemporaryDir config;
  QTemporaryDir runtime;
  ASSERT_TRUE(config.isValid() && runtime.isValid());
  const QByteArray prefs = prefsWith(config.path(), {});
  const QString prefsFile = config.filePath(QStringLiteral("orvanta/Preferenze Orvanta 3.0"));
  const QStringList environment{QStringLiteral("XDG_RUNTIME_DIR=") + runtime.path()};
  const auto start = [&](QProcess& program) {
    return testsupport::startProgram(program, QStringLiteral(ORVANTA_PROGRAM), config.path(),
                                     environment);
  };

  QProcess first;
  ASSERT_TRUE(start(first));
  ORVANTA_ASSERT_UNTIL(keyboardOf(first.processId()), 10000);
  ::kill(pid_t(first.processId()), SIGSTOP);
  QProcess second;
  ASSERT_TRUE(start(second));
  testsupport::waitUntil(
      [&] { return second.state() != QProcess::Running || keyboardOf(second.processId()); }, 10000);
  ASSERT_EQ(second.state(), QProcess::Running) << "the second start ended";
  ASSERT_TRUE(keyboardOf(second.processId()));

  ::kill(pid_t(first.processId()), SIGCONT);
  EXPECT_TRUE(first.waitForFinished(10000)) << "the woken keyboard keeps running";
  EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first.exitCode(), 0);
  EXPECT_EQ(bytesOf(prefsFile), prefs) << "the woken keyboard wrote its settings";
  EXPECT_EQ(second.state(), QProcess::Running);
  EXPECT_TRUE(keyboardOf(second.processId()));

  QProcess third;
  ASSERT_TRUE(start(third));
  EXPECT_TRUE(third.waitForFinished(5000)) << "a third keyboard runs";
  EXPECT_EQ(third.exitCode(), 0);
  EXPECT_EQ(second.state(), QProcess::Running);

  // The keyboard that remains writes the settings at its quit, as any keyboard does.
  ASSERT_GE(terminate(second), 0);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(bytesOf(prefsFile).count('\n'), 70);
  if (first.state() == QProcess::Running) first.kill();
  if (third.state() == QProcess::Running) third.kill();
}

// A press as a hand gives it: the pointer rests, the button goes down and comes up.
void pressAt(QPoint p) {
  testsupport::run(QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
  QThread::msleep(150);
  testsupport::run(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")});
  QThread::msleep(150);
  testsupport::run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
}

// Sends `signal` and returns how long the program took to end (-1: still running after 5 s).
qint64 endWith(QProcess& program, int signal) {
  QElapsedTimer clock;
  clock.start();
  ::kill(pid_t(program.processId()), signal);
  if (!program.waitForFinished(5000)) return -1;
  return clock.elapsed();
}

// A termination signal ends the program by its own quit path, well inside the last-resort
// deadline, whatever window is open and with no sound server to play the key clicks.
TEST(Shutdown, ATerminationSignalEndsTheProgramAtOnceWhateverIsOpen) {
  enum class Open { Nothing, QuitConfirmation, Preferences, LabelDialog };
  enum class SoundServer { AsTheSessionHasIt, None, Hung };
  const struct {
    const char* name;
    Open open;
    int signal;
    SoundServer sound;
    bool speech = false;  // the keys are spoken too
  } cases[] = {
      {"nothing open, SIGTERM", Open::Nothing, SIGTERM, SoundServer::AsTheSessionHasIt},
      {"the quit confirmation, SIGINT", Open::QuitConfirmation, SIGINT,
       SoundServer::AsTheSessionHasIt},
      {"the Preferences window, SIGHUP", Open::Preferences, SIGHUP, SoundServer::AsTheSessionHasIt},
      {"the Preferences window, no sound server, SIGTERM", Open::Preferences, SIGTERM,
       SoundServer::None},
      {"nothing open, a sound server that never answers, SIGTERM", Open::Nothing, SIGTERM,
       SoundServer::Hung},
      {"spoken keys, a sound server that never answers, SIGTERM", Open::Nothing, SIGTERM,
       SoundServer::Hung, true},
      {"the Add Label dialog holding a draft, SIGTERM", Open::LabelDialog, SIGTERM,
       SoundServer::AsTheSessionHasIt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    // Key clicks heard, keys spoken or not, and a labels group.
    prefsWith(config.path(), {{7, "acceso"}, {10, c.speech ? "acceso" : "spento"}, {17, "Work"}});
    QDir().mkpath(config.filePath(QStringLiteral("orvanta/Gruppi/Work")));
    const QString prefsFile = config.filePath(QStringLiteral("orvanta/Preferenze Orvanta 3.0"));
    QStringList environment;
    std::unique_ptr<SilentSocket> hungServer;
    if (c.sound == SoundServer::None)
      environment << QStringLiteral("PULSE_SERVER=unix:/nonexistent/native");
    if (c.sound == SoundServer::Hung) {
      hungServer = std::make_unique<SilentSocket>(config.filePath(QStringLiteral("native")));
      environment << QStringLiteral("PULSE_SERVER=unix:") +
                         config.filePath(QStringLiteral("native"));
    }
    QProcess program;
    ASSERT_TRUE(testsupport::startProgram(program, QStringLiteral(ORVANTA_PROGRAM), config.path(),
                                          environment));
    const QRect keyboard = waitForWindow(kKeyboard);
    ASSERT_FALSE(keyboard.isEmpty());
    // A letter key ("q" of the first start's layout): its click is played (and spoken).
    pressAt(keyboard.topLeft() + QPoint(55, 113));
    // The first sound waits a moment for a sound server that has not answered yet; that
    // is the press's time, not the quit's.
    QThread::msleep(600);
    QFile::remove(prefsFile);
    if (c.open == Open::QuitConfirmation) {
      clickAt(QPoint(keyboard.left() + 9, keyboard.top() + 8));  // the close box
      ASSERT_FALSE(waitForWindow(QStringLiteral("^Warning!$")).isEmpty()) << "no confirmation";
    } else if (c.open == Open::Preferences) {
      // The keyboard's menu; its second item opens the Preferences window.
      clickAt(keyboard.topLeft() + QPoint(55, 113), 3);
      QThread::msleep(500);
      testsupport::run(QStringLiteral("xdotool"),
                       {QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Down"),
                        QStringLiteral("Return")});
      ASSERT_FALSE(waitForWindow(QStringLiteral("^Preferences$")).isEmpty()) << "no Preferences";
    } else if (c.open == Open::LabelDialog) {
      // The Labels key, its one row (the group has no labels yet), then "+" beside the
      // labels in the Labels window.
      pressAt(keyboard.topLeft() + QPoint(28, 26));
      QThread::msleep(300);
      clickAt(keyboard.topLeft() + QPoint(40, 48));
      const QRect labels = waitForWindow(QStringLiteral("^Labels$"));
      ASSERT_FALSE(labels.isEmpty()) << "no Labels window";
      pressAt(labels.topLeft() + QPoint(589, 93));
      ASSERT_FALSE(waitForWindow(QStringLiteral("^Add Label$")).isEmpty()) << "no Add Label";
      QThread::msleep(300);
      // Typed as a user's keys would: the title, then the text after a Tab.
      testsupport::run(QStringLiteral("xdotool"),
                       {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
                        QStringLiteral("address")});
      testsupport::run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Tab")});
      testsupport::run(QStringLiteral("xdotool"),
                       {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
                        QStringLiteral("Main Road")});
      QThread::msleep(300);
    }

    const qint64 took = endWith(program, c.signal);
    ASSERT_GE(took, 0) << "still running 5 s after the signal";
    EXPECT_LE(took, 400);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(bytesOf(prefsFile).count('\n'), 70) << "the settings were not written";
    if (c.open == Open::LabelDialog) {
      const QStringList kept = QDir(config.filePath(QStringLiteral("orvanta")))
                                   .entryList({QStringLiteral("Recovered label *.txt")});
      ASSERT_EQ(kept.size(), 1) << "the draft was not kept";
      EXPECT_EQ(bytesOf(config.filePath(QStringLiteral("orvanta/") + kept[0])),
                "address\n\nMain Road");
    }
  }
}

}  // namespace
