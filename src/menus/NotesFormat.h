#pragma once
// Formatting of the notes selection (or, with only a caret, of the text typed next).
// Formatting is not part of the notes document, so none of these marks the notes text
// as changed.

class QString;
class QTextEdit;

namespace notesformat {

// Text size in the program's points, which are pixels on this desktop (14 means a
// 14-pixel font); fractions are kept.
void setTextSize(QTextEdit& notes, double size);
// The text size of the format at the caret, in the same unit; 0 when none is set.
double textSize(const QTextEdit& notes);

void setFontFamily(QTextEdit& notes, const QString& family);
void setBold(QTextEdit& notes, bool on);
void setItalic(QTextEdit& notes, bool on);
void setUnderline(QTextEdit& notes, bool on);

}  // namespace notesformat
