#include "keyboard/notes/NotesDocument.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTextEdit>

#include "framework/Files.h"
#include "framework/Modal.h"
#include "framework/Recovery.h"
#include "framework/Window.h"
#include "keyboard/base/KeyboardControls.h"

namespace {

// The name the save dialog proposes for a new notes document.
const QString kProposedName = QStringLiteral("Doc Orvanta");

QString askForFile(QWidget* parent, const QString& proposedName) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  QFileDialog dialog(parent, QObject::tr("Save notes"), folder);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QObject::tr("All files (*)"));
  dialog.selectFile(proposedName);
  // Window-modal, so that our own keyboard stays usable while the dialog waits.
  if (runWindowModal(dialog) != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.first();
}

void tellSaveFailed(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Warning, QObject::tr("Orvanta"), message, QMessageBox::Ok, parent);
  runWindowModal(box);
}

}  // namespace

NotesDocument::NotesDocument(const KeyboardControls& controls, Window& window)
    : controls_(controls), window_(window) {}

bool NotesDocument::RegistraFile() {
  // A notes area not built yet holds no text, as one opened and left empty does.
  const QString text = controls_.CampoTesto ? controls_.CampoTesto->toPlainText() : QString();

  // With no document yet, the user picks one; it stays associated even when the
  // write below fails, so that the next save tries the same file without asking.
  const bool newDocument = documento_.isEmpty();
  if (newDocument) {
    documento_ =
        SaveDialog ? SaveDialog(&window_, kProposedName) : askForFile(&window_, kProposedName);
    if (documento_.isEmpty()) return false;  // cancelled: nothing written, nothing changed
  }

  // The file holds exactly the notes text, so that opening it gives the same text back.
  QString error;
  if (!writeFileAtomically(documento_, text.toUtf8(), &error)) {
    const QString message = QObject::tr("The notes could not be saved to \"%1\".\n\n%2")
                                .arg(QDir::toNativeSeparators(documento_), error);
    if (SaveFailedMessage) {
      SaveFailedMessage(&window_, message);
    } else {
      tellSaveFailed(&window_, message);
    }
    return false;
  }
  if (newDocument) window_.setTitle(QFileInfo(documento_).fileName());
  testoCambiato_ = false;
  return true;
}

namespace {

// The recovery files of the notes, and their list that the next start names.
const QString kRecoveryStem = QStringLiteral("Recovered notes");
const QString kRecoveryList = QStringLiteral("Recovered notes.list");

}  // namespace

void NotesDocument::SaveNotesOnQuit() {
  // Notes never built were never typed into: nothing to keep, and their document (if
  // any) is left as it is.
  if (!controls_.CampoTesto || !testoCambiato_) return;
  const QByteArray text = controls_.CampoTesto->toPlainText().toUtf8();
  QString error;
  if (!documento_.isEmpty() && writeFileAtomically(documento_, text, &error)) {
    testoCambiato_ = false;
    return;
  }
  if (!documento_.isEmpty())
    qWarning("Orvanta: the notes could not be saved to %s: %s", qPrintable(documento_),
             qPrintable(error));
  if (text.isEmpty()) return;  // nothing that could be lost

  // A name of its own for every recovery, so that no earlier one is replaced.
  const QString path = keepForRecovery(kRecoveryStem, kRecoveryList, text, &error);
  if (path.isEmpty()) {
    qWarning("Orvanta: the notes could not be recovered: %s", qPrintable(error));
    return;
  }
  testoCambiato_ = false;
  qWarning("Orvanta: the unsaved notes were saved to %s", qPrintable(path));
}

QString NotesDocument::RecoveredNotes() {
  const QStringList paths = takeRecovered(kRecoveryList);
  if (paths.isEmpty()) return {};
  return QObject::tr("When Orvanta last ended, your unsaved notes were kept in:\n\n%1")
      .arg(paths.join(QLatin1Char('\n')));
}
