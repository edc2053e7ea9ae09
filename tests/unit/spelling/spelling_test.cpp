// Spell checking of the text areas: what is marked, the suggestions of the context menu,
// the choice of dictionary, and a large text checked without freezing.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>

#include "framework/SpellCheck.h"
#include "labels/LabelDialogs.h"
#include "support/ProgramFixture.h"
#include "support/Wait.h"

namespace {

// The misspelled words of a text area, once checking has finished.
QStringList marked(QTextDocument* document) {
  // The highlighter is looked up as a child of the document. A document without one gives an empty
  // list, just like a text without mistakes, so a test that expects no marks does not prove that
  // checking is attached.
  auto* highlighter = document->findChild<SpellHighlighter*>();
  if (!highlighter) return {};
  // Checking goes on after the text is set, so the marks are read once the highlighter is idle.
  // Nothing here reports a wait that ran out; it shows as missing words.
  testsupport::waitUntil([highlighter] { return highlighter->idle(); }, 10000);
  QStringList words;
  // A syntax highlighter puts its formats on each block's layout, not into the document's own
  // character formats. Their starts count from the block's beginning, hence b.text(). Words come
  // in document order, repeats included.
  for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
    for (const QTextLayout::FormatRange& r : b.layout()->formats()) {
      if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
        words << b.text().mid(r.start, r.length);
    }
  }
  return words;
}
QStringList marked(QTextEdit& edit) { return marked(edit.document()); }

// A text area checked with the dictionary of these languages.
struct CheckedArea {
  // The member edit is constructed before this body runs, though it is declared below. The
  // highlighter becomes a child of the document and is deleted with it. The lambda keeps its own
  // copy of the tags, so it can be called after the constructor returns.
  explicit CheckedArea(QStringList tags) {
    new SpellHighlighter(edit.document(), [tags] { return SpellDictionary::open(tags); });
  }
  QTextEdit edit;
};

// The cursor stands between two characters; one pixel to the right puts the point on the character
// after it. Position 1 of "teh" thus gives a point on the "e".
QPoint pointOf(QTextEdit& edit, int position) {
  QTextCursor c(edit.document());
  c.setPosition(position);
  return edit.cursorRect(c).center() + QPoint(1, 0);
}

// The encoding and the modifier are cut off, then come the full tag, the bare language and en_US:
// "pt_BR.ISO-8859-1@latin" gives pt_BR, pt, en_US. English is not listed twice, and a locale that
// names no language leaves en_US alone.
TEST(SpellDictionary, TheLocaleChoosesTheLanguageThenEnglish) {
  struct Case {
    const char* lang;
    QStringList tags;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", {"de_DE", "de", "en_US"}},
      {"pt_BR.ISO-8859-1@latin", {"pt_BR", "pt", "en_US"}},
      {"fr", {"fr", "en_US"}},
      {"en_US.UTF-8", {"en_US", "en"}},
      {"C.UTF-8", {"en_US"}},
      {"POSIX", {"en_US"}},
      {"", {"en_US"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpellDictionary::tagsForLocale(QString::fromLatin1(c.lang)), c.tags) << c.lang;
  }
}

// No dictionary is expected for the made-up language, so open() has to go on to the last tag. The
// test needs the English dictionary installed.
TEST(SpellDictionary, ALocaleWithoutDictionaryFallsBackToEnglish) {
  const auto dictionary = SpellDictionary::open(SpellDictionary::tagsForLocale("xx_YY.UTF-8"));
  ASSERT_NE(dictionary, nullptr) << "hunspell-en-us is installed by scripts/install-deps";
  EXPECT_EQ(dictionary->tag(), "en_US");
  EXPECT_FALSE(dictionary->check("teh"));
  EXPECT_TRUE(dictionary->check("cat"));
}

TEST(SpellHighlighter, MarksTheMisspelledWordsOnly) {
  CheckedArea area({"en_US"});
  // Besides the two mistakes the text holds words with digits and one with an apostrophe, which
  // must stay unmarked.
  area.edit.setPlainText("teh cat\nsat on teh mat, 2nd x86 don't");
  EXPECT_EQ(marked(area.edit), QStringList({"teh", "teh"}));

  // Typing mends a word: its mark goes.
  QTextCursor c(area.edit.document());
  c.setPosition(0);
  // Selecting to the end of the word makes insertText replace "teh"; the changed line must then be
  // checked again.
  c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
  c.insertText("the");
  EXPECT_EQ(marked(area.edit), QStringList({"teh"}));
}

TEST(SpellHighlighter, WithoutAnyDictionaryNothingIsMarkedAndTheMenuIsTheAreasOwn) {
  // These tags are passed as they are, without the en_US that tagsForLocale would add, so there is
  // nothing to fall back on.
  CheckedArea area({"xx_YY", "yy"});
  area.edit.resize(300, 100);
  area.edit.setPlainText("teh cat");
  EXPECT_TRUE(marked(area.edit).isEmpty());
  const std::unique_ptr<QMenu> menu(spellCheckingContextMenu(&area.edit, pointOf(area.edit, 1)));
  const std::unique_ptr<QMenu> standard(area.edit.createStandardContextMenu());
  EXPECT_EQ(menu->actions().size(), standard->actions().size());
}

TEST(SpellHighlighter, ASuggestionFromTheContextMenuReplacesTheWord) {
  CheckedArea area({"en_US"});
  area.edit.resize(300, 100);
  area.edit.setHtml("<b>teh</b> cat");
  ASSERT_EQ(marked(area.edit), QStringList({"teh"}));

  const std::unique_ptr<QMenu> menu(spellCheckingContextMenu(&area.edit, pointOf(area.edit, 1)));
  QAction* the = nullptr;
  for (QAction* a : menu->actions()) {
    if (a->text() == "the") the = a;
  }
  ASSERT_NE(the, nullptr) << "no suggestion \"the\" for \"teh\"";
  // The suggestion has to be among the first six entries, ahead of the area's standard ones.
  EXPECT_EQ(menu->actions().indexOf(the) < 6, true) << "suggestions come first";
  the->trigger();
  EXPECT_EQ(area.edit.toPlainText(), "the cat");
  EXPECT_TRUE(marked(area.edit).isEmpty());
  QTextCursor c(area.edit.document());
  // charFormat() describes the character before the cursor, so position 2 reads the "h" of the
  // replaced word.
  c.setPosition(2);
  EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold) << "the word keeps its formatting";

  // A word spelled right offers no suggestions.
  const std::unique_ptr<QMenu> plain(spellCheckingContextMenu(&area.edit, pointOf(area.edit, 5)));
  const std::unique_ptr<QMenu> standard(area.edit.createStandardContextMenu());
  EXPECT_EQ(plain->actions().size(), standard->actions().size());
}

