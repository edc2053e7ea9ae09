#pragma once
// The keyboard styles: which keys the keyboard window shows. The style in force is a
// setting (Settings::style); the Keyboard menu's check marks show it and the layout
// follows it. Each style has one row below, read by the menus, the layout and the
// preferences file alike.

#include <QString>

enum class KeyboardStyle { Extended, Standard, Reduced, Minimal, Keypad };

struct StyleRow {
  KeyboardStyle style;
  const char* menuItem;  // the Keyboard menu item whose check mark shows the style
  const char* word;      // the preferences file's word (line 3)
  int units;             // half-pitches across the window
  int minWidth;          // the window's smallest size in the style
  int minHeight;
};

namespace settings {

// The extended style comes first: a style without a row and a word that names no style
// give it.
// clang-format off
inline constexpr StyleRow kStyleRows[] = {
    {KeyboardStyle::Extended, "AspettoTastieraestesa",   "estesa",   44, 500, 170},
    {KeyboardStyle::Standard, "AspettoTastierastandard", "standard", 36, 375, 170},
    {KeyboardStyle::Reduced,  "AspettoTastieraridotta",  "ridotta",  29, 290, 120},
    {KeyboardStyle::Minimal,  "AspettoTastieraMinima",   "minima",   29, 290, 120},
    {KeyboardStyle::Keypad,   "KeyboardNumericKeypad",   "numerico",  8, 150,  70},
};
// clang-format on

// The row of `style`; the extended style's for a style without a row.
const StyleRow& styleRow(KeyboardStyle style);

// The file's word for a style, and the style of a word: any word that is not one of the
// five (empty, "Estesa", a shifted line) is the extended style.
QString styleWord(KeyboardStyle style);
KeyboardStyle readStyle(const QString& word);

}  // namespace settings
