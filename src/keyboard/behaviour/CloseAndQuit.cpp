// The keyboard window's close handler: every close request and every quit passes here.
// The close box either hides the keyboard into the mini window or quits the program;
// quitting first settles unsaved notes (the save prompt); a quit with the notes saved, or
// with none to save, asks the user's confirmation where the setting asks for it. Every answer that
// lets the quit go on writes the preferences file first; every cancel writes nothing. The
// application asks the questions themselves (App().askToSaveNotes, App().confirmQuit), each through
// showModal.

#include "keyboard/behaviour/CloseAndQuit.h"

#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "framework/Menu.h"
#include "framework/Modal.h"
#include "framework/TitleStrip.h"
#include "keyboard/base/MenuItems.h"
#include "keyboard/behaviour/MiniWindow.h"
#include "keyboard/settings/Preferences.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/KioskState.h"
#include "keyboard/window/Program.h"

namespace {

// The notes need saving when the notes area is open and its text changed.
bool notesNeedSaving(const Finestra1& keyboard) {
  const MenuItem* notes = AppuntiAttiva(keyboard.host().menuBar());
  return notes && notes->Checked() && keyboard.notes().TestoCambiato();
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

QuitFlow::QuitFlow(Finestra1& window) : w_(window) {}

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
  // Queued: this handler is still deciding the close that is under way.
  QTimer::singleShot(0, &App(), [] { Program::Quit(); });
}

bool QuitFlow::CancelClose(bool appQuitting) {
  // The dashboard stands in for the keyboard: it closes first, so that its position is
  // in the settings before they are written.
  if (appQuitting) w_.CloseDashboardForQuit();
  // A settled quit passes at once: no question, nothing written.
  if (App().Chiudi) return false;
  if (appQuitting) return CloseForQuit();
  // Kiosk mode has taken the close box away; a close asked from elsewhere (the window
  // system) is refused as well.
  if (kiosk::modeOn(w_.host().menuBar())) return true;
  if (w_.settings.FunzioneCloseButton == CloseBoxAction::Hide) {
    w_.miniLink().HideIntoMiniWindow();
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
  const QString answer = w_.host().askToSaveNotes();
  if (answer == QLatin1String("NonRegistrare")) {
    w_.notes().setTestoCambiato(false);
    return Saving::Discarded;
  }
  if (answer == QLatin1String("Registra")) {
    // The save dialog takes typing: the keyboard that types into it shows meanwhile.
    if (w_.notes().Documento().isEmpty()) w_.Show();
    if (w_.notes().RegistraFile() && !w_.notes().Documento().isEmpty()) {
      w_.host().closeSavePrompt();
      w_.Show();
      return Saving::Saved;
    }
  }
  w_.Show();
  return Saving::Kept;
}

bool QuitFlow::CloseFromBox() {
  if (notesNeedSaving(w_)) {
    const Saving saving = AskToSave();
    if (saving == Saving::Kept) return true;
    if (saving == Saving::Discarded) {
      App().Chiudi = true;
      SavePrefsOnQuit();
      w_.miniLink().NascondiSfumando();
      requestAppQuit();
      w_.host().closeSavePrompt();
      return false;
    }
  }

  if (!w_.settings.AvvisoCancelCloseDisattivato) {
    w_.host().confirmQuit(true);
    if (!App().Chiudi) return true;
    SavePrefsOnQuit();
    w_.miniLink().NascondiSfumando();
    requestAppQuit();
    return false;
  }

  App().Chiudi = true;
  SavePrefsOnQuit();
  requestAppQuit();
  return false;
}

bool QuitFlow::CloseForQuit() {
  // A quit that the system asked for (a termination signal, the session's end) has
  // nobody to answer a question: changed notes go to their document or a recovery
  // file, the settings are written, and nothing is asked or faded.
  if (App().quitBySystem()) {
    w_.notes().SaveNotesOnQuit();
    w_.RegistraPref();
    w_.host().closeSavePrompt();
    return false;
  }

  if (notesNeedSaving(w_)) {
    const Saving saving = AskToSave();
    if (saving == Saving::Kept) return true;  // the quit is cancelled
    if (saving == Saving::Discarded) {
      // The quit is already under way: it goes on once this handler lets the window close.
      SavePrefsOnQuit();
      w_.miniLink().NascondiSfumando();
      w_.host().closeSavePrompt();
      return false;
    }
  }

  if (!w_.settings.AvvisoQuitDisattivato) {
    w_.host().confirmQuit(false);
    if (!App().Chiudi) return true;  // the quit is cancelled
    SavePrefsOnQuit();
    w_.miniLink().NascondiSfumando();
    return false;
  }

  SavePrefsOnQuit();
  return false;
}

void QuitFlow::SavePrefsOnQuit() {
  for (;;) {
    QString error;
    if (w_.RegistraPref(&error)) return;
    // Nobody to ask on a quit by the system; with no folder at all the user was told at
    // start that the settings would not be kept.
    if (App().quitBySystem() || dialogsDismissed() || prefs::filePath().isEmpty()) return;
    const QString message = Finestra1::tr("Your settings could not be saved to \"%1\".\n\n%2")
                                .arg(QDir::toNativeSeparators(prefs::filePath()), error);
    if (!(AskRetry ? AskRetry(message) : askToRetry(&w_, message))) return;
  }
}
