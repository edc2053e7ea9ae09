// The keyboard window's close handler: every close request and every quit passes here.
// The close box either hides the keyboard into the mini window or quits the program;
// quitting first settles unsaved notes (the save prompt); a quit with the notes saved, or
// with none to save, asks the user's confirmation where the setting asks for it. Every answer that
// lets the quit go on writes the preferences file first; every cancel writes nothing. The
// program asks the questions themselves (KeyboardHost::askToSaveNotes and confirmQuit), each
// through showModal.

#include "keyboard/behaviour/CloseAndQuit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include "framework/Menu.h"
#include "framework/Modal.h"
#include "framework/TitleStrip.h"
#include "framework/Window.h"
#include "keyboard/base/KeyboardHost.h"
#include "keyboard/base/MenuItems.h"
#include "keyboard/behaviour/KioskState.h"
#include "keyboard/behaviour/MiniWindow.h"
#include "keyboard/notes/NotesDocument.h"
#include "keyboard/settings/Preferences.h"
#include "keyboard/settings/Settings.h"

namespace {

// The notes need saving when the notes area is open and its text changed.
bool notesNeedSaving(const MenuBar& menu, const NotesDocument& document) {
  const MenuItem* notes = AppuntiAttiva(menu);
  return notes && notes->Checked() && document.TestoCambiato();
}

// The failed write of the settings: Retry, or Quit Anyway (also the answer of Escape,
// the close box and a shutdown). True for Retry.
bool askToRetry(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Orvanta"), message, QMessageBox::NoButton,
                  parent);
  QPushButton* retry = box.addButton(QMessageBox::Retry);
  QPushButton* quit = box.addButton(QObject::tr("Quit Anyway"), QMessageBox::RejectRole);
  box.setDefaultButton(retry);
  box.setEscapeButton(quit);
  runWindowModal(box);
  return box.clickedButton() == retry;
}

}  // namespace

QuitFlow::QuitFlow(Window& keyboard, const Settings& settings, KeyboardHost& host,
                   NotesDocument& notes, MiniWindowLink& link, QuitSteps& steps)
    : w_(keyboard), settings_(settings), host_(host), notes_(notes), link_(link), steps_(steps) {}

void QuitFlow::ConnectCloseBox() {
  if (TitleStrip* strip = w_.titleStrip())
    QObject::connect(strip, &TitleStrip::closeClicked, &w_, &Window::Close, Qt::UniqueConnection);
}

int QuitFlow::showModal(QDialog& dialog) {
  return ShowModal ? ShowModal(dialog) : runWindowModal(dialog);
}

void QuitFlow::requestAppQuit() {
  if (QuitRequest) {
    QuitRequest();
    return;
  }
  // Queued: this handler is still deciding the close that is under way, and the keyboard
  // window is gone by the time the request runs.
  host_.quitSoon();
}

bool QuitFlow::CancelClose(bool appQuitting) {
  // The dashboard stands in for the keyboard: it closes first, so that its position is
  // in the settings before they are written.
  if (appQuitting) steps_.CloseDashboardForQuit();
  // A settled quit passes at once: no question, nothing written.
  if (host_.quitConfirmed()) return false;
  if (appQuitting) return CloseForQuit();
  // Kiosk mode has taken the close box away; a close asked from elsewhere (the window
  // system) is refused as well.
  if (kiosk::modeOn(host_.menuBar())) return true;
  if (settings_.FunzioneCloseButton == CloseBoxAction::Hide) {
    link_.HideIntoMiniWindow();
    return true;  // the window stays, hidden
  }
  return CloseFromBox();
}

// The save prompt before quitting with changed notes: hides the keyboard, asks, and
// settles the notes. "Don't Save" lets the quit go on at once. "Save" writes the notes
// into their own file, or into one the user names in the save dialog, with the keyboard
// shown to type the name; once saved, the keyboard is back and the quit goes on as one
// without changed notes does. Anything else (Cancel, a save dialog cancelled, a failed
// write the notes writer told, a prompt left without an answer) keeps the program
// running with the keyboard shown, and the prompt stays, hidden, for the next attempt.
QuitFlow::Saving QuitFlow::AskToSave() {
  w_.Hide();
  beep();
  const QString answer = host_.askToSaveNotes();
  if (answer == QLatin1String("NonRegistrare")) {
    notes_.setTestoCambiato(false);
    return Saving::Discarded;
  }
  if (answer == QLatin1String("Registra")) {
    // The save dialog takes typing: the keyboard that types into it shows meanwhile.
    if (notes_.Documento().isEmpty()) w_.Show();
    if (notes_.RegistraFile() && !notes_.Documento().isEmpty()) {
      host_.closeSavePrompt();
      w_.Show();
      return Saving::Saved;
    }
  }
  w_.Show();
  return Saving::Kept;
}

bool QuitFlow::CloseFromBox() {
  if (notesNeedSaving(host_.menuBar(), notes_)) {
    const Saving saving = AskToSave();
    if (saving == Saving::Kept) return true;
    if (saving == Saving::Discarded) {
      host_.setQuitConfirmed(true);
      SavePrefsOnQuit();
      link_.NascondiSfumando();
      requestAppQuit();
      host_.closeSavePrompt();
      return false;
    }
  }

  if (!settings_.AvvisoCancelCloseDisattivato) {
    host_.confirmQuit(true);
    if (!host_.quitConfirmed()) return true;
    SavePrefsOnQuit();
    link_.NascondiSfumando();
    requestAppQuit();
    return false;
  }

  host_.setQuitConfirmed(true);
  SavePrefsOnQuit();
  requestAppQuit();
  return false;
}

bool QuitFlow::CloseForQuit() {
  // A quit that the system asked for (a termination signal, the session's end) has
  // nobody to answer a question: changed notes go to their document or a recovery
  // file, the settings are written, and nothing is asked or faded.
  if (host_.quitBySystem()) {
    notes_.SaveNotesOnQuit();
    steps_.RegistraPref(nullptr);
    host_.closeSavePrompt();
    return false;
  }

  if (notesNeedSaving(host_.menuBar(), notes_)) {
    const Saving saving = AskToSave();
    if (saving == Saving::Kept) return true;  // the quit is cancelled
    if (saving == Saving::Discarded) {
      // The quit is already under way: it goes on once this handler lets the window close.
      SavePrefsOnQuit();
      link_.NascondiSfumando();
      host_.closeSavePrompt();
      return false;
    }
  }

  if (!settings_.AvvisoQuitDisattivato) {
    host_.confirmQuit(false);
    if (!host_.quitConfirmed()) return true;  // the quit is cancelled
    SavePrefsOnQuit();
    link_.NascondiSfumando();
    return false;
  }

  SavePrefsOnQuit();
  return false;
}

void QuitFlow::SavePrefsOnQuit() {
  for (;;) {
    QString error;
    if (steps_.RegistraPref(&error)) return;
    // Nobody to ask on a quit by the system; with no folder at all the user was told at
    // start that the settings would not be kept.
    if (host_.quitBySystem() || dialogsDismissed() || prefs::filePath().isEmpty()) return;
    const QString message = QObject::tr("Your settings could not be saved to \"%1\".\n\n%2")
                                .arg(QDir::toNativeSeparators(prefs::filePath()), error);
    if (!(AskRetry ? AskRetry(message) : askToRetry(&w_, message))) return;
  }
}
