// Posting keystrokes for the keys, and the modifier latches they share. A latch is the
// keyboard's own state: its modifier is pressed just before each key it modifies and
// released right after it, so that between keys nothing is held in the system (window
// managers take Alt+click and Super+click for themselves, and a program that dies leaves
// no key down). Caps Lock is a real lock of the system. KeycodeTastiModificatori
// carries the latched bits for the caption lookup and changes only by adding and
// removing a latch's bit.
//
// The two Option keys share the one Option latch, as the two keys of every pair do,
// but they post different keys: the left one Alt on every layout (menu mnemonics,
// Alt+Tab, Alt+F4), the right one AltGr where the layout has a third level. The latch
// remembers which key set it, and its bit says which to the caption lookup.

#include <iterator>

#include "keyboard/input/InputSupport.h"
#include "keyboard/window/Finestra1.h"

using input::keys;

bool& Finestra1::Latch(Modificatore m) {
  switch (m) {
    case Modificatore::Shift:
      return ShiftPremuto;
    case Modificatore::Option:
      return OptionPremuto;
    case Modificatore::Control:
      return ControlPremuto;
    case Modificatore::Command:
      return CommandPremuto;
    case Modificatore::Lock:
      break;
  }
  return LockPremuto;
}

int Finestra1::ModifierBit(Modificatore m) const {
  switch (m) {
    case Modificatore::Shift:
      return platform::Shift;
    case Modificatore::Option:
      return OptionFromRightKey ? platform::RightOption : platform::Option;
    case Modificatore::Control:
      return platform::Control;
    case Modificatore::Command:
      return platform::Command;
    case Modificatore::Lock:
      break;
  }
  return platform::CapsLock;
}

bottone* Finestra1::ModifierKey(Modificatore m, int which) const {
  switch (m) {
    case Modificatore::Shift:
      return which == 0 ? TastoShift1 : TastoShift2;
    case Modificatore::Option:
      return which == 0 ? TastoOpt1 : TastoOpt2;
    case Modificatore::Control:
      return which == 0 ? TastoContr1 : TastoContr2;
    case Modificatore::Command:
      return which == 0 ? TastoCom1 : TastoCom2;
    case Modificatore::Lock:
      return which == 0 ? TastoLock : nullptr;
  }
  return nullptr;
}

void Finestra1::ShowLatch(Modificatore m, bool pressed) {
  for (int which : {0, 1})
    if (bottone* key = ModifierKey(m, which)) key->setValue(pressed);
}

void Finestra1::PostModifier(Modificatore m, bool down) {
  if (m == Modificatore::Option && OptionFromRightKey)
    keys().pressRightOptionKey(down);
  else
    keys().pressModifier(m, down);
}

void Finestra1::PostKeyWithLatches(int keyChar, int virtualKey) {
  // Pressed in the reverse of the release order, so that the presses nest.
  static constexpr Modificatore kReleaseOrder[] = {Modificatore::Shift, Modificatore::Option,
                                                   Modificatore::Control, Modificatore::Command};
  for (auto m = std::rbegin(kReleaseOrder); m != std::rend(kReleaseOrder); ++m)
    if (Latch(*m)) PostModifier(*m, true);
  keys().pressKey(keyChar, virtualKey);
  for (const Modificatore m : kReleaseOrder)
    if (Latch(m)) PostModifier(m, false);
}

void Finestra1::ReleaseLatch(Modificatore m) {
  ShowLatch(m, false);
  Latch(m) = false;
  KeycodeTastiModificatori -= ModifierBit(m);
  if (m != Modificatore::Command) LayoutTastiera();
}

void Finestra1::RilasciaModificatori(bool keepHexOption) {
  if (ShiftPremuto) ReleaseLatch(Modificatore::Shift);
  // The layout's name is asked for only when Option is latched.
  if (OptionPremuto && !(keepHexOption && input::hexInputLayout()))
    ReleaseLatch(Modificatore::Option);
  if (ControlPremuto) ReleaseLatch(Modificatore::Control);
  if (CommandPremuto) ReleaseLatch(Modificatore::Command);
}

QString Finestra1::KeyText(int index) const {
  const bottone* key = Tasto(index);
  if (!key) return {};
  const QString caption = key->Caption();
  return caption.startsWith(QLatin1Char('&')) ? caption.mid(1) : caption;
}

void Finestra1::Scrivi(int index) {
  const bottone* key = Tasto(index);
  if (!key) return;
  const QString text = KeyText(index);
  // A key without text is posted with no character; X clients read the key and state.
  const int keyChar = text.isEmpty() ? 0 : text.at(0).unicode();
  PostKeyWithLatches(keyChar, key->keycode.toInt());
  Suona();
  // The key's own text is spoken; its caption keeps the display mark, so a key that
  // shows "&" goes on showing it.
  if (input::isOn(Parla)) PronunciaUSA(text);
  RilasciaModificatori(/*keepHexOption=*/true);
}

void Finestra1::ScriviTastiSpeciali(const QString& keycode) {
  PostKeyWithLatches(0, keycode.toInt());
  Suona();
}

void Finestra1::ScriviTastiModificatori(const QString& keycode) {
  struct Code {
    const char* text;
    Modificatore modifier;
  };
  static constexpr Code codes[] = {
      {"56", Modificatore::Shift}, {"58", Modificatore::Option},  {"59", Modificatore::Control},
      {"57", Modificatore::Lock},  {"55", Modificatore::Command},
  };
  if (keycode == QLatin1String("61")) {
    OptionClicked(/*rightKey=*/true, /*refresh=*/true);
    return;
  }
  for (const Code& code : codes) {
    if (keycode != QLatin1String(code.text)) continue;
    if (code.modifier == Modificatore::Option)
      OptionClicked(/*rightKey=*/false, /*refresh=*/true);
    else
      ModifierClicked(code.modifier, code.modifier != Modificatore::Command);
    return;
  }
}
