#pragma once
// Small helpers the Preferences window's files share.

#include <QString>

namespace prefs {

// Letter case ignored.
inline bool same(const QString& value, const char* text) {
  return value.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}

// The rows of the sound pop-ups after the design row "None" and a separator (rows 2-9).
inline constexpr const char* kSoundNames[] = {"ClickWave", "Block",   "Whitenoise",    "Whip",
                                              "Sucklet",   "Slasher", "ScratchyPluck", "LoadUp"};
inline constexpr int kFirstSoundRow = 2;

// The row of a sound pop-up that shows the sound `name` (letter case ignored): row 0,
// "None", for an empty name and any other name.
inline int soundRow(const QString& name) {
  int row = kFirstSoundRow;
  for (const char* sound : kSoundNames) {
    if (same(name, sound)) return row;
    ++row;
  }
  return 0;
}

}  // namespace prefs
