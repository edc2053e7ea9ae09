/*
 * Keeps one save-changes dialog alive and turns whichever way it is dismissed into a stored button
 * name. get() builds the dialog or returns the living one; the button handlers and reject() all
 * pass through answer(). Since each answer ends in Accepted, the opener has to read
 * PulsantePremuto, not the dialog's result code.
 */
#include "dialogs/RegistraModifiche.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "dialogs/CautionIcon.h"

namespace {

// The QPointer becomes null by itself when the dialog is destroyed, whether by closeOpen() or
// along with its parent, so get() then builds a new one instead of returning a dangling reference.
QPointer<RegistraModifiche>& current() {
  static QPointer<RegistraModifiche> prompt;
  return prompt;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect box) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter would press the focused
  // one; with this off, Enter stays with the default button, Registra.
  b->setAutoDefault(false);
  b->setGeometry(box);
  return b;
}

}  // namespace

// `parent` counts only when a prompt is built: a later call with another parent gets the existing
// prompt, still owned by the first.
RegistraModifiche& RegistraModifiche::get(QWidget* parent) {
  if (!current()) current() = new RegistraModifiche(parent);
  return *current();
}

RegistraModifiche* RegistraModifiche::existing() { return current().data(); }

void RegistraModifiche::closeOpen() { delete current().data(); }

RegistraModifiche::RegistraModifiche(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RegistraModifiche"));
  setWindowTitle(QStringLiteral("Warning!"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(329, 106);

  auto* icon = new CautionIcon(this);
  icon->setObjectName(QStringLiteral("Canvas1"));
  icon->move(20, 13);

  auto* text = new QLabel(QStringLiteral("Save changes before closing?"), this);
  text->setObjectName(QStringLiteral("StaticText1"));
  QFont bold = text->font();
  bold.setPixelSize(12);
  bold.setBold(true);
  text->setFont(bold);
  text->setWordWrap(true);
  text->setGeometry(62, 20, 237, 39);

  NonRegistrare = button(this, "NonRegistrare", QStringLiteral("Don't Save"), {20, 66, 110, 20});
  Annulla = button(this, "Annulla", QStringLiteral("Cancel"), {159, 66, 70, 20});
  Registra = button(this, "Registra", QStringLiteral("Save"), {241, 66, 70, 20});
  Registra->setDefault(true);
  connect(NonRegistrare, &QPushButton::clicked, this, &RegistraModifiche::NonRegistrare_Action);
  connect(Annulla, &QPushButton::clicked, this, &RegistraModifiche::Annulla_Action);
  connect(Registra, &QPushButton::clicked, this, &RegistraModifiche::Registra_Action);
}

RegistraModifiche::~RegistraModifiche() = default;

void RegistraModifiche::NonRegistrare_Action() { answer("NonRegistrare"); }
void RegistraModifiche::Annulla_Action() { answer("Annulla"); }
void RegistraModifiche::Registra_Action() { answer("Registra"); }

void RegistraModifiche::reject() { Annulla_Action(); }

void RegistraModifiche::answer(const char* name) {
  // Stored before done(), which emits finished() and ends a waiting exec(), so the opener already
  // finds the new answer.
  PulsantePremuto = QLatin1String(name);
  // Hides the prompt and ends the modal wait; the prompt itself stays.
  done(QDialog::Accepted);
}
