#pragma once
// Finding the keyboard's keys the way a user does: by what their captions show.
#include <QChar>
#include <QString>

#include "framework/BevelButton.h"
#include "keyboard/window/Finestra1.h"

namespace testsupport {

// The visible key of the keyboard's key array whose caption shows `c` now, or nullptr.
inline bottone* keyShowing(const Finestra1& keyboard, QChar c) {
  for (int i = 0; i <= 92; ++i) {
    bottone* key = keyboard.Tasto(i);
    if (key && key->isVisible() && BevelButton::displayedText(key->Caption()) == QString(c))
      return key;
  }
  return nullptr;
}

}  // namespace testsupport
