// The table of keyboard styles: every style has its own row, with the menu item that
// shows it, the preferences file's word and its grid, and the file's words read back as
// the styles they were written for.

#include <gtest/gtest.h>

#include <QString>
#include <iterator>
#include <set>
#include <string>

#include "keyboard/settings/Style.h"

namespace {

struct Expected {
  KeyboardStyle style;
  const char* menuItem;
  const char* word;
  int units;
  int minWidth;
  int minHeight;
};

// Every style the keyboard has, as the menus, the layout and existing preferences files
// know it.
constexpr Expected kStyles[] = {
    {KeyboardStyle::Extended, "AspettoTastieraestesa", "estesa", 44, 500, 170},
    {KeyboardStyle::Standard, "AspettoTastierastandard", "standard", 36, 375, 170},
    {KeyboardStyle::Reduced, "AspettoTastieraridotta", "ridotta", 29, 290, 120},
    {KeyboardStyle::Minimal, "AspettoTastieraMinima", "minima", 29, 290, 120},
    {KeyboardStyle::Keypad, "KeyboardNumericKeypad", "numerico", 8, 150, 70},
};

TEST(StyleTable, EveryStyleHasItsOwnRow) {
  ASSERT_EQ(std::size(settings::kStyleRows), std::size(kStyles));
  std::set<std::string> items;
  std::set<std::string> words;
  for (const Expected& e : kStyles) {
    SCOPED_TRACE(e.word);
    const StyleRow& row = settings::styleRow(e.style);
    EXPECT_EQ(row.style, e.style);
    EXPECT_STREQ(row.menuItem, e.menuItem);
    EXPECT_STREQ(row.word, e.word);
    EXPECT_EQ(row.units, e.units);
    EXPECT_EQ(row.minWidth, e.minWidth);
    EXPECT_EQ(row.minHeight, e.minHeight);
    items.insert(row.menuItem);
    words.insert(row.word);
  }
  // No two styles share a menu item or a word.
  EXPECT_EQ(items.size(), std::size(kStyles));
  EXPECT_EQ(words.size(), std::size(kStyles));
}

TEST(StyleTable, TheFileWordsReadBackAsTheirStyles) {
  for (const Expected& e : kStyles) {
    SCOPED_TRACE(e.word);
    EXPECT_EQ(settings::styleWord(e.style), QString::fromLatin1(e.word));
    EXPECT_EQ(settings::readStyle(QString::fromLatin1(e.word)), e.style);
  }
}

TEST(StyleTable, AWordOfNoStyleReadsAsTheExtendedStyle) {
  for (const char* word : {"", "Estesa", "minima ", " numerico", "keypad", "estesa\r"}) {
    SCOPED_TRACE(word);
    EXPECT_EQ(settings::readStyle(QString::fromLatin1(word)), KeyboardStyle::Extended);
  }
}

}  // namespace
