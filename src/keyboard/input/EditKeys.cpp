// The toolbar's edit keys send the cut, copy, select-all and paste shortcuts to the
// focused application, by a click or, with hover-to-click on, by resting on them; a
// label is typed by putting its text on the clipboard and pasting it. Linux
// applications take these shortcuts with Control, so the platform's shortcut modifier
// is posted (not Command).

#include <QClipboard>
#include <QGuiApplication>

#include "framework/Timer.h"
#include "keyboard/input/InputSupport.h"
#include "keyboard/window/Finestra1.h"

namespace {

// The edit keys' dwell words and the letter key of each shortcut.
struct EditShortcut {
  const char* word;
  int keyChar;
  int virtualKey;
};
constexpr EditShortcut kCut{"cut", 'x', 7}, kCopy{"copy", 'c', 8}, kSelectAll{"selall", 'a', 0},
    kPaste{"paste", 'v', 9};

}  // namespace

void Finestra1::PostShortcut(int keyChar, int virtualKey) {
  input::keys().pressShortcutKey(true);
  input::keys().pressKey(keyChar, virtualKey);
  input::keys().pressShortcutKey(false);
}

void Finestra1::EditEntered(BevelButton* key, const char* word) {
  if (input::isOn(EvidenziaTasto)) key->setValue(true);
  if (input::isOn(AutoClick)) {
    TastoPremuto = QLatin1String(word);
    // Once: an edit key never repeats.
    TimerAutoClickCopyPaste->setMode(1);
  }
}

void Finestra1::EditLeft(BevelButton* key) {
  if (input::isOn(EvidenziaTasto)) key->setValue(false);
  TimerAutoClickCopyPaste->setMode(0);
}

void Finestra1::tastoTaglia_MouseEnter() { EditEntered(tastoTaglia, kCut.word); }
void Finestra1::tastoTaglia_MouseExit() { EditLeft(tastoTaglia); }
void Finestra1::tastoTaglia_Action() {
  PostShortcut(kCut.keyChar, kCut.virtualKey);
  suonaCOPYPASTE();
}

void Finestra1::tastoCopia_MouseEnter() { EditEntered(tastoCopia, kCopy.word); }
void Finestra1::tastoCopia_MouseExit() { EditLeft(tastoCopia); }
void Finestra1::tastoCopia_Action() {
  PostShortcut(kCopy.keyChar, kCopy.virtualKey);
  suonaCOPYPASTE();
}

void Finestra1::tastoSelTutto_MouseEnter() { EditEntered(tastoSelTutto, kSelectAll.word); }
void Finestra1::tastoSelTutto_MouseExit() { EditLeft(tastoSelTutto); }
void Finestra1::tastoSelTutto_Action() {
  PostShortcut(kSelectAll.keyChar, kSelectAll.virtualKey);
  suonaCOPYPASTE();
}

void Finestra1::tastoIncolla_MouseEnter() { EditEntered(tastoIncolla, kPaste.word); }
void Finestra1::tastoIncolla_MouseExit() { EditLeft(tastoIncolla); }
void Finestra1::tastoIncolla_Action() {
  PostShortcut(kPaste.keyChar, kPaste.virtualKey);
  suonaCOPYPASTE();
}

void Finestra1::TimerAutoClickCopyPaste_Action() {
  suonaCOPYPASTE();
  for (const EditShortcut& edit : {kCut, kCopy, kSelectAll, kPaste}) {
    if (TastoPremuto == QLatin1String(edit.word)) {
      PostShortcut(edit.keyChar, edit.virtualKey);
      return;
    }
  }
}

void Finestra1::IncollaLabel(const QString& text) {
  // The clipboard holds the text before the paste is posted; what it held before is
  // not kept.
  QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
  PostShortcut(kPaste.keyChar, kPaste.virtualKey);
  Suona();
}
