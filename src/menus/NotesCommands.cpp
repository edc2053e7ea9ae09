// The notes document commands: File > Open, Save, Save as..., and Extras > Active Notes
// (which opens or closes the notes area). The document is the notes text alone; the
// writer is NotesDocument::RegistraFile (keyboard/notes), which asks for a file while
// the notes have no document yet.

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTextEdit>

#include "framework/ChildPart.h"
#include "framework/Controls.h"
#include "framework/Files.h"
#include "framework/Geometry.h"
#include "framework/Menu.h"
#include "framework/Modal.h"
#include "framework/SingleInstance.h"
#include "keyboard/base/MenuItems.h"
#include "keyboard/window/Finestra1.h"
#include "menus/FileTypeText.h"
#include "menus/MenuCommands.h"
#include "menus/NotesOpening.h"

NotesOpening::NotesOpening(Finestra1& keyboard) : QObject(&keyboard) {}

NotesOpening& NotesOpening::of(Finestra1& keyboard) { return childPart<NotesOpening>(keyboard); }

namespace appmenu {
namespace {

// The largest notes file that is opened; larger ones would leave the notes area
// unresponsive for minutes.
constexpr qint64 kLargestNotes = qint64(16) << 20;

Finestra1& keyboard() { return SingleInstance<Finestra1>::get(); }

QString askForFile(QWidget* parent) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  QFileDialog dialog(parent, QObject::tr("Open notes"), folder);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(FileTypeText().nameFilter());
  if (runWindowModal(dialog) != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.first();
}

void tellOpenFailed(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Warning, QObject::tr("Orvanta"), message, QMessageBox::Ok, parent);
  runWindowModal(box);
}

// The whole file as text. The writer stores UTF-8; a file that is not UTF-8 is read
// byte for byte as Latin-1, so that no character of it is lost. Only a regular file of
// at most 16 MB is read: anything else is refused with the guard's message.
bool readText(const QString& path, QString* text, QString* error) {
  QByteArray bytes;
  if (!readRegularFile(path, &bytes, error, kLargestNotes)) return false;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = utf8.decode(bytes);
  if (utf8.hasError()) decoded = QString::fromLatin1(bytes);
  *text = decoded;
  return true;
}

// The height change's resize lays the keys out (and shows or hides the notes area);
// when the height is already right there is no resize, so the layout runs here.
void setHeightAndLayOut(Finestra1& window, int height) {
  const int before = window.Height();
  window.setHeight(height);
  if (window.Height() == before && window.Visible()) window.keyLayout().RidimensionaTastiera();
}

}  // namespace

bool _ArchivioApri_Action() {
  Finestra1& window = keyboard();
  // The keyboard stays on screen, as it is: without a physical keyboard, its keys are the
  // only way to type the file's name.
  const NotesOpening& opening = NotesOpening::of(window);
  const QString path = opening.OpenDialog ? opening.OpenDialog(&window) : askForFile(&window);
  if (path.isEmpty()) return false;

  QString text;
  QString error;
  if (!readText(path, &text, &error)) {
    // Nothing changes: the notes, their document, their changed state and the title.
    const QString message = QObject::tr("The notes could not be read from \"%1\".\n\n%2")
                                .arg(QDir::toNativeSeparators(path), error);
    if (opening.OpenFailedMessage) {
      opening.OpenFailedMessage(&window, message);
    } else {
      tellOpenFailed(&window, message);
    }
    return false;
  }
  window.notesArea().setPlainText(text);
  window.setTitle(QFileInfo(path).fileName());
  window.notes().setDocumento(path);
  // After the text: replacing it marks the notes as changed.
  window.notes().setTestoCambiato(false);
  return false;
}

bool _ArchivioRegistra_Action() {
  keyboard().notes().RegistraFile();
  return false;
}

bool _ArchivioRegistracome_Action() {
  Finestra1& window = keyboard();
  window.notes().setDocumento(QString());  // so that the save asks for a file
  // The keyboard stays on screen: without a physical keyboard, its keys are the only way
  // to type the file's name.
  window.notes().RegistraFile();
  return false;
}

bool _AppuntiAttiva_Action() {
  Finestra1& window = keyboard();
  MenuItem* item = AppuntiAttiva(window.host().menuBar());
  if (!item) return false;
  if (!item->Checked()) {
    item->setChecked(true);
    if (window.FrecciaAppunti) window.FrecciaAppunti->setValue(true);
    // The resize lays the keys out and shows the notes area.
    setHeightAndLayOut(window, toPixels(window.keyLayout().Ltasto() * 8 + 40));
  } else {
    item->setChecked(false);
    if (window.FrecciaAppunti) window.FrecciaAppunti->setValue(false);
    window.keyLayout().CancAppunti();
    setHeightAndLayOut(window, toPixels(window.keyLayout().Ltasto() * 6 + 16));
  }
  return false;
}

}  // namespace appmenu
