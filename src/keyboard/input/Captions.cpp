// The character keys' captions: the text the system layout gives each key's virtual
// key code under the latched modifiers. The number row's captions carry a leading "&",
// the display mark, which the key does not draw; a key whose text is "&" itself gets
// "&&", which draws as "&". The layout also names the keypad's decimal sign, the
// character key that Clear serves where the layout has one more than the keys of the
// array (the key left of 1 or the key beside the left Shift of ISO keyboards; else it
// stays "Clear"), and what the right Option key posts: AltGr where the layout has a third
// level, else Alt (the left one is Alt on every layout).

#include "framework/Timer.h"
#include "framework/Window.h"
#include "keyboard/base/KeyboardControls.h"
#include "keyboard/input/KeyInput.h"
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

void KeyInput::LayoutTastiera() {
  const platform::KeyboardLayout& layout = platform::Platform::instance().layout();
  const auto textOf = [&](const bottone* key) {
    return layout.textForKeyCode(key->keycode.toInt(), kDisplayAction, latches_.lookupState());
  };
  for (int i = kMarkedFirst; i <= kMarkedLast; ++i)
    if (bottone* key = controls_.Tasto(i)) key->setCaption(QLatin1Char('&') + textOf(key));
  for (const auto& range : kPlainRanges) {
    for (int i = range[0]; i <= range[1]; ++i) {
      if (bottone* key = controls_.Tasto(i)) key->setCaption(shown(textOf(key)));
    }
  }
  const auto textOfCode = [&](int virtualKey) {
    return layout.textForKeyCode(virtualKey, kDisplayAction, latches_.lookupState());
  };
  if (bottone* decimal = controls_.Tasto(kDecimalKey)) {
    if (const QString text = textOfCode(kVirtualKeyDecimal); !text.isEmpty())
      decimal->setCaption(shown(text));
  }
  if (controls_.TastoEspandiNumerico) {
    // Whether Clear serves a character key is the layout's, not the latches'.
    clearTypesCharacter_ =
        !layout.textForKeyCode(kVirtualKeyClear, kDisplayAction, /*modifierState=*/0).isEmpty();
    controls_.TastoEspandiNumerico->setCaption(
        clearTypesCharacter_ ? shown(textOfCode(kVirtualKeyClear)) : QStringLiteral("Clear"));
    around_.clearCaptionChanged();
  }
  if (controls_.TastoOpt1) controls_.TastoOpt1->setCaption(QStringLiteral("Alt"));
  if (controls_.TastoOpt2)
    controls_.TastoOpt2->setCaption(layout.rightOptionChoosesThirdLevel() ? QStringLiteral("AltGr")
                                                                          : QStringLiteral("Alt"));
}

void KeyInput::FollowLayoutReports() {
  // The system reports a switch of layout or keymap: the captions follow within the same
  // turn of the event loop, not at the layout timer's next tick. The timer stays, as the
  // watch it was.
  QObject::connect(&platform::Platform::instance().layout(),
                   &platform::KeyboardLayout::layoutChanged, &window_,
                   [this] { RecaptionNewLayout(); });
}

bool KeyInput::RecaptionNewLayout() {
  const platform::KeyboardLayout& layout = platform::Platform::instance().layout();
  // Layout names, like every name the program compares, match without regard to case.
  if (layout.layoutName().compare(linguaTastiera_, Qt::CaseInsensitive) == 0) return false;
  LayoutTastiera();
  linguaTastiera_ = layout.layoutName();
  return true;
}

void KeyInput::LayoutTick() {
  if (RecaptionNewLayout()) return;
  // Nothing changed. The name can change only when the system reports a change of
  // layout or keymap, so the count rests until then and an idle keyboard does not wake
  // every second; the report starts the count again, and the next tick, one period
  // later, looks once more.
  Timer* poll = controls_.TimerLayout;
  poll->setEnabled(false);
  QObject::connect(
      &platform::Platform::instance().layout(), &platform::KeyboardLayout::layoutChanged, poll,
      [poll] { poll->setEnabled(true); }, Qt::SingleShotConnection);
}
