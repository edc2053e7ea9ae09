#pragma once
// The dialogs of the Labels window: the add or modify label dialog, the add or modify
// group dialog, the two delete confirmations and the labels warning. Each is one
// instance at a time, built and shown by its first access and forgotten when it closes;
// each is window-modal to the window it opens over (never application-modal) and shows
// without a local wait, so the on-screen keyboard stays usable while it is open.

#include <QDialog>
#include <QPointer>
#include <QString>

#include <memory>

#include "framework/Modal.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class FinestraLabel;

class LabelsDialog : public QDialog {
  Q_OBJECT
 public:
  // Closes and forgets the dialog; it is destroyed later.
  void Close();
  bool isClosing() const { return closing_; }

 protected:
  explicit LabelsDialog(QWidget* over);
  // The labels window the dialog belongs to; nullptr once it is gone.
  FinestraLabel* labelsWindow() const;
  // Escape presses no button.
  void keyPressEvent(class QKeyEvent* event) override;
  // A close asked by the window system; nothing unless the dialog says otherwise.
  void reject() override {}
  void showEvent(class QShowEvent* event) override;
  void closeEvent(class QCloseEvent* event) override;
  // Tells the user why the store refused, over this dialog (beep and labels warning).
  void warn(const QString& message);
  // The same for what `field` holds: once the warning is answered the field has the
  // caret again, its text selected, so that what the user types next replaces it.
  void refuseField(QLineEdit* field, const QString& message);

 private:
  bool closing_ = false;
  bool shownOnce_ = false;
};

// One instance of a dialog class at a time: the first access builds it over `over`
// (its constructor shows it); later ones return it until it closes.
template <class T>
class DialogInstance {
 public:
  static T& get(QWidget* over) {
    if (!instance_ || instance_->isClosing()) instance_ = new T(over);
    return *instance_;
  }
  static T* existing() { return instance_ && !instance_->isClosing() ? instance_.data() : nullptr; }

 private:
  static inline QPointer<T> instance_;
};

class FinestraNuovaLabel : public LabelsDialog {
  Q_OBJECT
 public:
  static FinestraNuovaLabel& get(QWidget* over) {
    return DialogInstance<FinestraNuovaLabel>::get(over);
  }
  static FinestraNuovaLabel* existing() { return DialogInstance<FinestraNuovaLabel>::existing(); }
  explicit FinestraNuovaLabel(QWidget* over);

  QLabel* StaticText1 = nullptr;         // "Label title"
  QLineEdit* EditField1 = nullptr;       // the title
  QLabel* StaticText2 = nullptr;         // "Label text"
  QPlainTextEdit* EditField2 = nullptr;  // the text
  QPushButton* PushButton2 = nullptr;    // "Cancel"
  QPushButton* PushButton1 = nullptr;    // "OK", the default button

  void PushButton1_Action();
  void PushButton2_Action();

 private:
  void Event_Open();
  // What the program ending without asking does with the dialog: what was typed and not
  // stored goes to a recovery file that the next start names, and the dialog closes.
  void keepDraft() const;

  QString openedTitle_;  // the fields as the dialog opened, to tell what was typed
  QString openedText_;
  std::unique_ptr<ShutdownAnswer> shutdownAnswer_;
};

class FinestraNuovoGruppo : public LabelsDialog {
  Q_OBJECT
 public:
  static FinestraNuovoGruppo& get(QWidget* over) {
    return DialogInstance<FinestraNuovoGruppo>::get(over);
  }
  static FinestraNuovoGruppo* existing() { return DialogInstance<FinestraNuovoGruppo>::existing(); }
  explicit FinestraNuovoGruppo(QWidget* over);

  QLabel* StaticText1 = nullptr;       // "Title"
  QLineEdit* EditField1 = nullptr;     // the group's name
  QPushButton* PushButton2 = nullptr;  // "Cancel"
  QPushButton* PushButton1 = nullptr;  // "OK", the default button

  void PushButton1_Action();
  void PushButton2_Action();

 protected:
  // The close box does what Cancel does.
  void reject() override { PushButton2_Action(); }

 private:
  void Event_Open();
};

// "Warning!" with the caution icon, a message and OK, which closes it. The caller beeps
// and sets the message (labels::warn does both).
class AvvisoLabel : public LabelsDialog {
  Q_OBJECT
 public:
  static AvvisoLabel& get(QWidget* over) { return DialogInstance<AvvisoLabel>::get(over); }
  static AvvisoLabel* existing() { return DialogInstance<AvvisoLabel>::existing(); }
  explicit AvvisoLabel(QWidget* over);

  QLabel* StaticText1 = nullptr;       // the message
  QPushButton* PushButton1 = nullptr;  // "OK"

  void PushButton1_Action() { Close(); }
};

// The two delete confirmations: OK deletes the selected group or label and brings the
// Labels window's lists up to date; Cancel only closes.
class AvvisoCancellazioneGruppo : public LabelsDialog {
  Q_OBJECT
 public:
  static AvvisoCancellazioneGruppo& get(QWidget* over) {
    return DialogInstance<AvvisoCancellazioneGruppo>::get(over);
  }
  static AvvisoCancellazioneGruppo* existing() {
    return DialogInstance<AvvisoCancellazioneGruppo>::existing();
  }
  explicit AvvisoCancellazioneGruppo(QWidget* over);

  QLabel* StaticText1 = nullptr;
  QPushButton* PushButton2 = nullptr;  // "Cancel"
  QPushButton* PushButton1 = nullptr;  // "OK"

  void PushButton1_Action();
  void PushButton2_Action() { Close(); }

 protected:
  // The close box does what Cancel does.
  void reject() override { PushButton2_Action(); }
};

class AvvisoCancellazioneLabel : public LabelsDialog {
  Q_OBJECT
 public:
  static AvvisoCancellazioneLabel& get(QWidget* over) {
    return DialogInstance<AvvisoCancellazioneLabel>::get(over);
  }
  static AvvisoCancellazioneLabel* existing() {
    return DialogInstance<AvvisoCancellazioneLabel>::existing();
  }
  explicit AvvisoCancellazioneLabel(QWidget* over);

  QLabel* StaticText1 = nullptr;
  QPushButton* PushButton2 = nullptr;  // "Cancel"
  QPushButton* PushButton1 = nullptr;  // "OK"

  void PushButton1_Action();
  void PushButton2_Action() { Close(); }
};

namespace labels {
// A refusal or a failure told to the user: a beep, then the labels warning over `over`
// with the message.
void warn(QWidget* over, const QString& message);
// Where the label drafts of the last run were kept, for the user; empty when there are
// none. Each is named once.
QString recoveredDrafts();
}  // namespace labels
