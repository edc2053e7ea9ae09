// The notes formatting commands: the check marks they leave and the format the
// selection takes.

#include <QFontDatabase>
#include <QTextCursor>
#include <QTextEdit>

#include <string>
#include <vector>

#include "MenusFixture.h"
#include "menus/NotesFormat.h"

namespace {

// Runs the style, size and font items of the notes through the menu and checks both the marks on
// the items and the format the text takes. SetUp opens the notes, fills them, clears the changed
// flag and selects everything last, since setPlainText drops an earlier selection. The tests then
// choose items and read the format back through selection() or textSize(). Text and marks carry
// over from one choice to the next within a test, so the order of the choices matters.
class FormatCommands : public MenusFixture {
 protected:
  void SetUp() override {
    MenusFixture::SetUp();
    choose("AppuntiAttiva");
    notes().setPlainText("Hello world");
    keyboard().notes().setTestoCambiato(false);
    selectAll();
  }

  QTextEdit& notes() { return keyboard().notesArea(); }
  void selectAll() {
    QTextCursor cursor = notes().textCursor();
    cursor.select(QTextCursor::Document);
    notes().setTextCursor(cursor);
  }
  // The format of the selected text.
  QTextCharFormat selection() {
    QTextCursor cursor = notes().textCursor();
    // On a cursor without a selection charFormat() gives the format of the character before it, so
    // this reads only the last selected character, the "d" at the end of "Hello world". The cursor
    // is a copy: the selection in the notes stays.
    cursor.setPosition(cursor.selectionEnd());
    return cursor.charFormat();
  }
};

TEST_F(FormatCommands, StyleMarksAndSelection) {
  struct Case {
    std::vector<const char*> chosen;
    bool normal, bold, italic, underline;  // marks and selection attributes afterwards
  };
  // Choosing a style again removes it only while another style is on: Bold twice stays bold, but
  // Bold, Italic, Bold leaves Italic alone.
  const Case cases[] = {
      {{"StileGrassetto"}, false, true, false, false},
      {{"StileGrassetto", "StileGrassetto"}, false, true, false, false},
      {{"StileGrassetto", "StileCorsivo"}, false, true, true, false},
      {{"StileGrassetto", "StileCorsivo", "StileGrassetto"}, false, false, true, false},
      {{"StileSottolineato", "StileCorsivo", "StileSottolineato"}, false, false, true, false},
      {{"StileGrassetto", "StileCorsivo", "StileSottolineato", "StileNormale"},
       true,
       false,
       false,
       false},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const char* name : c.chosen) trace += std::string(name) + " ";
    SCOPED_TRACE(trace);
    // Every case works on the same text, so the styles of the case before must go first.
    choose("StileNormale");
    for (const char* name : c.chosen) choose(name);
    EXPECT_EQ(checked("StileNormale"), c.normal);
    EXPECT_EQ(checked("StileGrassetto"), c.bold);
    EXPECT_EQ(checked("StileCorsivo"), c.italic);
    EXPECT_EQ(checked("StileSottolineato"), c.underline);
    EXPECT_EQ(selection().fontWeight() == QFont::Bold, c.bold);
    EXPECT_EQ(selection().fontItalic(), c.italic);
    EXPECT_EQ(selection().fontUnderline(), c.underline);
    // Formatting is not part of the notes document.
    EXPECT_FALSE(keyboard().notes().TestoCambiato());
  }
}

TEST_F(FormatCommands, SizeItemsApplyOnlyWhenNotCheckedAlready) {
  const char* const sizes[] = {"Dimensionepunti9",  "Dimensionepunti10", "Dimensionepunti12",
                               "Dimensionepunti14", "Dimensionepunti18", "Dimensionepunti24"};
  const double before = notesformat::textSize(notes());
  // "14 pt" is checked at start: choosing it does nothing.
  choose("Dimensionepunti14");
  EXPECT_DOUBLE_EQ(notesformat::textSize(notes()), before);

  struct Case {
    const char* item;
    double size;
  };
  for (const Case& c : {Case{"Dimensionepunti12", 12}, Case{"Dimensionepunti24", 24},
                        Case{"Dimensionepunti9", 9}}) {
    SCOPED_TRACE(c.item);
    choose(c.item);
    EXPECT_NEAR(notesformat::textSize(notes()), c.size, 1e-9);
    // The mark must move, not add up: after "12 pt" the "14 pt" item has lost its mark.
    for (const char* size : sizes) EXPECT_EQ(checked(size), QString(size) == c.item) << size;
  }
}

TEST_F(FormatCommands, FontItemSetsTheFamilyOfItsIndex) {
  const QStringList families = QFontDatabase::families();
  ASSERT_FALSE(families.isEmpty());
  const int last = int(families.size()) - 1;
  choose("FontNomeFont");  // index 0, through the group's first member
  ASSERT_TRUE(checked("FontNomeFont"));
  App().menuBar().dispatch(item("FontNomeFont", last));
  EXPECT_EQ(selection().fontFamilies().toStringList(), QStringList{families[last]});
  // Index 0 was marked above, so with more than one family this also shows that its mark is gone.
  for (int i = 0; i <= last; ++i) EXPECT_EQ(item("FontNomeFont", i)->Checked(), i == last) << i;
}

}  // namespace
