// The kiosk password's stored form and its file: the hash, the clear form of older
// versions, the file's one line, its mode, its atomic replacement, and the files that
// count as no password.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "kiosk/PasswordStore.h"
#include "kiosk/Sodium.h"

namespace {

using kiosk::checkPassword;
using kiosk::isHashForm;
using kiosk::passwordHash;
using kiosk::readPasswordFile;
using kiosk::writePasswordFile;

// The file is closed when `file` goes out of scope, so the bytes are on disk by the time a test
// reads them. A failed ASSERT leaves only this helper.
void put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// The marker text keeps a file that can't be opened apart from an empty one, so a comparison fails
// visibly.
QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST(PasswordStore, TheHashFormChecksLetterCaseAsideWithAFreshSaltEachTime) {
  // The Ü makes sure that case is folded beyond ASCII. Only case is folded: "uber secret", without
  // the accent, is refused below.
  const QString first = passwordHash("Über Secret");
  const QString second = passwordHash("über secret");
  ASSERT_TRUE(isHashForm(first));
  EXPECT_TRUE(first.startsWith("$argon2id$"));
  // The two passwords are equal once case is set aside, so only a different salt can make the
  // hashes differ.
  EXPECT_NE(first, second);
  for (const QString& stored : {first, second}) {
    EXPECT_TRUE(checkPassword(stored, "ÜBER SECRET"));
    EXPECT_TRUE(checkPassword(stored, "über secret"));
    EXPECT_FALSE(checkPassword(stored, "uber secret"));
    EXPECT_FALSE(checkPassword(stored, ""));
  }
  // An empty result means "nothing to store", and writePasswordFile() refuses an empty string in
  // turn.
  EXPECT_TRUE(passwordHash("").isEmpty());
}

// Without the library, nothing is hashed (so nothing gets stored) and no password, of
// either form, is accepted.
TEST(PasswordStore, WithoutTheLibraryNoPasswordIsHashedOrAccepted) {
  EXPECT_EQ(kiosk::Sodium::load("libsodium-not-installed.so.0"), nullptr);
  // This test needs libsodium installed under that name. The positive checks come first, so the
  // refusals further down can be put down to the null library and not to a bad hash.
  const std::unique_ptr<const kiosk::Sodium> loaded = kiosk::Sodium::load("libsodium.so.23");
  ASSERT_NE(loaded, nullptr);
  const QString hash = passwordHash("Secret", loaded.get());
  ASSERT_TRUE(isHashForm(hash));
  EXPECT_TRUE(checkPassword(hash, "secret", loaded.get()));
  EXPECT_TRUE(checkPassword("Secret", "secret", loaded.get()));

  EXPECT_TRUE(passwordHash("Secret", nullptr).isEmpty());
  EXPECT_FALSE(checkPassword(hash, "secret", nullptr));
  EXPECT_FALSE(checkPassword("Secret", "secret", nullptr));
  // Even the exact spelling of a clear password is refused, so a missing library can't unlock
  // anything by plain comparison.
  EXPECT_FALSE(checkPassword("Secret", "Secret", nullptr));
}

TEST(PasswordStore, TheClearFormOfOlderVersionsStillMatches) {
  EXPECT_FALSE(isHashForm("Secret"));
  // The prefix alone doesn't make a hash; a line like this one must not be taken for one.
  EXPECT_FALSE(isHashForm("$argon2id$ with blanks"));
  EXPECT_TRUE(checkPassword("Secret", "sEcReT"));
  // One character too many and one too few are both refused, so a match on the beginning is not
  // enough.
  EXPECT_FALSE(checkPassword("Secret", "Secret!"));
  EXPECT_FALSE(checkPassword("Secret", "Secre"));
  // An empty stored form matches nothing, not even an empty entry.
  EXPECT_FALSE(checkPassword("", ""));
  EXPECT_FALSE(checkPassword("", "x"));
}

class PasswordFile : public ::testing::Test {
 protected:
  // Each test gets its own directory, which is removed with its contents when the fixture is
  // destroyed.
  QTemporaryDir dir;
  // Gives only the name; the tests decide whether a file, a link, a directory or nothing stands
  // there.
  QString path() const { return dir.filePath("Password"); }
};

TEST_F(PasswordFile, OnlyAUsableFirstLineCounts) {
  const QString hash = passwordHash("pw");
  struct Row {
    const char* name;
    QByteArray bytes;
    QString expected;  // empty: no usable password
  };
  // The binary row states its length of 8, since the zero byte would otherwise cut it to "Sec".
  // The expected nullptr becomes an empty QString, which the loop reads as "no usable password".
  const Row rows[] = {
      {"hash form", hash.toLatin1() + '\n', hash},
      {"one line", "Secret\n", "Secret"},
      {"no line end", "Secret", "Secret"},
      {"CR LF and a second line", "Secret\r\nother\n", "Secret"},
      {"CR", "Secret\rother", "Secret"},
      {"empty", "", nullptr},
      {"empty first line", "\nSecret\n", nullptr},
      {"binary", QByteArray("Sec\0ret\n", 8), nullptr},
      {"control characters", "Sec\x01ret\n", nullptr},
      {"not UTF-8", "Sec\xff\xferet\n", nullptr},
      {"over-long", QByteArray(5000, 'a'), nullptr},
      // Lines that begin as a hash string but that no password could ever match.
      {"hash cut short", hash.left(40).toLatin1() + '\n', nullptr},
      {"hash without salt", "$argon2id$v=19$m=65536,t=2,p=1$\n", nullptr},
      {"hash of odd characters", "$argon2id$v=19$m=65536,t=2,p=1$!!!!!!!!!!!$??????\n", nullptr},
      {"hash of garbage", "$argon2id$garbage\n", nullptr},
      {"hash prefix and blanks", "$argon2id$ with blanks\n", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    put(path(), row.bytes);
    const std::optional<QString> read = readPasswordFile(path());
    if (!row.expected.isEmpty()) {
      ASSERT_TRUE(read.has_value());
      EXPECT_EQ(*read, row.expected);
    } else {
      EXPECT_FALSE(read.has_value());
    }
  }
  QFile::remove(path());
  EXPECT_FALSE(readPasswordFile(path()).has_value());
  // The same name now stands for a directory and then for a named pipe, neither of which holds a
  // password.
  ASSERT_TRUE(QDir(dir.path()).mkdir("Password"));
  EXPECT_FALSE(readPasswordFile(path()).has_value());
  ASSERT_TRUE(QDir(dir.path()).rmdir("Password"));
  // Opening a pipe for reading normally waits for a writer, and there is none here, so a plain
  // open would hang the test.
  ASSERT_EQ(::mkfifo(path().toLocal8Bit().constData(), 0600), 0);
  EXPECT_FALSE(readPasswordFile(path()).has_value());  // and it did not block
}

TEST_F(PasswordFile, IsWrittenWholeOwnerOnlyAndReplacedAtomically) {
  put(path(), "old\n");
  // The old file is readable by everyone, so the 0600 found later can't have been inherited from
  // it.
  ASSERT_EQ(::chmod(path().toLocal8Bit().constData(), 0644), 0);
  // A second name for the old file: an atomic replacement leaves it as it was.
  const QString kept = dir.filePath("kept");
  // A hard link shares the file's content. Writing in place would change "kept" too, while putting
  // a new file under the name leaves it with "old".
  ASSERT_EQ(::link(path().toLocal8Bit().constData(), kept.toLocal8Bit().constData()), 0);

  const QString stored = passwordHash("pw");
  ASSERT_TRUE(writePasswordFile(path(), stored));
  EXPECT_EQ(bytesOf(path()), stored.toUtf8() + '\n');
  EXPECT_EQ(bytesOf(kept), "old\n");
  struct stat st {};
  ASSERT_EQ(::stat(path().toLocal8Bit().constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, mode_t(0600));
  EXPECT_EQ(readPasswordFile(path()), stored);
  // The two are the password file and "kept". Hidden names are counted so that a forgotten
  // temporary file would show up.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no leftovers

  EXPECT_FALSE(writePasswordFile(path(), ""));
  // The refused write must leave the earlier password in place rather than emptying the file.
  EXPECT_EQ(bytesOf(path()), stored.toUtf8() + '\n');
}

TEST_F(PasswordFile, IsNeverWrittenThroughALink) {
  const QString target = dir.filePath("elsewhere");
  put(target, "untouched\n");
  ASSERT_TRUE(QFile::link(target, path()));
  EXPECT_FALSE(writePasswordFile(path(), passwordHash("pw")));
  EXPECT_EQ(bytesOf(target), "untouched\n");
  // Replacing the link with a regular file would also leave the target untouched, so the link
  // itself has to be checked.
  EXPECT_TRUE(QFileInfo(path()).isSymLink());
}

}  // namespace
