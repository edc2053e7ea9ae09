#pragma once
// The prompt "Save changes before closing?" shown before quitting with unsaved notes.
// It only records the answer: each button stores its name in PulsantePremuto and hides
// the window, which ends the modal wait. The window stays open, hidden, until its opener
// closes it, so that an opener that was cancelled finds the same prompt next time.

#include <QDialog>
#include <QString>

class QPushButton;

class RegistraModifiche : public QDialog {
  Q_OBJECT
 public:
  // The open prompt, shown or hidden, or a new one owned by `parent` (it goes with it).
  static RegistraModifiche& get(QWidget* parent = nullptr);
  // The open prompt, or nullptr; never builds one.
  static RegistraModifiche* existing();
  // Closes and destroys the open prompt, if any.
  static void closeOpen();

  // "Registra" (Save), "NonRegistrare" (Don't Save) or "Annulla" (Cancel): the button
  // pressed last; empty in a new prompt.
  QString PulsantePremuto;

  QPushButton* NonRegistrare = nullptr;
  QPushButton* Annulla = nullptr;
  QPushButton* Registra = nullptr;

  void NonRegistrare_Action();
  void Annulla_Action();
  void Registra_Action();

  // Escape and the window's close box answer "Annulla": they must never throw the
  // unsaved notes away.
  void reject() override;

 private:
  explicit RegistraModifiche(QWidget* parent);
  ~RegistraModifiche() override;
  void answer(const char* name);
};
