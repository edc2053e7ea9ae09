#pragma once
// The keyboard window's side of the preferences file: its 70 lines are declared once, in
// a table (PreferencesFile.cpp) that the writer, the reader and the first-start values
// all go through.

#include <QString>
#include <QStringList>

class Finestra1;

namespace prefs {

// The file's 70 lines for the window's current state.
QStringList linesFor(const Finestra1& window);

// Applies 70 lines in file order: each line takes effect (with its side effects, such as
// a style procedure for line 3) before the next is looked at, so that a later line can
// replace what an earlier one set.
void apply(Finestra1& window, const QStringList& lines);

// Writes the preferences file from the window's state, replacing it atomically; a failed
// write keeps the previous file and returns false, with the reason in `error`.
bool write(const Finestra1& window, QString* error = nullptr);

// Reads the preferences file at `path` and applies its lines in order; false when it
// cannot be opened (nothing is applied then; the reason is in `error`).
bool read(Finestra1& window, const QString& path, QString* error = nullptr);

// The settings and the window's state for a first start (there is no preferences file).
void applyFirstStart(Finestra1& window);

// How a line's text is read.
enum class LineKind {
  Flag,           // on only for "acceso"; anything else is off
  FlagEmptyOn,    // on for "acceso" and for an empty line
  FlagUnlessOff,  // off only for "spento"; anything else is on
  Number,         // a number, kept in its range; an unreadable one takes the fallback
  Word,           // one of a few words; any other text is the first of them
  Text,           // kept as it stands
  Mark,           // "spuntato" ticks a kiosk option; anything else leaves it as it is
  Window,         // the window's own state (size, position, timers, menus)
};

}  // namespace prefs
