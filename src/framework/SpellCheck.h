#pragma once
// Spell checking of a text area, as desktop text editors do it: misspelled words get a
// red wavy underline while the user types, and the area's context menu offers the
// dictionary's suggestions for the word under the pointer. The dictionaries are the
// desktop's own, reached through the platform's spell checker.
//
// The dictionary is opened when the area first has text to check. Without one the area
// works as before, unmarked. Checking never blocks typing: a block edited by the user is
// checked at once, and a large text (a notes file just opened) is checked in short slices
// between events.

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QSyntaxHighlighter>

#include <functional>
#include <memory>

#include "platform/Platform.h"

class QMenu;
class QPlainTextEdit;
class QTextEdit;

// The languages to try for the user's locale: the LANG setting's language with and
// without its territory ("pt_BR.UTF-8" gives "pt_BR", "pt"), then English (US).
QStringList spellingLanguagesForLocale(const QString& lang);

// Marks the misspelled words of a document.
class SpellHighlighter : public QSyntaxHighlighter {
  Q_OBJECT
 public:
  // `openDictionary` is called once, when the document first has text to check; what it
  // returns may be null: nothing is then marked.
  using Opener = std::function<std::unique_ptr<platform::SpellDictionary>()>;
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
  const platform::SpellDictionary* dictionary() const { return dictionary_.get(); }

 protected:
  void highlightBlock(const QString& text) override;

 private:
  void checkPendingSlice();

  Opener open_;
  std::unique_ptr<platform::SpellDictionary> dictionary_;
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
