#include "labels/LabelsKey.h"

#include <QMessageBox>

#include "framework/ChildPart.h"
#include "framework/Modal.h"
#include "framework/SingleInstance.h"
#include "keyboard/window/Finestra1.h"
#include "labels/FinestraLabel.h"
#include "labels/LabelsStore.h"
#include "platform/Platform.h"

namespace {

constexpr char kOpenLabelsWindow[] = "Open Labels Window";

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

LabelsKey::LabelsKey(Finestra1& keyboard) : QObject(&keyboard), k_(keyboard) {}

LabelsKey& LabelsKey::of(Finestra1& keyboard) { return childPart<LabelsKey>(keyboard); }

QString& labels::CartellaEtichette() {
  return LabelsKey::of(SingleInstance<Finestra1>::get()).CartellaEtichette;
}

void LabelsKey::TastoLabel_MouseDown() {
  bottone* const key = k_.TastoLabel;
  const auto singleRow = [this, key] {
    key->DeleteAllRows();
    key->AddRow(QString::fromLatin1(kOpenLabelsWindow));
    labelRows_ = 0;
  };
  // A stored name that cannot be a group's (a path, say) counts as no group.
  if (labels::noGroup(k_.settings.GruppoSel)) {
    singleRow();
    return;
  }
  const labels::LabelsStore store = labels::LabelsStore::current();
  CartellaEtichette = store.groupFolder(k_.settings.GruppoSel);
  key->DeleteAllRows();
  const QStringList titles = store.listLabels(CartellaEtichette);
  if (titles.isEmpty()) {
    singleRow();
    return;
  }
  for (const QString& title : titles) key->AddRow(title);
  const int labelRows = static_cast<int>(titles.size());
  labelRows_ = labelRows;
  key->AddSeparator();
  const QStringList groups = store.listGroups();
  for (const QString& group : groups) key->AddRow(group);
  totalRows_ = labelRows + static_cast<int>(groups.size());
  for (int row = labelRows + 1; row <= totalRows_; ++row) {
    if (key->List(row).compare(k_.settings.GruppoSel, Qt::CaseInsensitive) == 0)
      key->setMenuValue(row);
  }
}

void LabelsKey::TastoLabel_Action() {
  bottone* const key = k_.TastoLabel;
  const int row = key->MenuValue();
  if (labelRows_ == 0) {
    if (row == 0) FinestraLabel::OpenFromKey();
    return;
  }
  if (labelRows_ < row && row <= totalRows_) {
    k_.settings.GruppoSel = key->List(row);
    return;
  }
  if (row < 0 || row >= labelRows_) return;
  QString content;
  const labels::Outcome read =
      labels::LabelsStore::current().readLabel(CartellaEtichette, key->List(row), &content);
  if (!read.ok()) {
    // Nothing is typed, and the clipboard keeps what it holds.
    tellNotTyped(&k_, read.message);
    return;
  }
  // The whole file is typed, its closing line end too, with this platform's new lines.
  k_.input().IncollaLabel(labels::typedText(content));
  k_.input().Suona();
}
