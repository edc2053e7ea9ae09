#pragma once
// What File > Open shows for one keyboard window: the open dialog and the message of a
// document that could not be read. Tests put their own in place of both.

#include <QObject>
#include <QString>

#include <functional>

class Finestra1;
class QWidget;

// A child of the keyboard window, built with it.
class NotesOpening : public QObject {
  Q_OBJECT
 public:
  explicit NotesOpening(Finestra1& keyboard);

  // The File > Open dialogs of that keyboard window.
  static NotesOpening& of(Finestra1& keyboard);

  // The open dialog: the path chosen, or an empty string when the user cancels. The
  // file dialog when empty.
  std::function<QString(QWidget* parent)> OpenDialog;
  // Tells the user that a notes document could not be read; a message box when empty.
  std::function<void(QWidget* parent, const QString& message)> OpenFailedMessage;
};
