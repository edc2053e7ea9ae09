#pragma once
// Spell checking of a text area, as desktop text editors do it: misspelled words get a
// red wavy underline while the user types, and the area's context menu offers the
// dictionary's suggestions for the word under the pointer. The dictionaries are the
// desktop's own, reached through the Enchant broker (Hunspell, Nuspell, Aspell...).
//
// The broker library is loaded on the first word to check. Without it, or without a
// dictionary, the area works as before, unmarked. Checking never blocks
// typing: a block edited by the user is checked at once, and a large text (a notes file
// just opened) is checked in short slices between events.

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QSyntaxHighlighter>

#include <memory>

#include <functional>

class QMenu;
class QPlainTextEdit;
class QTextEdit;
struct str_enchant_broker;
struct str_enchant_dict;

// One dictionary of the desktop's spell-checking broker.
class SpellDictionary {
 public:
  // The first language of `tags` ("de_DE", "en_US"...) that has a dictionary; nullptr
  // when none has one or no spell-checking provider is installed.
  static std::unique_ptr<SpellDictionary> open(const QStringList& tags);
  // The languages to try for the user's locale: the LANG setting's language with and
  // without its territory ("pt_BR.UTF-8" gives "pt_BR", "pt"), then English (US).
  static QStringList tagsForLocale(const QString& lang);

  ~SpellDictionary();
  SpellDictionary(const SpellDictionary&) = delete;
  SpellDictionary& operator=(const SpellDictionary&) = delete;

  // The language of the dictionary that was opened.
  QString tag() const { return tag_; }
  // Whether the dictionary knows the word.
  bool check(const QString& word) const;
  // The dictionary's suggestions for a word, best first.
  QStringList suggestions(const QString& word) const;

 private:
  SpellDictionary(str_enchant_broker* broker, str_enchant_dict* dict, QString tag);

  str_enchant_broker* broker_;  // owned: freed with the dictionary
  str_enchant_dict* dict_;      // owned by the broker, released before it
  QString tag_;
};

// Marks the misspelled words of a document.
class SpellHighlighter : public QSyntaxHighlighter {
  Q_OBJECT
 public:
  // `openDictionary` is called once, when the document first has text to check; what it
  // returns may be null: nothing is then marked.
  using Opener = std::function<std::unique_ptr<SpellDictionary>()>;
  SpellHighlighter(QTextDocument* document, Opener openDictionary);

  // Whether every block has been checked since the last change.
  bool idle() const { return pendingFrom_ < 0; }

  // The misspelled word at a document position (its start and length), or an empty range.
  struct Word {
    int start = -1;
    int length = 0;
  };
  Word misspelledWordAt(int position) const;
  // The dictionary in use; null before the first check or when there is none.
  const SpellDictionary* dictionary() const { return dictionary_.get(); }

 protected:
  void highlightBlock(const QString& text) override;

 private:
  void checkPendingSlice();

  Opener open_;
  std::unique_ptr<SpellDictionary> dictionary_;
  QElapsedTimer slice_;  // how long the current event-loop turn has been checking
  bool sliceRunning_ = false;
  int pendingFrom_ = -1;  // first block number left unchecked, or -1
  bool sliceScheduled_ = false;
};

// Turns spell checking on for a text area in the language of the user's locale: the
// highlighter, and the dictionary's suggestions at the top of the area's context menu.
// The dictionary is opened on the first text to check, so an empty area costs nothing.
void attachSpellChecking(QTextEdit* edit);
void attachSpellChecking(QPlainTextEdit* edit);

// The context menu that attachSpellChecking shows at `pos` (viewport coordinates): the
// suggestions for a misspelled word there, each replacing the word, then the area's
// standard entries. The caller owns the menu.
QMenu* spellCheckingContextMenu(QTextEdit* edit, QPoint pos);
QMenu* spellCheckingContextMenu(QPlainTextEdit* edit, QPoint pos);
