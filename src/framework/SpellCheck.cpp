#include "framework/SpellCheck.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <QTimer>

namespace {

// How long one event-loop turn may spend checking before the rest waits for the next.
constexpr qint64 kSliceMs = 4;
// How many suggestions the context menu offers.
constexpr int kMaxSuggestions = 6;

// A word worth checking: it has a letter and no digit ("2nd", "x86" are left alone).
bool checkable(QStringView word) {
  bool letter = false;
  for (const QChar c : word) {
    if (c.isDigit()) return false;
    letter = letter || c.isLetter();
  }
  return letter;
}

// Calls `f(start, length)` for each word of `text`.
template <typename F>
void forEachWord(const QString& text, F f) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
  int start = finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem ? 0 : -1;
  for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary()) {
    const auto reasons = finder.boundaryReasons();
    if (reasons & QTextBoundaryFinder::EndOfItem && start >= 0) {
      const int length = int(at) - start;
      if (checkable(QStringView(text).mid(start, length))) f(start, length);
      start = -1;
    }
    if (reasons & QTextBoundaryFinder::StartOfItem) start = int(at);
  }
}

}  // namespace

QStringList spellingLanguagesForLocale(const QString& lang) {
  // "language[_territory][.codeset][@modifier]"; "C" and "POSIX" name no language.
  static const QRegularExpression form(QStringLiteral("^([a-z]{2,3})(_[A-Z]{2})?([.@]|$)"));
  QStringList languages;
  if (const auto m = form.match(lang); m.hasMatch()) {
    const QString language = m.captured(1);
    if (!m.captured(2).isEmpty()) languages << language + m.captured(2);
    languages << language;
  }
  if (!languages.contains(QStringLiteral("en_US"))) languages << QStringLiteral("en_US");
  return languages;
}

// ---- SpellHighlighter -------------------------------------------------------------------

SpellHighlighter::SpellHighlighter(QTextDocument* document, Opener openDictionary)
    : QSyntaxHighlighter(document), open_(std::move(openDictionary)) {}

void SpellHighlighter::highlightBlock(const QString& text) {
  if (text.trimmed().isEmpty()) return;
  if (open_) {
    dictionary_ = open_();
    open_ = nullptr;
  }
  if (!dictionary_) return;

  // Each event-loop turn may check for a short while; blocks past that are left for
  // the slices that follow, so that opening a large text never freezes the program.
  if (!sliceRunning_) {
    sliceRunning_ = true;
    slice_.start();
    QTimer::singleShot(0, this, [this] { sliceRunning_ = false; });
  }
  if (slice_.elapsed() >= kSliceMs) {
    const int number = currentBlock().blockNumber();
    if (pendingFrom_ < 0 || number < pendingFrom_) pendingFrom_ = number;
    if (!sliceScheduled_) {
      sliceScheduled_ = true;
      QTimer::singleShot(0, this, [this] { checkPendingSlice(); });
    }
    return;
  }

  QTextCharFormat marked;
  marked.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
  marked.setUnderlineColor(Qt::red);
  forEachWord(text, [&](int start, int length) {
    if (!dictionary_->isSpelledRight(text.mid(start, length))) setFormat(start, length, marked);
  });
}

void SpellHighlighter::checkPendingSlice() {
  sliceScheduled_ = false;
  const int from = pendingFrom_;
  pendingFrom_ = -1;
  if (from < 0) return;
  sliceRunning_ = false;  // a fresh slice for this turn
  for (QTextBlock block = document()->findBlockByNumber(from); block.isValid();
       block = block.next()) {
    rehighlightBlock(block);
    if (pendingFrom_ >= 0) return;  // the slice is used up; the rest comes next turn
  }
}

SpellHighlighter::Word SpellHighlighter::misspelledWordAt(int position) const {
  const QTextBlock block = document()->findBlock(position);
  if (!block.isValid() || !block.layout()) return {};
  const int inBlock = position - block.position();
  for (const QTextLayout::FormatRange& r : block.layout()->formats()) {
    if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline && inBlock >= r.start &&
        inBlock <= r.start + r.length)
      return {block.position() + r.start, r.length};
  }
  return {};
}

// ---- the text area's side ---------------------------------------------------------------

namespace {

// Shows the spell-checking context menu in place of the text area's own.
template <typename Edit>
class SpellMenuFilter : public QObject {
 public:
  explicit SpellMenuFilter(Edit* edit) : QObject(edit), edit_(edit) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ContextMenu) return false;
    const auto* e = static_cast<QContextMenuEvent*>(event);
    QMenu* menu = spellCheckingContextMenu(edit_, e->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
    return true;
  }

 private:
  Edit* edit_;
};

template <typename Edit>
void attach(Edit* edit) {
  new SpellHighlighter(edit->document(), [] {
    return platform::Platform::instance().spelling().openDictionary(
        spellingLanguagesForLocale(qEnvironmentVariable("LANG")));
  });
  edit->viewport()->installEventFilter(new SpellMenuFilter<Edit>(edit));
}

template <typename Edit>
QMenu* contextMenu(Edit* edit, QPoint pos) {
  QMenu* menu = edit->createStandardContextMenu(pos);
  const auto* highlighter = edit->document()->template findChild<SpellHighlighter*>();
  if (!highlighter || !highlighter->dictionary()) return menu;
  const auto word = highlighter->misspelledWordAt(edit->cursorForPosition(pos).position());
  if (word.start < 0) return menu;

  QTextCursor range(edit->document());
  range.setPosition(word.start);
  range.setPosition(word.start + word.length, QTextCursor::KeepAnchor);
  QAction* first = menu->actions().value(0);
  QStringList suggestions = highlighter->dictionary()->suggestions(range.selectedText());
  for (const QString& suggestion : suggestions.mid(0, kMaxSuggestions)) {
    auto* action = new QAction(suggestion, menu);
    QObject::connect(action, &QAction::triggered, edit, [range, suggestion]() mutable {
      range.insertText(suggestion);  // keeps the word's character format
    });
    menu->insertAction(first, action);
  }
  if (!suggestions.isEmpty()) menu->insertSeparator(first);
  return menu;
}

}  // namespace

void attachSpellChecking(QTextEdit* edit) { attach(edit); }
void attachSpellChecking(QPlainTextEdit* edit) { attach(edit); }
QMenu* spellCheckingContextMenu(QTextEdit* edit, QPoint pos) { return contextMenu(edit, pos); }
QMenu* spellCheckingContextMenu(QPlainTextEdit* edit, QPoint pos) { return contextMenu(edit, pos); }
