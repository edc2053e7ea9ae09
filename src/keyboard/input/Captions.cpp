// The character keys' captions: the text the system layout gives each key's virtual
// key code under the latched modifiers. The number row's captions carry a leading "&",
// the display mark, which the key does not draw; a key whose text is "&" itself gets
// "&&", which draws as "&". The layout also names the keypad's decimal sign, the key
// that Clear reaches where the layout needs it (else it stays "Clear"), and what the
// right Option key posts: AltGr where the layout has a third level, else Alt (the left
// one is Alt on every layout).

#include "framework/Timer.h"
#include "keyboard/window/Finestra1.h"
#include "platform/Platform.h"

namespace {

// The display action of the layout lookup: the text a key shows on a keyboard picture.
constexpr int kDisplayAction = 3;

// The character keys: the number row 1-9 with the display mark, then the rest.
constexpr int kMarkedFirst = 1, kMarkedLast = 9;
constexpr int kPlainRanges[][2] = {{10, 42}, {45, 48}, {90, 90}};

constexpr int kDecimalKey = 76;  // array index of the keypad's decimal key
constexpr int kVirtualKeyDecimal = 65, kVirtualKeyClear = 71;

// A caption that starts with "&" would lose it to the mnemonic rule: double it.
QString shown(const QString& text) {
  return text.startsWith(QLatin1Char('&')) ? QLatin1Char('&') + text : text;
}

}  // namespace

void Finestra1::LayoutTastiera() {
  const platform::KeyboardLayout& layout = platform::Platform::instance().layout();
  const auto textOf = [&](const bottone* key) {
    return layout.textForKeyCode(key->keycode.toInt(), kDisplayAction, KeycodeTastiModificatori);
  };
  for (int i = kMarkedFirst; i <= kMarkedLast; ++i)
    if (bottone* key = Tasto(i)) key->setCaption(QLatin1Char('&') + textOf(key));
  for (const auto& range : kPlainRanges) {
    for (int i = range[0]; i <= range[1]; ++i) {
      if (bottone* key = Tasto(i)) key->setCaption(shown(textOf(key)));
    }
  }
  const auto textOfCode = [&](int virtualKey) {
    return layout.textForKeyCode(virtualKey, kDisplayAction, KeycodeTastiModificatori);
  };
  if (bottone* decimal = Tasto(kDecimalKey)) {
    if (const QString text = textOfCode(kVirtualKeyDecimal); !text.isEmpty())
      decimal->setCaption(shown(text));
  }
  if (TastoEspandiNumerico) {
    const QString text = textOfCode(kVirtualKeyClear);
    TastoEspandiNumerico->setCaption(text.isEmpty() ? QStringLiteral("Clear") : shown(text));
  }
  if (TastoOpt1) TastoOpt1->setCaption(QStringLiteral("Alt"));
  if (TastoOpt2)
    TastoOpt2->setCaption(layout.rightOptionChoosesThirdLevel() ? QStringLiteral("AltGr")
                                                                : QStringLiteral("Alt"));
}

void Finestra1::FollowLayoutReports() {
  // The system reports a switch of layout or keymap: the captions follow within the same
  // turn of the event loop, not at the layout timer's next tick. The timer stays, as the
  // watch it was.
  QObject::connect(&platform::Platform::instance().layout(),
                   &platform::KeyboardLayout::layoutChanged, this,
                   [this] { RecaptionNewLayout(); });
}

bool Finestra1::RecaptionNewLayout() {
  const platform::KeyboardLayout& layout = platform::Platform::instance().layout();
  // Layout names, like every name the program compares, match without regard to case.
  if (layout.layoutName().compare(LinguaTastiera, Qt::CaseInsensitive) == 0) return false;
  LayoutTastiera();
  LinguaTastiera = layout.layoutName();
  return true;
}

void Finestra1::TimerLayout_Action() {
  if (RecaptionNewLayout()) return;
  // Nothing changed. The name can change only when the system reports a change of
  // layout or keymap, so the count rests until then and an idle keyboard does not wake
  // every second; the report starts the count again, and the next tick, one period
  // later, looks once more.
  Timer* poll = TimerLayout;
  poll->setEnabled(false);
  QObject::connect(
      &platform::Platform::instance().layout(), &platform::KeyboardLayout::layoutChanged, poll,
      [poll] { poll->setEnabled(true); }, Qt::SingleShotConnection);
}
