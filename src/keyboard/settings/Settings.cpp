/*
 * Translates typed settings into the preferences file's words and back. Gaps and styles are
 * searched in tables, where one row serves both directions, so a new choice needs only its enum
 * value and a row; flags and the close box compare against literals. Every lookup has a fallback,
 * so none of them can fail.
 */
#include "keyboard/settings/Settings.h"

#include <iterator>

namespace settings {

namespace {

struct GapWord {
  KeyGap gap;
  const char* word;
  int widthDivisor;  // the gap is the width divided by this; 0 for none
};
// The None row stays first because gapWord falls back on it, matching what readKeyGap returns for
// an unknown word.
constexpr GapWord kGapWords[] = {
    {KeyGap::None, "nessuno", 0},
    {KeyGap::Small, "piccolo", 170},
    {KeyGap::Medium, "medio", 110},
    {KeyGap::Large, "grande", 60},
};

const GapWord& gapWord(KeyGap gap) {
  for (const GapWord& g : kGapWords) {
    if (g.gap == gap) return g;
  }
  return kGapWords[0];
}

}  // namespace

QString flagWord(bool on) { return on ? QStringLiteral("acceso") : QStringLiteral("spento"); }

bool readFlag(const QString& word) { return word == QLatin1String("acceso"); }

QString closeBoxWord(CloseBoxAction action) {
  return action == CloseBoxAction::Hide ? QStringLiteral("Hide") : QStringLiteral("Close");
}

CloseBoxAction readCloseBox(const QString& word) {
  return word == QLatin1String("Hide") ? CloseBoxAction::Hide : CloseBoxAction::Close;
}

QString keyGapWord(KeyGap gap) { return QString::fromLatin1(gapWord(gap).word); }

KeyGap readKeyGap(const QString& word) {
  for (const GapWord& g : kGapWords) {
    if (word == QLatin1String(g.word)) return g.gap;
  }
  return KeyGap::None;
}

int keyGapPixels(KeyGap gap, int width) {
  const int divisor = gapWord(gap).widthDivisor;
  // Zero is tested first to avoid dividing by it. The division rounds down: at width 1000, Medium
  // gives 1000 / 110 = 9 pixels.
  return divisor == 0 ? 0 : width / divisor;
}

// The reference points into the constant table, so callers may keep it.
const StyleRow& styleRow(KeyboardStyle style) {
  for (const StyleRow& row : kStyleRows) {
    if (row.style == style) return row;
  }
  return kStyleRows[0];
}

QString styleWord(KeyboardStyle style) { return QString::fromLatin1(styleRow(style).word); }

KeyboardStyle readStyle(const QString& word) {
  for (const StyleRow& row : kStyleRows) {
    if (word == QLatin1String(row.word)) return row.style;
  }
  return kStyleRows[0].style;
}

}  // namespace settings
