#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "framework/Files.h"
#include "framework/Geometry.h"
#include "qt_main.h"

namespace {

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
  ASSERT_TRUE(writeFileAtomically(target, "secret", nullptr, owner));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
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
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool ok = writeFileAtomically(target, QByteArray(size, 'n'), &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(target), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Preferences"});
  }
}

TEST(PlainNames, OnlyOnePlainPathComponentPasses) {
  struct Case {
    QString name;
    bool plain;
  };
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
  qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  const QString folder = preferencesFolder();
  EXPECT_EQ(folder, home.path() + "/orvanta");
  EXPECT_TRUE(QFileInfo(folder).isDir());

  // A file in the folder's place: no folder can be formed.
  QDir(folder).removeRecursively();
  QFile blocker(folder);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_EQ(preferencesFolder(), QString());
  qputenv("XDG_CONFIG_HOME", saved);
}

TEST(Pixels, RealsAreTruncatedTowardZero) {
  const std::pair<double, int> cases[] = {{2.9, 2},   {2.0, 2},   {0.5, 0},    {-0.5, 0},
                                          {-2.9, -2}, {58.5, 58}, {539.5, 539}};
  for (const auto& [real, px] : cases) EXPECT_EQ(toPixels(real), px) << real;
}

}  // namespace
