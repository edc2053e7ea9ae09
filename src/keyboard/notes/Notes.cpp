// The notes document writer of the keyboard window.

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTextEdit>

#include "framework/Files.h"
#include "framework/Modal.h"
#include "framework/Recovery.h"
#include "keyboard/window/Finestra1.h"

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
  // A notes area not built yet holds no text, as one opened and left empty does.
  const QString text = CampoTesto ? CampoTesto->toPlainText() : QString();

  // With no document yet, the user picks one; it stays associated even when the
  // write below fails, so that the next save tries the same file without asking.
  const bool newDocument = Documento.isEmpty();
  if (newDocument) {
    Documento = SaveDialog ? SaveDialog(this, kProposedName) : askForFile(this, kProposedName);
    if (Documento.isEmpty()) return false;  // cancelled: nothing written, nothing changed
  }

  // The file holds exactly the notes text, so that opening it gives the same text back.
  QString error;
  if (!writeFileAtomically(Documento, text.toUtf8(), &error)) {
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

namespace {

// The recovery files of the notes, and their list that the next start names.
const QString kRecoveryStem = QStringLiteral("Recovered notes");
const QString kRecoveryList = QStringLiteral("Recovered notes.list");

}  // namespace

void Finestra1::SalvaAppuntiInUscita() {
  // Notes never built were never typed into: nothing to keep, and their document (if
  // any) is left as it is.
  if (!CampoTesto || !TestoCambiato) return;
  const QByteArray text = CampoTesto->toPlainText().toUtf8();
  QString error;
  if (!Documento.isEmpty() && writeFileAtomically(Documento, text, &error)) {
    TestoCambiato = false;
    return;
  }
  if (!Documento.isEmpty())
    qWarning("Orvanta: the notes could not be saved to %s: %s", qPrintable(Documento),
             qPrintable(error));
  if (text.isEmpty()) return;  // nothing that could be lost

  // A name of its own for every recovery, so that no earlier one is replaced.
  const QString path = keepForRecovery(kRecoveryStem, kRecoveryList, text, &error);
  if (path.isEmpty()) {
    qWarning("Orvanta: the notes could not be recovered: %s", qPrintable(error));
    return;
  }
  TestoCambiato = false;
  qWarning("Orvanta: the unsaved notes were saved to %s", qPrintable(path));
}

QString Finestra1::AppuntiRecuperati() {
  const QStringList paths = takeRecovered(kRecoveryList);
  if (paths.isEmpty()) return {};
  return tr("When Orvanta last ended, your unsaved notes were kept in:\n\n%1")
      .arg(paths.join(QLatin1Char('\n')));
}
