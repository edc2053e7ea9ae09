/*
 * Checks the file helpers against a real temporary folder, and the pixel conversion beside them.
 * Most tests put something at one target path, call the atomic write or the guarded read, then
 * look at the result, the error text and what is left on disk. Failures are provoked for real,
 * with a file size limit, special files and links, and must leave the earlier content as it was.
 * Process-wide state that a test changes, such as limits, signal handling and the environment, is
 * put back afterwards.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>

#include "framework/Files.h"
#include "framework/Geometry.h"
#include "qt_main.h"

namespace {

// The marker text keeps a file that cannot be opened apart from an empty one, which matters where
// an empty payload is written and compared.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

struct FilesFixture : ::testing::Test {
  void SetUp() override {
    testApp();
    ASSERT_TRUE(dir.isValid());
    target = dir.filePath("Preferences");
  }
  QTemporaryDir dir;
  QString target;
};

TEST_F(FilesFixture, WritesExactlyTheBytesAndReplacesTheOldFile) {
  const QByteArray first("line one\n\xc3\xa8\r\n\0tail", 20);
  ASSERT_TRUE(writeFileAtomically(target, first));
  EXPECT_EQ(readAll(target), first);
  ASSERT_TRUE(writeFileAtomically(target, "short"));
  EXPECT_EQ(readAll(target), "short");
  ASSERT_TRUE(writeFileAtomically(target, QByteArray()));
  EXPECT_EQ(readAll(target), QByteArray());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Preferences"})
      << "no temporary file left behind";
}

TEST_F(FilesFixture, PermissionsAreAppliedToTheNewFile) {
  ASSERT_TRUE(writeFileAtomically(target, "old"));  // created with the default mode
  const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  // The file already exists with the default mode, so this shows that the requested permissions
  // win over those of the file being replaced.
  ASSERT_TRUE(writeFileAtomically(target, "secret", nullptr, owner));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
  // The mask removes the file type bits and leaves the permissions: read (0400) plus write (0200)
  // for the owner is 0600, with nothing for group or others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(readAll(target), "secret");
}

TEST_F(FilesFixture, AFailedOpenReportsAnErrorAndCreatesNothing) {
  ASSERT_TRUE(writeFileAtomically(target, "old"));
  QString error;
  // The parent of this path is a regular file.
  EXPECT_FALSE(writeFileAtomically(target + "/inside", "new", &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(readAll(target), "old");
}

TEST_F(FilesFixture, AWriteThatFailsHalfwayLeavesThePreviousFileWhole) {
  // A payload smaller than Qt's write buffer fails only when it is flushed; a large one
  // fails inside write() itself. Both must be refused.
  for (const qsizetype size : {qsizetype(6000), qsizetype(1) << 20}) {
    SCOPED_TRACE(size);
    const QByteArray old(3000, 'o');
    ASSERT_TRUE(writeFileAtomically(target, old));
    // Limit the file size this process may write, so the new file cannot be finished.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Passing the size limit raises SIGXFSZ, whose default action ends the process. With the
    // signal ignored, the write fails with an error that can be tested.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool ok = writeFileAtomically(target, QByteArray(size, 'n'), &error);
    // The limit and the handler are restored before the checks, so a failed check cannot leave
    // them in force for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(target), old);
    // The unfinished new file must be gone as well, hidden or not, with only the target remaining.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Preferences"});
  }
}

// What sits at the path the program reads or writes, and what the guard makes of it.
TEST_F(FilesFixture, OnlyRegularFilesAndLinksToTheUsersOwnFilesAreUsed) {
  const QByteArray name = QFile::encodeName(target);
  const QString own = dir.filePath("own file");
  const QString foreign = dir.filePath("foreign file");
  struct Case {
    const char* what;
    std::function<bool()> make;  // false: this machine cannot set the case up
    bool usable;
    const char* message;  // part of the refusal's text
  };
  // Each row builds one kind of object at the target path. The message is compared only for
  // refused rows, so usable rows leave it empty.
  const Case cases[] = {
      {"regular file", [&] { return writeFileAtomically(target, "old"); }, true, ""},
      {"FIFO", [&] { return ::mkfifo(name.constData(), 0600) == 0; }, false, "FIFO"},
      {"device node", [&] { return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
       false, "a device"},
      {"socket",
       [&] {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         // The address starts zeroed and the copy stops one byte short of the field, so the path
         // stays terminated.
         std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
         // Binding creates the socket's entry in the file system, and closing the descriptor does
         // not remove it, so the row finds it in place.
         const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
         ::close(fd);
         return bound;
       },
       false, "a socket"},
      {"directory", [&] { return QDir().mkdir(target); }, false, "a folder"},
      {"link to a FIFO",
       [&] {
         // The FIFO sits at the other path and the target only links to it, so the guard has to
         // judge what the link leads to.
         return ::mkfifo(QFile::encodeName(own).constData(), 0600) == 0 && QFile::link(own, target);
       },
       false, "FIFO"},
      {"link to nothing", [&] { return QFile::link(own, target); }, false, "nothing"},
      {"link to another owner's file",
       [&] {
         // Giving a file to another user normally needs privileges. Without them chown fails, make
         // returns false and the row is skipped with a note.
         return writeFileAtomically(foreign, "old") &&
                ::chown(QFile::encodeName(foreign).constData(), ::geteuid() + 4321, ::getegid()) ==
                    0 &&
                QFile::link(foreign, target);
       },
       false, "another user"},
      {"link to own file",
       [&] { return writeFileAtomically(own, "old") && QFile::link(own, target); }, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every row starts from an empty folder, since the object left by the row before would make
    // mkfifo, bind or link fail.
    QDir(dir.path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dir.path()));
    if (!c.make()) {
      std::printf("[  NOTE    ] %s: cannot be set up here (%s); row skipped\n", c.what,
                  std::strerror(errno));
      continue;
    }
    struct stat before {};
    ::lstat(name.constData(), &before);

    QString error;
    QByteArray bytes;
    // Opening a FIFO for reading normally waits for a writer and there is none here, so the
    // refusal has to come without such a wait.
    EXPECT_EQ(readRegularFile(target, &bytes, &error), c.usable) << error.toStdString();
    if (c.usable) {
      EXPECT_EQ(bytes, "old");
    }
    QString writeError;
    EXPECT_EQ(writeFileAtomically(target, "new", &writeError), c.usable);
    if (c.usable) {
      // For the link row this reads through the link, so the new bytes have reached the user's own
      // file.
      EXPECT_EQ(readAll(target), "new");
    } else {
      EXPECT_TRUE(error.contains(c.message)) << error.toStdString();
      EXPECT_TRUE(writeError.contains(c.message)) << writeError.toStdString();
      EXPECT_TRUE(error.contains(target)) << "the message names the file";
    }
    // What was there is still there: never replaced by a file, a link stays a link.
    struct stat after {};
    ::lstat(name.constData(), &after);
    EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    // Only the row about another owner creates this file. Its content must survive the refused
    // write through the link.
    if (QFileInfo::exists(foreign)) {
      EXPECT_EQ(readAll(foreign), "old");
    }
  }
}

// The limit is 16 MiB, or 16777216 bytes, and is inclusive: one byte more is refused and leaves
// the caller's buffer alone, the exact size is read in full.
TEST_F(FilesFixture, AFileOverTheLimitIsRefusedUnread) {
  QFile file(target);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_TRUE(file.resize((qint64(16) << 20) + 1));  // sparse: costs no disk
  file.close();
  QByteArray bytes("untouched");
  QString error;
  EXPECT_FALSE(readRegularFile(target, &bytes, &error));
  EXPECT_TRUE(error.contains("too large")) << error.toStdString();
  EXPECT_EQ(bytes, "untouched");
  ASSERT_TRUE(file.resize(qint64(16) << 20));
  EXPECT_TRUE(readRegularFile(target, &bytes, &error));
  EXPECT_EQ(bytes.size(), qint64(16) << 20);
}

// A temporary is a listed name, a dot and six letters or digits. "Preferences.a1B2c3" goes, while
// "Preferences.a1B2c" and "Preferences.notes" have five characters after the dot and stay. "Other"
// is not listed, and "Password.Zz9yY8" goes although no "Password" file exists.
TEST_F(FilesFixture, StaleTemporariesOfOurFilesAreRemovedAndNothingElse) {
  const QStringList files = {"Preferences",       "Preferences.a1B2c3", "Preferences.notes",
                             "Preferences.a1B2c", "Other.a1B2c3",       "Password.Zz9yY8"};
  for (const QString& f : files) ASSERT_TRUE(writeFileAtomically(dir.filePath(f), "x"));
  removeStaleTemporaries(dir.path(), {"Preferences", "Password"});
  QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
  left.sort();
  EXPECT_EQ(left,
            (QStringList{"Other.a1B2c3", "Preferences", "Preferences.a1B2c", "Preferences.notes"}));
}

TEST(PlainNames, OnlyOnePlainPathComponentPasses) {
  struct Case {
    QString name;
    bool plain;
  };
  // Only "." and ".." have a special meaning as path components, so three dots pass. An embedded
  // null is refused, since a C path would end there and name another file.
  const Case cases[] = {
      {"Greetings", true},
      {"my notes.txt", true},
      {"...", true},
      {".hidden", true},
      {"", false},
      {".", false},
      {"..", false},
      {"a/b", false},
      {"/", false},
      {"../x", false},
      {QString("a") + QChar(0) + "b", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isPlainName(c.name), c.plain) << c.name.toStdString();
  }
}

TEST(SpecialFolders, PreferencesFolderIsCreatedUnderTheConfigHome) {
  testApp();
  QTemporaryDir home;
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  // Points the lookup at a temporary folder, so the test does not touch the user's real
  // preferences.
  qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  const QString folder = preferencesFolder();
  EXPECT_EQ(folder, home.path() + "/orvanta");
  EXPECT_TRUE(QFileInfo(folder).isDir());

  // A file in the folder's place: no folder can be formed.
  QDir(folder).removeRecursively();
  QFile blocker(folder);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // An empty string reports the failure, so callers can tell it from a usable path.
  EXPECT_EQ(preferencesFolder(), QString());
  qputenv("XDG_CONFIG_HOME", saved);
}

// Negative values tell truncation from rounding down: -2.9 gives -2 and not -3, and -0.5 gives 0.
// Halves are not rounded up either, so 58.5 gives 58.
TEST(Pixels, RealsAreTruncatedTowardZero) {
  const std::pair<double, int> cases[] = {{2.9, 2},   {2.0, 2},   {0.5, 0},    {-0.5, 0},
                                          {-2.9, -2}, {58.5, 58}, {539.5, 539}};
  for (const auto& [real, px] : cases) EXPECT_EQ(toPixels(real), px) << real;
}

}  // namespace
