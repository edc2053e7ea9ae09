/*
 * Turns the preferences file's bytes into a fixed-length list of text values and back, and reads
 * numbers, versions and flags out of single values. Reading runs from splitLines through readLines
 * to readOneLine, which bounds each line, so a short or huge file still yields a full list.
 * Nothing here reports an error: unusable text simply becomes an empty string, 0 or "spento".
 */
#include "keyboard/settings/Preferences.h"

#include <QBuffer>
#include <QDir>
#include <QIODevice>
#include <QSaveFile>

#include <algorithm>
#include <limits>

#include "framework/Files.h"

namespace prefs {

QString fileName() { return QStringLiteral("Preferenze Orvanta 3.0"); }

QString filePath() {
  const QString folder = preferencesFolder();
  if (folder.isEmpty()) return {};
  return QDir(folder).filePath(fileName());
}

namespace {

// Reads one line of at most kMaxLineBytes bytes; the rest of a longer line is skipped.
QByteArray readOneLine(QIODevice& in) {
  // The extra byte leaves room for the newline: 4096 bytes plus "\n" fit in one read, while a
  // 5000-byte line gives 4097 bytes without one and is drained, then cut to 4096.
  QByteArray line = in.readLine(kMaxLineBytes + 1);
  if (!line.endsWith('\n')) {
    // Cut: drop what is left of this line, chunk by chunk, so a huge line costs no memory.
    while (!in.atEnd()) {
      const QByteArray rest = in.readLine(kMaxLineBytes + 1);
      // An empty read before the end means the device gave nothing more; stopping here prevents an
      // endless loop.
      if (rest.isEmpty() || rest.endsWith('\n')) break;
    }
  }
  if (line.endsWith('\n')) line.chop(1);
  if (line.endsWith('\r')) line.chop(1);
  // The cut counts bytes, so a UTF-8 character split by it decodes to U+FFFD.
  if (line.size() > kMaxLineBytes) line.truncate(kMaxLineBytes);
  return line;
}

}  // namespace

QStringList readLines(QIODevice& in) {
  QStringList lines;
  lines.reserve(kLineCount);
  while (lines.size() < kLineCount && !in.atEnd()) lines.append(QString::fromUtf8(readOneLine(in)));
  while (lines.size() < kLineCount) lines.append(QString());
  return lines;
}

QStringList splitLines(const QByteArray& bytes) {
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  return readLines(buffer);
}

// Writes as many lines as it is given, without padding or cutting to kLineCount.
QByteArray joinLines(const QStringList& lines) {
  QByteArray bytes;
  for (QString value : lines) {
    value.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    bytes += value.toUtf8();
    bytes += '\n';
  }
  return bytes;
}

int toNumber(QStringView text) {
  qsizetype i = 0;
  const bool negative = i < text.size() && text[i] == QLatin1Char('-');
  if (negative) ++i;
  // One past the largest magnitude keeps the arithmetic below in 64 bits.
  constexpr qint64 kCap = qint64(std::numeric_limits<int>::max()) + 1;
  // Capping at 2147483648 lets "-2147483648" come out exact, while the same digits without the
  // minus are clamped to 2147483647 at the end.
  qint64 value = 0;
  for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
    value = std::min(kCap, value * 10 + (text[i].unicode() - '0'));
  }
  if (negative) value = -value;
  return int(
      std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool isNumber(QStringView text) {
  const qsizetype first = text.startsWith(QLatin1Char('-')) ? 1 : 0;
  return first < text.size() && text[first] >= QLatin1Char('0') && text[first] <= QLatin1Char('9');
}

int toNumber(QStringView text, int lo, int hi) { return std::clamp(toNumber(text), lo, hi); }

bool versionAtLeast(const QString& version, int major, int minor) {
  const qsizetype dot = version.indexOf(QLatin1Char('.'));
  const int haveMajor = toNumber(QStringView(version).left(dot < 0 ? version.size() : dot));
  // A version without a dot has minor 0, and parsing stops at a second dot, so "10.10.3" gives 10.
  const int haveMinor = dot < 0 ? 0 : toNumber(QStringView(version).mid(dot + 1));
  return haveMajor != major ? haveMajor > major : haveMinor >= minor;
}

QString flag(const QString& value) {
  return value == QLatin1String("acceso") ? QStringLiteral("acceso") : QStringLiteral("spento");
}

}  // namespace prefs
