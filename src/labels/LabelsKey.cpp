// The keyboard's Labels key: its pop-up lists the chosen group's labels and the groups;
// choosing a label types its text into the application that has the focus, choosing a
// group makes it the chosen group, and without labels the one row opens the Labels
// window. The rows are read from the store at every press. A label that cannot be read
// is not typed; a message says which and why.

#include <QMessageBox>

#include "app/App.h"
#include "framework/Modal.h"
#include "keyboard/window/Finestra1.h"
#include "labels/FinestraLabel.h"
#include "labels/LabelsStore.h"
#include "platform/Platform.h"

namespace {

constexpr char kOpenLabelsWindow[] = "Open Labels Window";

bool highlightOn(const QString& value) {
  return value.compare(QLatin1String("acceso"), Qt::CaseInsensitive) == 0;
}

// Tells why a label was not typed, without taking the focus from the application being
// typed into. The message stays over the keyboard until OK or until the keyboard goes.
void tellNotTyped(QWidget* keyboard, const QString& message) {
  beep();
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Orvanta"), message,
                              QMessageBox::Ok, keyboard);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  platform::Platform::instance().effects().setNoFocus(box, true);
  box->show();
}

}  // namespace

bool Finestra1::TastoLabel_MouseDown(int, int) {
  const auto singleRow = [this] {
    TastoLabel->DeleteAllRows();
    TastoLabel->AddRow(QString::fromLatin1(kOpenLabelsWindow));
    NumeroRigheLabelBevelButton = 0;
  };
  // A stored name that cannot be a group's (a path, say) counts as no group.
  if (labels::noGroup(GruppoSel)) {
    singleRow();
    return false;
  }
  const labels::LabelsStore store = labels::LabelsStore::current();
  App().CartellaEtichette = store.groupFolder(GruppoSel);
  TastoLabel->DeleteAllRows();
  const QStringList titles = store.listLabels(App().CartellaEtichette);
  if (titles.isEmpty()) {
    singleRow();
    return false;
  }
  for (const QString& title : titles) TastoLabel->AddRow(title);
  const int labelRows = static_cast<int>(titles.size());
  NumeroRigheLabelBevelButton = labelRows;
  TastoLabel->AddSeparator();
  const QStringList groups = store.listGroups();
  for (const QString& group : groups) TastoLabel->AddRow(group);
  NumeroRigheTotaleBevelButton = labelRows + static_cast<int>(groups.size());
  for (int row = labelRows + 1; row <= NumeroRigheTotaleBevelButton; ++row) {
    if (TastoLabel->List(row).compare(GruppoSel, Qt::CaseInsensitive) == 0)
      TastoLabel->setMenuValue(row);
  }
  return false;
}

void Finestra1::TastoLabel_Action() {
  const int row = TastoLabel->MenuValue();
  if (NumeroRigheLabelBevelButton == 0) {
    if (row == 0) FinestraLabel::ApriDaTasto();
    return;
  }
  if (NumeroRigheLabelBevelButton < row && row <= NumeroRigheTotaleBevelButton) {
    GruppoSel = TastoLabel->List(row);
    return;
  }
  if (row < 0 || row >= NumeroRigheLabelBevelButton) return;
  QString content;
  const labels::Outcome read = labels::LabelsStore::current().readLabel(
      App().CartellaEtichette, TastoLabel->List(row), &content);
  if (!read.ok()) {
    // Nothing is typed, and the clipboard keeps what it holds.
    tellNotTyped(this, read.message);
    return;
  }
  // The whole file is typed, its closing line end too, with this platform's new lines.
  IncollaLabel(labels::typedText(content));
  Suona();
}

void Finestra1::TastoLabel_MouseEnter() {
  if (highlightOn(EvidenziaTasto)) TastoLabel->setValue(true);
}

void Finestra1::TastoLabel_MouseExit() {
  if (highlightOn(EvidenziaTasto)) TastoLabel->setValue(false);
}
