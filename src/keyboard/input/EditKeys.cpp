// The toolbar's edit keys send the cut, copy, select-all and paste shortcuts to the
// focused application, by a click or, with hover-to-click on, by resting on them; a
// label is typed by putting its text on the clipboard and pasting it. Linux
// applications take these shortcuts with Control, so the platform's shortcut modifier
// is posted (not Command).

#include <QClipboard>
#include <QGuiApplication>

#include "framework/Controls.h"
#include "framework/Timer.h"
#include "keyboard/base/KeyboardControls.h"
#include "keyboard/input/InputSupport.h"
#include "keyboard/input/KeyInput.h"
#include "keyboard/settings/Settings.h"

namespace {

// The edit keys' dwell words and the letter key of each shortcut, by KeyInput::Edit.
struct EditShortcut {
  const char* word;
  int keyChar;
  int virtualKey;
};
constexpr EditShortcut kShortcuts[] = {
    {"cut", 'x', 7}, {"copy", 'c', 8}, {"selall", 'a', 0}, {"paste", 'v', 9}};

constexpr const EditShortcut& shortcutOf(KeyInput::Edit edit) {
  return kShortcuts[static_cast<int>(edit)];
}

}  // namespace

void KeyInput::PostShortcut(int keyChar, int virtualKey) {
  input::keys().pressShortcutKey(true);
  input::keys().pressKey(keyChar, virtualKey);
  input::keys().pressShortcutKey(false);
}

void KeyInput::EditEntered(BevelButton* key, Edit edit) {
  if (settings_.EvidenziaTasto) key->setValue(true);
  if (settings_.AutoClick) {
    tastoPremuto_ = QLatin1String(shortcutOf(edit).word);
    // Once: an edit key never repeats.
    controls_.TimerAutoClickCopyPaste->setMode(1);
  }
}

void KeyInput::EditLeft(BevelButton* key) {
  if (settings_.EvidenziaTasto) key->setValue(false);
  controls_.TimerAutoClickCopyPaste->setMode(0);
}

void KeyInput::EditClicked(Edit edit) {
  PostShortcut(shortcutOf(edit).keyChar, shortcutOf(edit).virtualKey);
  suonaCOPYPASTE();
}

void KeyInput::EditDwellTick() {
  suonaCOPYPASTE();
  for (const EditShortcut& edit : kShortcuts) {
    if (tastoPremuto_ == QLatin1String(edit.word)) {
      PostShortcut(edit.keyChar, edit.virtualKey);
      return;
    }
  }
}

void KeyInput::IncollaLabel(const QString& text) {
  // The clipboard holds the text before the paste is posted; what it held before is
  // not kept.
  QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
  const EditShortcut& paste = shortcutOf(Edit::Paste);
  PostShortcut(paste.keyChar, paste.virtualKey);
  Suona();
}
