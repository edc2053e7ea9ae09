// The notes area's controls: the disclosure triangle opens and closes the area by
// changing the window's height, and typing marks the notes as changed.
//
// The keyboard window never takes the focus, so that its keys type into the
// application being used; while the notes area is open it must, so that they type into
// the notes. The focus rule (keyboard/behaviour/FocusRule.cpp) decides it.

#include <QTextEdit>

#include "framework/Controls.h"
#include "framework/Menu.h"
#include "framework/Window.h"
#include "keyboard/base/KeyboardControls.h"
#include "keyboard/base/KeyboardHost.h"
#include "keyboard/base/MenuItems.h"
#include "keyboard/input/KeyInput.h"
#include "keyboard/notes/NotesDocument.h"
#include "keyboard/settings/Settings.h"
#include "platform/Platform.h"

namespace {

void checkNotesItem(const MenuBar& menu, bool checked) {
  if (MenuItem* item = AppuntiAttiva(menu)) item->setChecked(checked);
}

}  // namespace

void KeyInput::NotesArrowClicked() {
  if (controls_.FrecciaAppunti->Value()) {
    checkNotesItem(host_.menuBar(), true);
    Suona();
    // The resize lays the keyboard out, which shows the notes area; the focus rule
    // lets the window take the focus while it shows.
    window_.setHeight(settings_.AltezzaFinAppunti == 0 ? 200 : settings_.AltezzaFinAppunti);
  } else {
    checkNotesItem(host_.menuBar(), false);
    Suona();
    settings_.AltezzaFinAppunti = window_.Height();
    around_.closeNotesPanel();
  }
  around_.updateFocus();
}

void KeyInput::NotesTextChanged() {
  // The area reports formatting changes too (bold, a font); only a change of the text
  // itself marks the notes as changed.
  const QString text = controls_.CampoTesto->toPlainText();
  if (text == notesText_) return;
  notesText_ = text;
  notes_.setTestoCambiato(true);
}
