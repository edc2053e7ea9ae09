// The notes document writer of the keyboard window.

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTextEdit>

#include "app/Finestra1.h"
#include "framework/Files.h"
#include "framework/Modal.h"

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

bool Finestra1::RegistraFile() {
  if (!CampoTesto) return false;  // no notes area built: nothing to save

  // With no document yet, the user picks one; it stays associated even when the
  // write below fails, so that the next save tries the same file without asking.
  const bool newDocument = Documento.isEmpty();
  if (newDocument) {
    Documento = SaveDialog ? SaveDialog(this, kProposedName) : askForFile(this, kProposedName);
    if (Documento.isEmpty()) return false;  // cancelled: nothing written, nothing changed
  }

  // The file holds exactly the notes text, so that opening it gives the same text back.
  QString error;
  if (!writeFileAtomically(Documento, CampoTesto->toPlainText().toUtf8(), &error)) {
    const QString message = tr("The notes could not be saved to \"%1\".\n\n%2")
                                .arg(QDir::toNativeSeparators(Documento), error);
    if (SaveFailedMessage) {
      SaveFailedMessage(this, message);
    } else {
      tellSaveFailed(this, message);
    }
    return false;
  }
  if (newDocument) setTitle(QFileInfo(Documento).fileName());
  TestoCambiato = false;
  return true;
}
