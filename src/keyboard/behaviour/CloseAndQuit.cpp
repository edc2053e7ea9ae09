// The keyboard window's close handler: every close request and every quit passes here.
// The close box either hides the keyboard into the mini window or quits the program;
// quitting first settles unsaved notes (the save prompt) or, where the setting asks for
// it, the user's confirmation. Every answer that lets the quit go on writes the
// preferences file first; every cancel writes nothing.

#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "app/App.h"
#include "dialogs/AvvisoQuit.h"
#include "dialogs/RegistraModifiche.h"
#include "framework/Menu.h"
#include "framework/Modal.h"
#include "framework/TitleStrip.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/settings/Preferences.h"
#include "keyboard/window/Finestra1.h"
#include "kiosk/Kiosk.h"
#include "menus/MenuItems.h"

namespace {

// The notes need saving when the notes area is open and its text changed.
bool notesNeedSaving(const Finestra1& keyboard) {
  const MenuItem* notes = AppuntiAttiva();
  return notes && notes->Checked() && keyboard.TestoCambiato;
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

void Finestra1::CollegaBoxChiusura() {
  if (TitleStrip* strip = titleStrip())
    connect(strip, &TitleStrip::closeClicked, this, &Window::Close, Qt::UniqueConnection);
}

int Finestra1::mostraModale(QDialog& dialog) {
  return MostraModale ? MostraModale(dialog) : runWindowModal(dialog);
}

void Finestra1::richiediUscita() {
  if (RichiestaUscita) {
    RichiestaUscita();
    return;
  }
  // Queued: this handler is still deciding the close that is under way.
  QTimer::singleShot(0, &App(), [] { app::Quit(); });
}

bool Finestra1::Event_CancelClose(bool appQuitting) {
  // The dashboard stands in for the keyboard: it closes first, so that its position is
  // in the settings before they are written.
  if (appQuitting) ChiudiDashboardPerUscita();
  // A settled quit passes at once: no question, nothing written.
  if (App().Chiudi) return false;
  if (appQuitting) return ChiudiPerUscita();
  // Kiosk mode has taken the close box away; a close asked from elsewhere (the window
  // system) is refused as well.
  if (kiosk::attivo()) return true;
  if (behaviour::same(FunzioneCloseButton, "Hide")) {
    NascondiInFinestra2();
    return true;  // the window stays, hidden
  }
  return ChiudiDaBox();
}

// The save prompt before quitting with changed notes: hides the keyboard, asks, and
// settles the notes. True when the quit may go on ("Don't Save", or a save that wrote the
// notes); otherwise the keyboard is shown again and the prompt stays, hidden, for the
// next attempt.
bool Finestra1::ChiediSalvataggio() {
  Hide();
  beep();
  mostraModale(RegistraModifiche::get(this));
  // A prompt closed from outside counts as no answer.
  const RegistraModifiche* prompt = RegistraModifiche::existing();
  const QString answer = prompt ? prompt->PulsantePremuto : QString();
  if (answer == QLatin1String("NonRegistrare")) {
    TestoCambiato = false;
    return true;
  }
  // "Save" that saved nothing (the save dialog was cancelled, or the write failed and
  // the notes writer told the user) keeps the program running, as "Cancel" does; so
  // does a prompt left without an answer, so that the notes are never lost.
  if (answer == QLatin1String("Registra") && RegistraFile() && !Documento.isEmpty()) return true;
  Show();
  return false;
}

bool Finestra1::ChiudiDaBox() {
  if (notesNeedSaving(*this)) {
    if (!ChiediSalvataggio()) return true;
    App().Chiudi = true;
    RegistraPrefInUscita();
    NascondiSfumando();
    richiediUscita();
    RegistraModifiche::closeOpen();
    return false;
  }

  if (behaviour::same(AvvisoCancelCloseDisattivato, "spento")) {
    AvvisoCancelClose confirmation(*this);
    mostraModale(confirmation);
    if (!App().Chiudi) return true;
    RegistraPrefInUscita();
    NascondiSfumando();
    richiediUscita();
    return false;
  }

  App().Chiudi = true;
  RegistraPrefInUscita();
  richiediUscita();
  return false;
}

bool Finestra1::ChiudiPerUscita() {
  // A quit that the system asked for (a termination signal, the session's end) has
  // nobody to answer a question: changed notes go to their document or a recovery
  // file, the settings are written, and nothing is asked or faded.
  if (App().quitBySystem()) {
    SalvaAppuntiInUscita();
    RegistraPref();
    RegistraModifiche::closeOpen();
    return false;
  }

  if (notesNeedSaving(*this)) {
    if (!ChiediSalvataggio()) return true;  // the quit is cancelled
    // The quit is already under way: it goes on once this handler lets the window close.
    RegistraPrefInUscita();
    NascondiSfumando();
    RegistraModifiche::closeOpen();
    return false;
  }

  if (behaviour::same(AvvisoQuitDisattivato, "spento")) {
    AvvisoQuit confirmation(*this);
    mostraModale(confirmation);
    if (!App().Chiudi) return true;  // the quit is cancelled
    RegistraPrefInUscita();
    NascondiSfumando();
    return false;
  }

  RegistraPrefInUscita();
  return false;
}

void Finestra1::RegistraPrefInUscita() {
  for (;;) {
    QString error;
    if (RegistraPref(&error)) return;
    // Nobody to ask on a quit by the system; with no folder at all the user was told at
    // start that the settings would not be kept.
    if (App().quitBySystem() || dialogsDismissed() || prefs::filePath().isEmpty()) return;
    const QString message = tr("Your settings could not be saved to \"%1\".\n\n%2")
                                .arg(QDir::toNativeSeparators(prefs::filePath()), error);
    if (!(ChiediRiprova ? ChiediRiprova(message) : askToRetry(this, message))) return;
  }
}
