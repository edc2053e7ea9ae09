#pragma once
// The preferences file: 70 values, one a line, whose meaning is their line number.
// These helpers cover the file's text form (reading lines safely, numbers, writing the
// lines back); Finestra1 applies each line to the settings and composes them again.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

class QIODevice;

namespace prefs {

inline constexpr int kLineCount = 70;
// A line longer than this is cut here; the rest of it is skipped unread.
inline constexpr int kMaxLineBytes = 4096;

// The file's name in the user's preferences folder.
QString fileName();
// Its full path; empty when no preferences folder can be formed.
QString filePath();

// Reads at most kLineCount lines from `in` and always returns exactly kLineCount values:
// missing lines are empty, lines after the 70th are not read. A line end is "\n" (a
// "\r" before it is dropped too); invalid UTF-8 becomes U+FFFD; NUL bytes are kept.
QStringList readLines(QIODevice& in);
QStringList splitLines(const QByteArray& bytes);

// The file's bytes for `lines`: each value in UTF-8 followed by "\n". A line end inside
// a value would shift every later line, so it is written as a space.
QByteArray joinLines(const QStringList& lines);

// The number at the start of `text`: an optional "-" and then decimal digits; anything
// else gives 0. Values beyond 32 bits saturate at the nearest 32-bit limit.
int toNumber(QStringView text);
// True when `text` begins with a number as toNumber() reads it (a digit, or "-" and a digit).
bool isNumber(QStringView text);
// The same, then clamped into [lo, hi].
int toNumber(QStringView text, int lo, int hi);

// True when `version` ("major.minor") is `major`.`minor` or later, comparing the two
// numbers as numbers (10.10 is later than 10.5).
bool versionAtLeast(const QString& version, int major, int minor);

// Writer's rule for a flag: "acceso" when the value is "acceso", otherwise "spento".
QString flag(const QString& value);

}  // namespace prefs