TEST(SpellHighlighter, ALargeTextIsCheckedInSlicesToTheEnd) {
  CheckedArea area({"en_US"});
  QString text;
  while (text.size() < 1'000'000) text += "the quick brown fox jumps over the lazy dog\n";
  // The only mistake stands at the very end, so finding it shows that the slices reached the last
  // line; the repeated line is 44 characters long, which makes 22728 correct lines before it.
  text += "last line with teh typo";
  area.edit.setPlainText(text);
  auto* highlighter = area.edit.document()->findChild<SpellHighlighter*>();
  // This must be asked before anything waits: marked() below waits until the checking is done.
  EXPECT_FALSE(highlighter->idle()) << "the whole text was checked in one go";
  EXPECT_EQ(marked(area.edit), QStringList({"teh"}));
}

TEST(SpellHighlighter, APlainTextAreaIsCheckedAndCorrectedToo) {
  // Set before the checker is attached, which is given no language here. The variable belongs to
  // the whole process and is not put back afterwards.
  qputenv("LANG", "en_US.UTF-8");
  QPlainTextEdit edit;
  edit.resize(300, 100);
  attachSpellChecking(&edit);
  edit.setPlainText("Dear Sir,\nKind regrads");
  ASSERT_EQ(marked(edit.document()), QStringList({"regrads"}));
  QTextCursor at(edit.document());
  // Two characters into the word, at 17, so that the point lies inside it. Offsets in the plain
  // text match cursor positions, as a line break counts as one in both.
  at.setPosition(edit.toPlainText().indexOf("regrads") + 2);
  const std::unique_ptr<QMenu> menu(
      spellCheckingContextMenu(&edit, edit.cursorRect(at).center() + QPoint(1, 0)));
  QAction* regards = nullptr;
  for (QAction* a : menu->actions()) {
    if (a->text() == "regards") regards = a;
  }
  ASSERT_NE(regards, nullptr);
  regards->trigger();
  EXPECT_EQ(edit.toPlainText(), "Dear Sir,\nKind regards");
}

class NotesSpelling : public ProgramFixture {};

TEST_F(NotesSpelling, TheNotesAreaMarksWordsWithoutMarkingTheNotesChanged) {
  qputenv("LANG", "en_US.UTF-8");
  QTextEdit& notes = keyboard().notesArea();
  notes.setPlainText("teh cat");
  // Setting the text is itself a change, so the flag is cleared after it and before the wait in
  // marked(); whatever sets it from then on would come from the checking.
  keyboard().TestoCambiato = false;
  EXPECT_EQ(marked(notes), QStringList({"teh"}));
  EXPECT_FALSE(keyboard().TestoCambiato);
}

TEST_F(NotesSpelling, TheLabelTextOfTheLabelDialogIsChecked) {
  FinestraNuovaLabel& dialog = FinestraNuovaLabel::get(&keyboard());
  // Only the presence of the checker is tested here; what it marks is covered above.
  EXPECT_NE(dialog.EditField2->document()->findChild<SpellHighlighter*>(), nullptr);
  dialog.close();
}

}  // namespace
