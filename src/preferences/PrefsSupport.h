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

}  // namespace prefs
