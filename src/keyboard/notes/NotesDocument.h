#pragma once
// The notes document of the keyboard window: whether the notes text changed since it was
// last saved or read, the file it belongs to, and the writers that keep it. The window
// owns it and hands it its controls, whose notes area holds the text, and itself, the
// parent of the save dialog and the window whose title names a newly saved document.

#include <QString>

#include <functional>

class KeyboardControls;
class QWidget;
class Window;

class NotesDocument {
 public:
  // Both outlive the document.
  NotesDocument(const KeyboardControls& controls, Window& window);

  // The notes text has changed since it was last saved or read.
  bool TestoCambiato() const { return testoCambiato_; }
  void setTestoCambiato(bool changed) { testoCambiato_ = changed; }
  // The path of the notes document; empty when there is none.
  const QString& Documento() const { return documento_; }
  void setDocumento(const QString& path) { documento_ = path; }

  // Saves the plain text of the notes area into Documento, or, when there is none, into a
  // file picked in the save dialog (which then becomes Documento and the window title).
  // The file holds exactly the notes text. Returns true when the text was written;
  // false when the dialog was cancelled or the write failed. After a failed write the
  // user has been told, TestoCambiato stays true and Documento keeps the chosen file.
  bool RegistraFile();
  // The quit's care of changed notes when nobody can be asked: they go to their
  // document, or to a recovery file in the preferences folder that the next start names.
  void SaveNotesOnQuit();
  // The message that names the notes a shutdown recovered since the last start (the list
  // is forgotten once read); empty when there were none.
  static QString RecoveredNotes();

  // The save dialog: the path chosen, or an empty string when the user cancels.
  // Tests put their own in its place.
  std::function<QString(QWidget* parent, const QString& proposedName)> SaveDialog;
  // Tells the user that the notes could not be saved; tests put their own in its place.
  std::function<void(QWidget* parent, const QString& message)> SaveFailedMessage;

 private:
  const KeyboardControls& controls_;
  Window& window_;
  bool testoCambiato_ = false;
  QString documento_;
};
