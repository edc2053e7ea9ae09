/*
 * Gives each labels test its own store: opening makes fresh folders, then checks that the keyboard
 * reads its groups from that same folder. Teardown destroys the Labels window first, then any
 * labels dialog left on screen, and lets the base fixture finish. The helpers turn list widgets
 * into plain strings that tests can compare.
 */
#pragma once
// The program started with a fresh labels store, and the Labels window, its dialogs and
// warnings destroyed after each test.
#include <QApplication>
#include <QListWidget>

#include "StoreFolders.h"
#include "labels/FinestraLabel.h"
#include "labels/LabelDialogs.h"
#include "labels/LabelsKey.h"
#include "labels/LabelsStore.h"
#include "support/ProgramFixture.h"

class LabelsFixture : public ProgramFixture {
 protected:
  void opened() override {
    folders = std::make_unique<labelstest::StoreFolders>();
    keyboard();
    ASSERT_EQ(SingleInstance<Finestra1>::get().CartellaGruppi(), folders->root);
  }

  void TearDown() override {
    SingleInstance<FinestraLabel>::destroy();
    for (QWidget* top : QApplication::topLevelWidgets())
      if (qobject_cast<LabelsDialog*>(top)) delete top;
    ProgramFixture::TearDown();
  }

  labelstest::StoreFolders& f() { return *folders; }
  QString group(const QString& name) const { return folders->root + "/" + name; }
  static QStringList rows(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }
  // Sorts its own copy, so a test can check names without fixing their order.
  static QStringList sorted(QStringList names) {
    names.sort();
    return names;
  }

  std::unique_ptr<labelstest::StoreFolders> folders;
};
