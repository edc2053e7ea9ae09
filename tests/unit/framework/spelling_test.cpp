// Spell checking of the text areas, against the fake spell checker: what is marked, the
// suggestions of the context menu, the choice of dictionary, and a large text checked
// without freezing.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>

#include "framework/SpellCheck.h"
#include "labels/LabelDialogs.h"
#include "platform/fake/FakePlatform.h"
#include "support/ProgramFixture.h"
#include "support/Wait.h"

namespace {

using platform::FakeSpellChecker;

FakeSpellChecker& spelling() { return platform::FakePlatform::current().spelling(); }

// An English dictionary of the few words the tests write, with suggestions for their typos.
void giveEnglishDictionary() {
  spelling().removeDictionaries();
  spelling().setDictionary("en_US", {"the",   "cat",  "sat",   "on",   "mat",  "don't", "quick",
                                     "brown", "fox",  "jumps", "over", "lazy", "dog",   "last",
                                     "line",  "with", "typo",  "Dear", "Sir",  "Kind",  "regards"},
                           {{"teh", {"ten", "the", "tea"}}, {"regrads", {"regards", "regrets"}}});
  // Empties the call record but keeps the dictionary, so a test that counts calls or reads the
  // first one sees only its own.
  spelling().clear();
}

// The misspelled words of a text area, once checking has finished.
QStringList marked(QTextDocument* document) {
  // A document without a highlighter gives an empty list, just as a text without mistakes does.
  auto* highlighter = document->findChild<SpellHighlighter*>();
  if (!highlighter) return {};
  // Checking is spread over slices, so the marks are complete only once idle() is true.
  testsupport::waitUntil([highlighter] { return highlighter->idle(); }, 10000);
  QStringList words;
  // A highlighter puts its formats in each block's layout and leaves the document's own character
  // formats alone, so the marks are read from the layout. In "teh cat" a range with start 0 and
  // length 3 gives "teh".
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
  // The languages are captured by value because the dictionary may be opened after this
  // constructor has returned, when the parameter is gone. The document holds the highlighter as
  // its child, which is how marked() finds it.
  explicit CheckedArea(QStringList languages) {
    new SpellHighlighter(edit.document(),
                         [languages] { return spelling().openDictionary(languages); });
  }
  QTextEdit edit;
};

// A point in viewport coordinates just right of the cursor's place, so that it falls on the
// character after the position. In "teh cat" position 1 lands on the "e" and position 5 on the "a"
// of "cat".
QPoint pointOf(QTextEdit& edit, int position) {
  QTextCursor c(edit.document());
  c.setPosition(position);
  return edit.cursorRect(c).center() + QPoint(1, 0);
}

// The words whose suggestions were asked for.
QStringList suggestionsAskedFor() {
  QStringList words;
  for (const FakeSpellChecker::Call& call : spelling().calls()) {
    if (call.kind == FakeSpellChecker::Kind::Suggest) words << call.word;
  }
  return words;
}

class Spelling : public ::testing::Test {
 protected:
  void SetUp() override { giveEnglishDictionary(); }
};

// The encoding after the dot and the modifier after the @ are dropped. What is left is tried
// whole, then as the bare language, then as en_US: "pt_BR.ISO-8859-1@latin" gives pt_BR, pt,
// en_US. For an en_US locale the fallback is not listed twice, and C, POSIX and an empty value
// leave only en_US.
TEST(SpellingLanguages, TheLocaleChoosesTheLanguageThenEnglish) {
  struct Case {
    const char* lang;
    QStringList languages;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", {"de_DE", "de", "en_US"}},
      {"pt_BR.ISO-8859-1@latin", {"pt_BR", "pt", "en_US"}},
      {"fr", {"fr", "en_US"}},
      {"xx_YY.UTF-8", {"xx_YY", "xx", "en_US"}},
      {"en_US.UTF-8", {"en_US", "en"}},
      {"C.UTF-8", {"en_US"}},
      {"POSIX", {"en_US"}},
      {"", {"en_US"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(spellingLanguagesForLocale(QString::fromLatin1(c.lang)), c.languages) << c.lang;
  }
}

TEST_F(Spelling, ALocaleWithoutDictionaryIsCheckedInEnglish) {
  // Nothing here restores LANG afterwards, so a test whose result depends on the locale sets its
  // own value.
  qputenv("LANG", "xx_YY.UTF-8");
  QPlainTextEdit edit;
  attachSpellChecking(&edit);
  EXPECT_TRUE(spelling().calls().empty()) << "an empty area opens no dictionary";
  edit.setPlainText("teh cat");
  EXPECT_EQ(marked(edit.document()), QStringList({"teh"}));
  ASSERT_FALSE(spelling().calls().empty());
  // The open request comes before any word check. It records the whole list as asked for and the
  // language that answered, here the last one, since xx_YY and xx have no dictionary.
  const FakeSpellChecker::Call& open = spelling().calls().front();
  EXPECT_EQ(open.kind, FakeSpellChecker::Kind::Open);
  EXPECT_EQ(open.languages, QStringList({"xx_YY", "xx", "en_US"}));
  EXPECT_EQ(open.language, "en_US");
}

TEST_F(Spelling, MarksTheMisspelledWordsOnly) {
  CheckedArea area({"en_US"});
  // "2nd" and "x86" are missing from the dictionary, so they would be marked too if they were sent
  // to the checker.
  area.edit.setPlainText("teh cat\nsat on teh mat, 2nd x86 don't");
  EXPECT_EQ(marked(area.edit), QStringList({"teh", "teh"}));
  const QStringList checked = spelling().checkedWords();
  EXPECT_TRUE(checked.contains("don't")) << "a word with an apostrophe is checked whole";
  EXPECT_FALSE(checked.contains("2nd")) << "words with digits are left alone";
  EXPECT_FALSE(checked.contains("x86"));
  EXPECT_FALSE(checked.contains(",")) << "punctuation is no word";

  // Typing mends a word: its mark goes.
  QTextCursor c(area.edit.document());
  // Selects the "teh" at the start and types over it, so that only the one in the second line
  // keeps its mark.
  c.setPosition(0);
  c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
  c.insertText("the");
  EXPECT_EQ(marked(area.edit), QStringList({"teh"}));
}

TEST_F(Spelling, WithoutAnyDictionaryNothingIsMarkedAndTheMenuIsTheAreasOwn) {
  CheckedArea area({"xx_YY", "yy"});
  area.edit.resize(300, 100);
  area.edit.setPlainText("teh cat");
  EXPECT_TRUE(marked(area.edit).isEmpty());
  // The caller owns both menus. The standard one serves as the measure: an equal number of entries
  // means that no suggestion or separator was added.
  const std::unique_ptr<QMenu> menu(spellCheckingContextMenu(&area.edit, pointOf(area.edit, 1)));
  const std::unique_ptr<QMenu> standard(area.edit.createStandardContextMenu());
  EXPECT_EQ(menu->actions().size(), standard->actions().size());
  ASSERT_EQ(spelling().calls().size(), 1u) << "one request for a dictionary, no checks";
  EXPECT_EQ(spelling().calls()[0].languages, QStringList({"xx_YY", "yy"}));
  // An empty language in the record means that no dictionary answered the request.
  EXPECT_TRUE(spelling().calls()[0].language.isEmpty());
}

TEST_F(Spelling, ASuggestionFromTheContextMenuReplacesTheWord) {
  CheckedArea area({"en_US"});
  area.edit.resize(300, 100);
  area.edit.setHtml("<b>teh</b> cat");
  ASSERT_EQ(marked(area.edit), QStringList({"teh"}));

  const std::unique_ptr<QMenu> menu(spellCheckingContextMenu(&area.edit, pointOf(area.edit, 1)));
  EXPECT_EQ(suggestionsAskedFor(), QStringList({"teh"}));
  const QList<QAction*> actions = menu->actions();
  ASSERT_GE(actions.size(), 4);
  EXPECT_EQ(actions[0]->text(), "ten") << "the suggestions come first, in their order";
  EXPECT_EQ(actions[1]->text(), "the");
  EXPECT_EQ(actions[2]->text(), "tea");
  EXPECT_TRUE(actions[3]->isSeparator());
  // Takes the second suggestion on purpose: a menu whose entries all inserted the first one would
  // give "ten cat" here.
  actions[1]->trigger();
  EXPECT_EQ(area.edit.toPlainText(), "the cat");
  EXPECT_TRUE(marked(area.edit).isEmpty());
  QTextCursor c(area.edit.document());
  // charFormat() describes the character before the cursor, so position 2 looks at the "h" of the
  // new word.
  c.setPosition(2);
  EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold) << "the word keeps its formatting";

  // A word spelled right offers no suggestions, and none are asked for.
  spelling().clear();
  const std::unique_ptr<QMenu> plain(spellCheckingContextMenu(&area.edit, pointOf(area.edit, 5)));
  const std::unique_ptr<QMenu> standard(area.edit.createStandardContextMenu());
  EXPECT_EQ(plain->actions().size(), standard->actions().size());
  EXPECT_TRUE(suggestionsAskedFor().isEmpty());
}

TEST_F(Spelling, TheMenuOffersAtMostSixSuggestions) {
  // Eight suggestions, two more than the menu takes. The first six, up to "eh", are offered, and
  // "Te" and "heh" are left out.
  spelling().setDictionary("en_US", {"cat"},
                           {{"teh", {"the", "ten", "tea", "tech", "tel", "eh", "Te", "heh"}}});
  CheckedArea area({"en_US"});
  area.edit.resize(300, 100);
  area.edit.setPlainText("teh cat");
  ASSERT_EQ(marked(area.edit), QStringList({"teh"}));
  const std::unique_ptr<QMenu> menu(spellCheckingContextMenu(&area.edit, pointOf(area.edit, 1)));
  const std::unique_ptr<QMenu> standard(area.edit.createStandardContextMenu());
  const QList<QAction*> actions = menu->actions();
  // Six suggestions and one separator come on top of the standard entries, hence 7.
  ASSERT_EQ(actions.size(), standard->actions().size() + 7);
  EXPECT_EQ(actions[5]->text(), "eh");
  EXPECT_TRUE(actions[6]->isSeparator());
}

TEST_F(Spelling, ALargeTextIsCheckedInSlicesToTheEnd) {
  CheckedArea area({"en_US"});
  // Each repeated line has 44 characters with its line break, so the loop ends after 22728 lines,
  // at 1000032 characters. The one typo is in the line added last, so it is marked only if
  // checking reaches the end.
  QString text;
  while (text.size() < 1'000'000) text += "the quick brown fox jumps over the lazy dog\n";
  text += "last line with teh typo";
  area.edit.setPlainText(text);
  auto* highlighter = area.edit.document()->findChild<SpellHighlighter*>();
  // Asked before marked() starts waiting, while slices are still left to do.
  EXPECT_FALSE(highlighter->idle()) << "the whole text was checked in one go";
  EXPECT_EQ(marked(area.edit), QStringList({"teh"}));
}

TEST_F(Spelling, APlainTextAreaIsCheckedAndCorrectedToo) {
  qputenv("LANG", "en_US.UTF-8");
  QPlainTextEdit edit;
  edit.resize(300, 100);
  attachSpellChecking(&edit);
  edit.setPlainText("Dear Sir,\nKind regrads");
  ASSERT_EQ(marked(edit.document()), QStringList({"regrads"}));
  QTextCursor at(edit.document());
  // "regrads" starts at 15, counting the line break as one character, so position 17 lies well
  // inside the word.
  at.setPosition(edit.toPlainText().indexOf("regrads") + 2);
  const std::unique_ptr<QMenu> menu(
      spellCheckingContextMenu(&edit, edit.cursorRect(at).center() + QPoint(1, 0)));
  QAction* regards = nullptr;
  // Searched by its text, so that this test does not depend on the order of the suggestions.
  for (QAction* a : menu->actions()) {
    if (a->text() == "regards") regards = a;
  }
  ASSERT_NE(regards, nullptr);
  regards->trigger();
  EXPECT_EQ(edit.toPlainText(), "Dear Sir,\nKind regards");
}

class NotesSpelling : public ProgramFixture {
 public:
  void SetUp() override {
    // The dictionary comes before the base fixture's setup, so that any checking started there
    // already finds it.
    giveEnglishDictionary();
    ProgramFixture::SetUp();
  }
};

TEST_F(NotesSpelling, TheNotesAreaMarksWordsWithoutMarkingTheNotesChanged) {
  qputenv("LANG", "en_US.UTF-8");
  QTextEdit& notes = keyboard().notesArea();
  notes.setPlainText("teh cat");
  // Reset after the text is set and before the marks are awaited, so that a changed flag at the
  // end could come only from the checking.
  keyboard().notes().setTestoCambiato(false);
  EXPECT_EQ(marked(notes), QStringList({"teh"}));
  EXPECT_FALSE(keyboard().notes().TestoCambiato());
}

TEST_F(NotesSpelling, TheLabelTextOfTheLabelDialogIsChecked) {
  FinestraNuovaLabel& dialog = FinestraNuovaLabel::get(&keyboard());
  EXPECT_NE(dialog.EditField2->document()->findChild<SpellHighlighter*>(), nullptr);
  dialog.close();
}

}  // namespace
