// Prints how long spell checking a 1 MB text takes in all, and the longest time the event
// loop waited for it (what a user typing meanwhile would feel). Run on the offscreen
// platform: QT_QPA_PLATFORM=offscreen build/stage/bin/spelling_bench
#include <QApplication>
#include <QElapsedTimer>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>

#include "framework/SpellCheck.h"
#include "platform/x11/DesktopServices.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The desktop's own dictionary, as the program checks with it.
  const std::unique_ptr<platform::SpellChecker> checker = platform::makeDesktopSpellChecker();
  QTextEdit edit;
  auto* highlighter = new SpellHighlighter(
      edit.document(), [&checker] { return checker->openDictionary({QStringLiteral("en_US")}); });

  QString text;
  const QString line = QStringLiteral("The quick brown fox jumps over teh lazy dog, then naps.\n");
  while (text.size() < 1'000'000) text += line;

  QElapsedTimer total;
  total.start();
  edit.setPlainText(text);
  const qint64 firstTurn = total.elapsed();

  // A timer that should tick every millisecond shows how long the loop is kept busy.
  qint64 longestGap = 0;
  QElapsedTimer gap;
  gap.start();
  QTimer tick;
  tick.setInterval(1);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    longestGap = std::max(longestGap, gap.restart());
    if (highlighter->idle()) application.quit();
  });
  tick.start();
  application.exec();

  std::printf(
      "spell check of a %lld-character text (%d blocks, dictionary %s)\n",
      static_cast<long long>(text.size()), edit.document()->blockCount(),
      highlighter->dictionary() ? qPrintable(highlighter->dictionary()->language()) : "none");
  std::printf("  setPlainText incl. first slice: %lld ms\n", static_cast<long long>(firstTurn));
  std::printf("  whole text checked after:       %lld ms\n",
              static_cast<long long>(total.elapsed()));
  std::printf("  longest event-loop pause:       %lld ms\n", static_cast<long long>(longestGap));
  return 0;
}
