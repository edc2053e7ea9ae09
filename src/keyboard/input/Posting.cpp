// Posting keystrokes for the keys of the array and the special keys, with the modifier
// latches they share (keyboard/input/LatchSet.h): a latched modifier is pressed just
// before each key it modifies and released right after it.

#include "keyboard/base/KeyboardControls.h"
#include "keyboard/input/InputSupport.h"
#include "keyboard/input/KeyInput.h"
#include "keyboard/settings/Settings.h"

namespace {
constexpr int kVirtualKeyClear = 71;
}  // namespace

bottone* KeyInput::ModifierKey(LatchKind m, int which) const {
  switch (m) {
    case LatchKind::Shift:
      return which == 0 ? controls_.TastoShift1 : controls_.TastoShift2;
    // The two Option keys are two latches of one key each.
    case LatchKind::Option:
      return which == 0 ? controls_.TastoOpt1 : nullptr;
    case LatchKind::RightOption:
      return which == 0 ? controls_.TastoOpt2 : nullptr;
    case LatchKind::Control:
      return which == 0 ? controls_.TastoContr1 : controls_.TastoContr2;
    case LatchKind::Command:
      return which == 0 ? controls_.TastoCom1 : controls_.TastoCom2;
    case LatchKind::Lock:
      return which == 0 ? controls_.TastoLock : nullptr;
  }
  return nullptr;
}

void KeyInput::ShowLatch(LatchKind m, bool pressed) {
  for (int which : {0, 1})
    if (bottone* key = ModifierKey(m, which)) key->setValue(pressed);
}

QString KeyInput::KeyText(const bottone* key) {
  const QString caption = key->Caption();
  return caption.startsWith(QLatin1Char('&')) ? caption.mid(1) : caption;
}

void KeyInput::TypeCharacterKey(const bottone* key, int virtualKey) {
  const QString text = KeyText(key);
  // A key without text is posted with no character; X clients read the key and state.
  const int keyChar = text.isEmpty() ? 0 : text.at(0).unicode();
  latches_.postKey(keyChar, virtualKey);
  Suona();
  // The key's own text is spoken; its caption keeps the display mark, so a key that
  // shows "&" goes on showing it.
  if (settings_.Parla) PronunciaUSA(text);
  latches_.releaseAfterTypedKey();
}

void KeyInput::Scrivi(int index) {
  if (const bottone* key = controls_.Tasto(index)) TypeCharacterKey(key, key->keycode.toInt());
}

bool KeyInput::TypeClearAsCharacterKey() {
  if (!clearTypesCharacter_ || !controls_.TastoEspandiNumerico) return false;
  TypeCharacterKey(controls_.TastoEspandiNumerico, kVirtualKeyClear);
  return true;
}

void KeyInput::ScriviTastiSpeciali(const QString& keycode) {
  if (keycode == QString::number(kVirtualKeyClear) && TypeClearAsCharacterKey()) return;
  latches_.postKey(0, keycode.toInt());
  Suona();
}

void KeyInput::ScriviTastiModificatori(const QString& keycode) {
  struct Code {
    const char* text;
    LatchKind modifier;
  };
  static constexpr Code codes[] = {
      {"56", LatchKind::Shift},   {"58", LatchKind::Option}, {"61", LatchKind::RightOption},
      {"59", LatchKind::Control}, {"57", LatchKind::Lock},   {"55", LatchKind::Command},
  };
  for (const Code& code : codes) {
    if (keycode != QLatin1String(code.text)) continue;
    ModifierClicked(code.modifier, code.modifier != LatchKind::Command);
    return;
  }
}
