// The preferences file's text form: numbers, lines and version comparison, on their own.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <climits>

#include "keyboard/settings/Preferences.h"

namespace {

// Passes literal text to the prefs functions and compares what they return, with no file or window
// involved, so the tests share no state and can run in any order. The line tests are tied together
// by prefs::kLineCount, and one round trip shows that a value joinLines writes comes back from
// splitLines at the same index. The others fix what malformed words turn into.
TEST(PrefsNumber, PrefixRuleAndSaturation) {
  struct Case {
    const char* text;
    int expected;
  } const cases[] = {
      {"", 0},
      {"abc", 0},
      {"650", 650},
      {"-120", -120},
      {"007", 7},
      {"12abc", 12},
      {"1.5", 1},
      {"1e5", 1},
      {" 12", 0},
      {"+12", 0},
      {"-", 0},
      {"--5", 0},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-2147483649", INT_MIN},
      {"99999999999999999999999999999", INT_MAX},
      {"-99999999999999999999999999999", INT_MIN},
  };
  // Digits count up to the first other character, after one optional minus: "12abc" gives 12,
  // while " 12" and "+12" stop at once and give 0. Past the int range the value sticks at the
  // nearer limit instead of wrapping.
  for (const Case& c : cases)
    EXPECT_EQ(prefs::toNumber(QString::fromLatin1(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(PrefsNumber, ClampsIntoRange) {
  EXPECT_EQ(prefs::toNumber(u"99999999999", 0, 100), 100);
  EXPECT_EQ(prefs::toNumber(u"-5", 0, 100), 0);
  EXPECT_EQ(prefs::toNumber(u"40", 0, 100), 40);
}

TEST(PrefsLines, AlwaysSeventyValuesWhateverTheFileHolds) {
  const QByteArray longLine(1 << 20, 'a');
  struct Case {
    const char* name;
    QByteArray bytes;
    int line;  // 1-based line to look at
    QString expected;
  } const cases[] = {
      {"empty file", QByteArray(), 1, QString()},
      {"short file, missing line is empty", "a\nb\nc\n", 70, QString()},
      {"short file keeps its lines", "a\nb\nc\n", 3, QStringLiteral("c")},
      {"no final line end", "a\nb", 2, QStringLiteral("b")},
      {"empty line in the middle", "a\n\nc\n", 2, QString()},
      {"carriage returns dropped", "acceso\r\nspento\r\n", 2, QStringLiteral("spento")},
      {"very long line is cut", longLine + "\nnext\n", 1, QString(prefs::kMaxLineBytes, 'a')},
      {"line after a very long line", longLine + "\nnext\n", 2, QStringLiteral("next")},
      {"NUL bytes kept", QByteArray("a\0b\n", 4), 1, QString::fromUtf16(u"a\0b", 3)},
      {"invalid UTF-8 replaced", "x\xff\xfey\n", 1, QStringLiteral("x\uFFFD\uFFFDy")},
  };
  for (const Case& c : cases) {
    const QStringList lines = prefs::splitLines(c.bytes);
    // Stops on a wrong count, because the index below could then run past the list.
    ASSERT_EQ(lines.size(), prefs::kLineCount) << c.name;
    EXPECT_EQ(lines[c.line - 1], c.expected) << c.name;
  }
}

TEST(PrefsLines, LinesAfterTheSeventiethAreNotRead) {
  QByteArray bytes;
  for (int i = 1; i <= 80; ++i) bytes += QByteArray::number(i) + '\n';
  const QStringList lines = prefs::splitLines(bytes);
  ASSERT_EQ(lines.size(), prefs::kLineCount);
  EXPECT_EQ(lines.last(), QStringLiteral("70"));
}

TEST(PrefsLines, JoinWritesOneLineEndPerValueAndNoneInside) {
  QStringList values;
  for (int i = 0; i < prefs::kLineCount; ++i) values << QString::number(i);
  values[16] = QStringLiteral("two\nlines");
  // The line end inside value 16 must become a space. Left in, it would give 71 lines and push
  // value 17 to index 18.
  const QByteArray bytes = prefs::joinLines(values);
  EXPECT_EQ(bytes.count('\n'), prefs::kLineCount);
  EXPECT_TRUE(bytes.endsWith("69\n"));
  EXPECT_EQ(prefs::splitLines(bytes)[16], QStringLiteral("two lines"));
  EXPECT_EQ(prefs::splitLines(bytes)[17], QStringLiteral("17"));
}

TEST(PrefsVersion, ComparesMajorThenMinorAsNumbers) {
  struct Case {
    const char* version;
    int major, minor;
    bool expected;
  } const cases[] = {
      {"10.10", 10, 5, true}, {"10.5", 10, 5, true}, {"10.4", 10, 5, false}, {"10.15", 10, 7, true},
      {"10.6", 10, 7, false}, {"11.0", 10, 7, true}, {"9.9", 10, 5, false},  {"", 10, 5, false},
  };
  // Each part is compared as a number: "10.15" passes 10.7 because 15 > 7, and "9.9" fails 10.5 on
  // the major part alone.
  for (const Case& c : cases)
    EXPECT_EQ(prefs::versionAtLeast(QString::fromLatin1(c.version), c.major, c.minor), c.expected)
        << c.version << " >= " << c.major << '.' << c.minor;
}

TEST(PrefsFlag, OnlyAccesoIsOn) {
  EXPECT_EQ(prefs::flag(QStringLiteral("acceso")), QStringLiteral("acceso"));
  for (const char* off : {"", "spento", "Acceso", "yes"})
    EXPECT_EQ(prefs::flag(QString::fromLatin1(off)), QStringLiteral("spento")) << off;
}

}  // namespace
