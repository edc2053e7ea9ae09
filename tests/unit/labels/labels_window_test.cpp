// The Labels window and its dialogs: what they list, what their buttons refuse and with
// which message, and what their OK leaves on disk.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <functional>

#include "LabelsFixture.h"
#include "framework/BevelButton.h"
#include "framework/Timer.h"
#include "labels/LabelsKey.h"

namespace {

class LabelsWindowTest : public LabelsFixture {
 protected:
  // Work gets two labels and Home none, so switching between them shows whether the label list is
  // really refilled. It has to run before open() for the window to find these groups as it opens.
  void layOut() {
    f().put("Work/greeting", "Dear Sir,\rKind regards\r");
    f().put("Work/sign", "J.\r");
    f().folder("Home");
  }
  // Creates the window if there is none and otherwise returns the one already open. A test that
  // needs the settings read anew therefore destroys the window first.
  FinestraLabel& open() { return FinestraLabel::get(); }

  // A user's click on a row of a list.
  static void click(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    // A failed ASSERT leaves this helper but not the test that called it. The text must match one
    // row exactly, or the click could land on another.
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    // The rectangle is in the viewport's coordinates, which is why the click goes to the viewport
    // and not to the list.
    const QRect place = list->visualItemRect(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
  }
  // The placeholder keeps a missing warning apart from one with an empty text, and lets a
  // comparison fail with a readable message instead of following a null pointer.
  static QString warning() {
    AvvisoLabel* w = AvvisoLabel::existing();
    return w ? w->StaticText1->text() : QStringLiteral("<no warning>");
  }
};

TEST_F(LabelsWindowTest, OpensOnTheChosenGroupWithItsLabels) {
  layOut();
  f().put("Work/.hidden", "x\r");
  keyboard().settings.GruppoSel = "Work";
  FinestraLabel& w = open();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), "Labels");
  EXPECT_EQ(sorted(rows(w.ListBox2)), QStringList({"Home", "Work"}));
  EXPECT_EQ(FinestraLabel::selectedText(w.ListBox2), "Work");
  EXPECT_EQ(w.StaticText1->text(), "Work");
  EXPECT_EQ(sorted(rows(w.ListBox1)), QStringList({"greeting", "sign"}));
  EXPECT_EQ(labels::CartellaEtichette(), group("Work"));

  click(w.ListBox1, "greeting");
  // The stored carriage returns appear as line breaks, and the one that ends the file adds no
  // empty line to the preview.
  EXPECT_EQ(w.EditField1->toPlainText(), "Dear Sir,\nKind regards");
  EXPECT_TRUE(w.EditField1->isReadOnly());
  // Another group empties the labels and the preview.
  FinestraLabel::selectRowNamed(w.ListBox2, "Home");
  // Home has no labels, so anything listed here would be left over from Work.
  EXPECT_TRUE(rows(w.ListBox1).isEmpty());
  EXPECT_TRUE(w.EditField1->toPlainText().isEmpty());
  EXPECT_EQ(w.StaticText1->text(), "Home");
}

TEST_F(LabelsWindowTest, AStoredGroupThatIsGoneOrNoneSelectsNothing) {
  layOut();
  for (const char* chosen : {"Gone", "none", ""}) {
    SCOPED_TRACE(chosen);
    keyboard().settings.GruppoSel = chosen;
    FinestraLabel& w = open();
    // A name that is gone is still shown as stored, while the empty text is shown as "none".
    EXPECT_EQ(w.StaticText1->text(), QString(*chosen ? chosen : "none"));
    EXPECT_TRUE(w.ListBox2->selectedItems().isEmpty());
    EXPECT_TRUE(rows(w.ListBox1).isEmpty());
    // The next pass has to open a new window, or it would look at the one built from the previous
    // setting.
    SingleInstance<FinestraLabel>::destroy();
  }
}

// Each pass starts from an emptied store with no group chosen. BevelButton4 comes twice because
// its message depends on the store: without any group it asks for one to be created, and with
// groups present it asks for one to be selected.
TEST_F(LabelsWindowTest, EachButtonRefusesWithItsMessageWhenNothingFitsIsSelected) {
  struct Refusal {
    const char* button;
    bool withGroups;
    const char* message;
  };
  const Refusal refusals[] = {
      {"BevelButton2", true, "You have not selected the group you want to cancel!"},
      {"BevelButton3", true, "You have not selected the group you want to modify!"},
      {"BevelButton4", false, "You can create a label only after creating a group!"},
      {"BevelButton4", true, "You can create a label only after selecting a group!"},
      {"BevelButton5", true, "You have not selected the label you want to cancel!"},
      {"BevelButton6", true, "You have not selected the label you want to modify!"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.message);
    QDir(f().root).removeRecursively();
    QDir().mkpath(f().root);
    if (r.withGroups) layOut();
    keyboard().settings.GruppoSel = "none";
    FinestraLabel& w = open();
    // The buttons are found by object name, so the names in the table must match those set on the
    // window's buttons.
    w.findChild<BevelButton*>(r.button)->click();
    EXPECT_EQ(warning(), r.message);
    AvvisoLabel* shown = AvvisoLabel::existing();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "Warning!");
    EXPECT_EQ(shown->windowModality(), Qt::WindowModal);
    EXPECT_EQ(shown->parentWidget(), &w);
    // Return and Escape leave it open; OK closes it.
    QTest::keyClick(shown, Qt::Key_Return);
    QTest::keyClick(shown, Qt::Key_Escape);
    EXPECT_EQ(AvvisoLabel::existing(), shown);
    shown->PushButton1->click();
    EXPECT_EQ(AvvisoLabel::existing(), nullptr);
    // A refusal must stop at the warning: neither a confirmation nor an edit dialog may have
    // opened beside it.
    EXPECT_EQ(AvvisoCancellazioneGruppo::existing(), nullptr);
    EXPECT_EQ(AvvisoCancellazioneLabel::existing(), nullptr);
    EXPECT_EQ(FinestraNuovoGruppo::existing(), nullptr);
    EXPECT_EQ(FinestraNuovaLabel::existing(), nullptr);
    SingleInstance<FinestraLabel>::destroy();
  }
}

TEST_F(LabelsWindowTest, AddingAGroupCreatesItsFolderAndSelectsIt) {
  layOut();
  FinestraLabel& w = open();
  w.BevelButton1->click();
  FinestraNuovoGruppo* dialog = FinestraNuovoGruppo::existing();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Add Group");
  EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
  EXPECT_EQ(dialog->parentWidget(), &w);
  dialog->PushButton1->click();  // empty: refused with a beep, still open
  EXPECT_EQ(FinestraNuovoGruppo::existing(), dialog);
  dialog->EditField1->setText("Music");
  dialog->PushButton1->click();
  EXPECT_EQ(FinestraNuovoGruppo::existing(), nullptr);
  // A missing key would give empty bytes, so this comparison also proves that the folder was
  // created.
  EXPECT_EQ(f().groups().value("Music"), "<folder>");
  EXPECT_EQ(FinestraLabel::selectedText(w.ListBox2), "Music");
  EXPECT_EQ(w.StaticText1->text(), "Music");
  EXPECT_EQ(labels::CartellaEtichette(), group("Music"));

  // A name in use creates nothing and selects that group.
  w.BevelButton1->click();
  // The dialog is fetched again because the earlier pointer went out of use when OK closed the
  // first one.
  FinestraNuovoGruppo::existing()->EditField1->setText("Work");
  FinestraNuovoGruppo::existing()->PushButton1->click();
  EXPECT_EQ(FinestraLabel::selectedText(w.ListBox2), "Work");
  EXPECT_EQ(sorted(rows(w.ListBox1)), QStringList({"greeting", "sign"}));

  // A name that cannot be a folder's is told, and the dialog keeps it.
  const auto before = f().tree(f().prefs);
  w.BevelButton1->click();
  FinestraNuovoGruppo::existing()->EditField1->setText("../Elsewhere");
  FinestraNuovoGruppo::existing()->PushButton1->click();
  EXPECT_EQ(warning(), "A name cannot contain \"/\".");
  ASSERT_NE(FinestraNuovoGruppo::existing(), nullptr);
  EXPECT_EQ(FinestraNuovoGruppo::existing()->EditField1->text(), "../Elsewhere");
  // The whole preferences folder is compared, not just the groups: "../Elsewhere" would have
  // landed beside "Gruppi", where groups() does not look.
  EXPECT_EQ(f().tree(f().prefs), before);
}

// A user without a physical keyboard clicks OK and goes on typing on the on-screen keys
// when OK refuses: those keys must still reach the field, not the button clicked.
TEST_F(LabelsWindowTest, AClickedButtonLeavesTheCaretInTheFieldBeingTyped) {
  layOut();
  keyboard().settings.GruppoSel = "Work";
  FinestraLabel& w = open();
  w.BevelButton1->click();
  FinestraNuovoGruppo* group = FinestraNuovoGruppo::existing();
  ASSERT_NE(group, nullptr);
  group->EditField1->setFocus();
  group->EditField1->setText("a/b");
  // A simulated mouse press is used here instead of click(), because click() does not go through
  // the mouse handling that can move the focus to a button.
  QTest::mouseClick(group->PushButton1, Qt::LeftButton);
  ASSERT_NE(AvvisoLabel::existing(), nullptr);
  QTest::mouseClick(AvvisoLabel::existing()->PushButton1, Qt::LeftButton);
  EXPECT_EQ(AvvisoLabel::existing(), nullptr);
  // The focus is asked of the dialog itself, so the answer does not depend on which window is
  // active. It has to be right after both the refused OK and the warning's own OK button.
  EXPECT_EQ(group->focusWidget(), group->EditField1);
  QTest::mouseClick(group->PushButton2, Qt::LeftButton);
  ASSERT_EQ(FinestraNuovoGruppo::existing(), nullptr);

  w.BevelButton4->click();
  FinestraNuovaLabel* label = FinestraNuovaLabel::existing();
  ASSERT_NE(label, nullptr);
  // The label dialog has two fields. The focus is put in the text field, so a refusal that sent it
  // to the title would be noticed.
  label->EditField2->setFocus();
  QTest::mouseClick(label->PushButton1, Qt::LeftButton);  // nothing typed: refused
  ASSERT_EQ(FinestraNuovaLabel::existing(), label);
  EXPECT_EQ(label->focusWidget(), label->EditField2);
  // The keyboard still reaches every button through Tab.
  for (QPushButton* button : {label->PushButton1, label->PushButton2})
    EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
}

// Names that would vanish from the lists are told in the labels warning; the dialog keeps
// the name, selected in its field, so that the next name typed replaces it.
TEST_F(LabelsWindowTest, ANameThatWouldVanishIsToldAndKeptSelectedForTheNextOne) {
  layOut();
  keyboard().settings.GruppoSel = "Work";
  const QString hidden =
      "A name cannot begin with \".\": the item would be hidden and never listed.";
  const QString blanks = "A name cannot be made of spaces only.";
  // The message is held by reference, so hidden and blanks must be declared before the table and
  // outlive it.
  const struct {
    const char* dialog;
    const char* name;
    const QString& message;
  } cases[] = {
      {"Add Group", ".hidden", hidden},    {"Add Group", "   ", blanks},
      {"Modify Group", ".hidden", hidden}, {"Modify Group", " ", blanks},
      {"Add Label", ".hidden", hidden},    {"Add Label", "  ", blanks},
      {"Modify Label", ".sign", hidden},   {"Modify Label", "   ", blanks},
  };
  FinestraLabel& w = open();
  const auto before = f().groups();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + " \"" + c.name + "\"");
    // Cuts the dialog's title at its first space: "Modify Group" gives the kind "Group" and modify
    // true, "Add Label" gives "Label" and false.
    const QString kind = QString(c.dialog).section(' ', 1);
    const bool modify = QString(c.dialog).startsWith("Modify");
    // Modify Label needs a selected label. Add Label needs just the selected group, which the
    // window took from the setting.
    if (kind == "Label") click(w.ListBox1, "sign");
    // The two dialogs are different classes. Their common parts go into these pointers so that the
    // checks after the branches serve both.
    QDialog* dialog = nullptr;
    QLineEdit* field = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    if (kind == "Group") {
      (modify ? w.BevelButton3 : w.BevelButton1)->click();
      FinestraNuovoGruppo* d = FinestraNuovoGruppo::existing();
      ASSERT_NE(d, nullptr);
      dialog = d;
      field = d->EditField1;
      ok = d->PushButton1;
      cancel = d->PushButton2;
    } else {
      (modify ? w.BevelButton6 : w.BevelButton4)->click();
      FinestraNuovaLabel* d = FinestraNuovaLabel::existing();
      ASSERT_NE(d, nullptr);
      // The text is filled in so that the name is the one thing left to refuse; a label without
      // text is refused as well.
      d->EditField2->setPlainText("text");
      dialog = d;
      field = d->EditField1;
      ok = d->PushButton1;
      cancel = d->PushButton2;
    }
    EXPECT_EQ(dialog->windowTitle(), c.dialog);
    field->setText(c.name);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(warning(), c.message);
    ASSERT_NE(AvvisoLabel::existing(), nullptr);
    QTest::mouseClick(AvvisoLabel::existing()->PushButton1, Qt::LeftButton);
    EXPECT_EQ(field->text(), c.name);
    EXPECT_EQ(field->selectedText(), c.name);
    EXPECT_EQ(dialog->focusWidget(), field);
    // One snapshot serves all eight cases, since none of them may change a group or a label.
    EXPECT_EQ(f().groups(), before);
    // Cancel closes this dialog, so the next case finds its own through existing().
    QTest::mouseClick(cancel, Qt::LeftButton);
  }
  EXPECT_EQ(sorted(rows(w.ListBox2)), QStringList({"Home", "Work"}));
}

// Goes through one rename that is refused, one that succeeds and one that is cancelled, all in the
// same window, so a state left over from one would show in the next.
TEST_F(LabelsWindowTest, RenamingAGroupKeepsItsLabelsAndRefusesANameInUse) {
  layOut();
  keyboard().settings.GruppoSel = "Work";
  FinestraLabel& w = open();
  w.BevelButton3->click();
  FinestraNuovoGruppo* dialog = FinestraNuovoGruppo::existing();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Modify Group");
  EXPECT_EQ(dialog->EditField1->text(), "Work");
  dialog->EditField1->setText("Home");
  dialog->PushButton1->click();
  // Told, nothing renamed, the dialog still open to choose another name.
  EXPECT_EQ(warning(), "A group named \"Home\" already exists. Choose another name.");
  EXPECT_EQ(FinestraNuovoGruppo::existing(), dialog);
  // Home exists and is empty, so a rename that ignored the clash could have moved or merged the
  // labels. Finding "sign" under its old path shows that Work stayed in place.
  EXPECT_EQ(f().bytes("Work/sign"), "J.\r");
  AvvisoLabel::existing()->PushButton1->click();

  dialog->EditField1->setText("Job");
  dialog->PushButton1->click();
  EXPECT_EQ(FinestraNuovoGruppo::existing(), nullptr);
  // The flag has to be down after OK and, further on, after Cancel too, so that the window does
  // not take a finished modification for one still going on.
  EXPECT_FALSE(w.ModificaGruppo);
  EXPECT_EQ(f().bytes("Job/sign"), "J.\r");
  EXPECT_EQ(FinestraLabel::selectedText(w.ListBox2), "Job");
  // The lists are refilled under the new name, with the renamed group selected and its labels
  // still shown.
  EXPECT_EQ(sorted(rows(w.ListBox1)), QStringList({"greeting", "sign"}));
  // The chosen group is stored only by OK.
  EXPECT_EQ(keyboard().settings.GruppoSel, "Work");

  // Cancel after a modification was started renames nothing.
  w.BevelButton3->click();
  FinestraNuovoGruppo::existing()->EditField1->setText("Other");
  FinestraNuovoGruppo::existing()->PushButton2->click();
  EXPECT_FALSE(w.ModificaGruppo);
  // Checks the folder as well as the flag: with "Other" already typed, Cancel must leave the group
  // at "Job".
  EXPECT_EQ(f().bytes("Job/sign"), "J.\r");
}

TEST_F(LabelsWindowTest, AddingALabelWritesItsTextWithCarriageReturns) {
  layOut();
  keyboard().settings.GruppoSel = "Home";
  FinestraLabel& w = open();
  w.BevelButton4->click();
  FinestraNuovaLabel* dialog = FinestraNuovaLabel::existing();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Add Label");
  EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
  EXPECT_EQ(dialog->parentWidget(), &w);
  dialog->EditField1->setText("address");
  dialog->PushButton1->click();  // no text yet: refused, still open
  ASSERT_EQ(FinestraNuovaLabel::existing(), dialog);
  dialog->EditField2->setPlainText("1 Main Road\nSpringfield");
  dialog->PushButton1->click();
  EXPECT_EQ(FinestraNuovaLabel::existing(), nullptr);
  // The line break becomes a carriage return and one more is added at the end, although the typed
  // text had none there.
  EXPECT_EQ(f().bytes("Home/address"), "1 Main Road\rSpringfield\r");
  EXPECT_EQ(rows(w.ListBox1), QStringList({"address"}));
  // A new label is listed but not selected, unlike a new group, which is selected at once.
  EXPECT_TRUE(w.ListBox1->selectedItems().isEmpty());
}

TEST_F(LabelsWindowTest, ModifyingWithoutEditsLeavesTheFileByteForByte) {
  layOut();
  // This label has line feeds, not the carriage returns that the dialog writes. Saving it
  // needlessly would turn "one\ntwo\n" into "one\rtwo\r", which the comparison of bytes would
  // catch.
  f().put("Work/lf", "one\ntwo\n");
  keyboard().settings.GruppoSel = "Work";
  FinestraLabel& w = open();
  for (const char* title : {"greeting", "lf"}) {
    SCOPED_TRACE(title);
    const QByteArray before = f().bytes(QString("Work/") + title);
    // Saved twice, so that a change which shows up just after a first unedited save is caught too.
    for (int save = 0; save < 2; ++save) {
      click(w.ListBox1, title);
      w.BevelButton6->click();
      FinestraNuovaLabel* dialog = FinestraNuovaLabel::existing();
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), "Modify Label");
      EXPECT_EQ(dialog->EditField1->text(), title);
      dialog->PushButton1->click();
      EXPECT_EQ(FinestraNuovaLabel::existing(), nullptr);
      EXPECT_FALSE(w.ModificaLabel);
      EXPECT_EQ(f().bytes(QString("Work/") + title), before);
    }
  }
  // An edit is written with carriage returns.
  click(w.ListBox1, "lf");
  w.BevelButton6->click();
  FinestraNuovaLabel::existing()->EditField2->setPlainText("one\ntwo\nthree");
  FinestraNuovaLabel::existing()->PushButton1->click();
  // Once the text is really edited the old line ends are not kept: all three lines now end in a
  // carriage return.
  EXPECT_EQ(f().bytes("Work/lf"), "one\rtwo\rthree\r");
}

TEST_F(LabelsWindowTest, ModifyingOntoAnotherTitleIsToldAndChangesNothing) {
  layOut();
  keyboard().settings.GruppoSel = "Work";
  FinestraLabel& w = open();
  // The snapshot holds names and contents, so one comparison covers both the label being modified
  // and the one whose title is taken.
  const auto before = f().groups();
  click(w.ListBox1, "sign");
  w.BevelButton6->click();
  FinestraNuovaLabel* dialog = FinestraNuovaLabel::existing();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->EditField2->toPlainText(), "J.");
  dialog->EditField1->setText("greeting");
  // Title and text are both changed, so a save that wrote the text before noticing the clash would
  // be seen.
  dialog->EditField2->setPlainText("changed");
  dialog->PushButton1->click();
  EXPECT_EQ(warning(),
            "The group already holds an item titled \"greeting\". Choose another title.");
  EXPECT_EQ(FinestraNuovaLabel::existing(), dialog);
  // Neither may "greeting" be overwritten nor "sign" be changed or removed.
  EXPECT_EQ(f().groups(), before);
  AvvisoLabel::existing()->PushButton1->click();
  dialog->PushButton2->click();
  EXPECT_FALSE(w.ModificaLabel);
  EXPECT_EQ(f().groups(), before);
}

// A label is deleted for good while a group goes to the Trash, and each first asks for
// confirmation. The group is cancelled once before it is deleted, to show that Cancel leaves its
// files alone.
TEST_F(LabelsWindowTest, DeletingALabelAndAGroup) {
  layOut();
  keyboard().settings.GruppoSel = "Work";
  FinestraLabel& w = open();
  click(w.ListBox1, "sign");
  w.BevelButton5->click();
  AvvisoCancellazioneLabel* confirm = AvvisoCancellazioneLabel::existing();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->StaticText1->text(), "Are you sure of wanting to delete a label?");
  EXPECT_EQ(confirm->windowModality(), Qt::WindowModal);
  QTest::keyClick(confirm, Qt::Key_Return);
  QTest::keyClick(confirm, Qt::Key_Escape);
  EXPECT_EQ(AvvisoCancellazioneLabel::existing(), confirm) << "Return and Escape press nothing";
  EXPECT_EQ(f().bytes("Work/sign"), "J.\r");
  confirm->PushButton1->click();
  // "<missing>" is what bytes() returns for a file that cannot be opened, so here it stands for
  // the deletion.
  EXPECT_EQ(f().bytes("Work/sign"), "<missing>");
  EXPECT_EQ(rows(w.ListBox1), QStringList({"greeting"}));
  // The label is not in the Trash. This has to be checked before the group is deleted, which does
  // put something there.
  EXPECT_TRUE(f().trashed().isEmpty());

  w.BevelButton2->click();
  AvvisoCancellazioneGruppo* confirmGroup = AvvisoCancellazioneGruppo::existing();
  ASSERT_NE(confirmGroup, nullptr);
  EXPECT_EQ(confirmGroup->StaticText1->text(), "Are you sure of wanting to delete a group?");
  confirmGroup->PushButton2->click();  // Cancel
  EXPECT_EQ(f().bytes("Work/greeting"), "Dear Sir,\rKind regards\r");
  keyboard().settings.GruppoSel = "Home";  // another group chosen: still "none" afterwards
  w.BevelButton2->click();
  AvvisoCancellazioneGruppo::existing()->PushButton1->click();
  EXPECT_FALSE(f().groups().contains("Work"));
  // The folder is moved whole: the remaining label is found under its group's name in the Trash,
  // with its text unchanged.
  EXPECT_EQ(f().trashed().value("Work/greeting"), "Dear Sir,\rKind regards\r");
  EXPECT_EQ(rows(w.ListBox2), QStringList({"Home"}));
  EXPECT_TRUE(rows(w.ListBox1).isEmpty());
  EXPECT_EQ(w.StaticText1->text(), "none");
  // The deletion itself writes this setting, without waiting for the window's OK.
  EXPECT_EQ(keyboard().settings.GruppoSel, "none");
}

// A deleted row that others follow: the row that moves into its place is not taken as
// chosen, so a second "-" refuses instead of deleting a label or group nobody picked.
TEST_F(LabelsWindowTest, AfterADeletionNothingIsSelectedAndAnotherMinusRefuses) {
  // Three labels and three groups leave two rows of each after a deletion, so there is a row that
  // could move up and be selected by mistake.
  f().put("Work/a", "A.\r");
  f().put("Work/b", "B.\r");
  f().put("Work/c", "C.\r");
  f().folder("Home");
  f().folder("Play");
  keyboard().settings.GruppoSel = "Work";
  FinestraLabel& w = open();
  // The first row is taken, whatever the store's order, because it is sure to have others after
  // it.
  const QString first = rows(w.ListBox1).first();
  click(w.ListBox1, first);
  // Makes sure the preview held text, or finding it empty after the deletion would prove nothing.
  ASSERT_FALSE(w.EditField1->toPlainText().isEmpty());
  w.BevelButton5->click();
  AvvisoCancellazioneLabel::existing()->PushButton1->click();
  EXPECT_EQ(f().bytes("Work/" + first), "<missing>");
  EXPECT_EQ(rows(w.ListBox1).size(), 2);
  EXPECT_TRUE(w.ListBox1->selectedItems().isEmpty())
      << "selected: " << FinestraLabel::selectedText(w.ListBox1).toStdString();
  EXPECT_TRUE(w.EditField1->toPlainText().isEmpty()) << "the deleted label's text is still shown";
  w.BevelButton5->click();
  // Checked before the warning, because an open confirmation here would mean that a label nobody
  // picked was about to be deleted.
  ASSERT_EQ(AvvisoCancellazioneLabel::existing(), nullptr);
  ASSERT_EQ(warning(), "You have not selected the label you want to cancel!");
  AvvisoLabel::existing()->PushButton1->click();

  const QString firstGroup = rows(w.ListBox2).first();
  FinestraLabel::selectRowNamed(w.ListBox2, firstGroup);
  w.BevelButton2->click();
  AvvisoCancellazioneGruppo::existing()->PushButton1->click();
  EXPECT_FALSE(f().groups().contains(firstGroup));
  // The same steps for the groups: three less the deleted one leaves two, with none selected and
  // no labels listed.
  EXPECT_EQ(rows(w.ListBox2).size(), 2);
  EXPECT_TRUE(w.ListBox2->selectedItems().isEmpty())
      << "selected: " << FinestraLabel::selectedText(w.ListBox2).toStdString();
  EXPECT_TRUE(rows(w.ListBox1).isEmpty());
  EXPECT_EQ(w.StaticText1->text(), "none");
  w.BevelButton2->click();
  ASSERT_EQ(AvvisoCancellazioneGruppo::existing(), nullptr);
  ASSERT_EQ(warning(), "You have not selected the group you want to cancel!");
  AvvisoLabel::existing()->PushButton1->click();
  // OK stores no group: none is chosen.
  w.PushButton1->click();
  // The window shows "none" for a missing group, but its OK stores the empty text, which the other
  // tests treat in the same way.
  EXPECT_EQ(keyboard().settings.GruppoSel, "");
}

TEST_F(LabelsWindowTest, AFailedGroupDeletionKeepsTheRowAndSaysSo) {
  layOut();
  keyboard().settings.GruppoSel = "Work";
  FinestraLabel& w = open();
  // The folder is replaced by a link behind the window's back.
  QDir(group("Work")).removeRecursively();
  // Work is now a link to Home, while the window still has it listed and selected from before, so
  // the deletion meets a folder that has changed since.
  ASSERT_TRUE(QFile::link(group("Home"), group("Work")));
  w.BevelButton2->click();
  AvvisoCancellazioneGruppo::existing()->PushButton1->click();
  EXPECT_TRUE(warning().contains("symbolic link")) << warning().toStdString();
  // After a successful deletion the selection is cleared and the setting becomes "none". After a
  // failed one both have to stay.
  EXPECT_EQ(FinestraLabel::selectedText(w.ListBox2), "Work");
  EXPECT_EQ(keyboard().settings.GruppoSel, "Work");
  EXPECT_TRUE(QFileInfo(group("Work")).isSymLink());
}

// Opens the window once through each of two openers. The first round checks the keyboard's timers,
// off while the window is open and on again after OK; the second checks what OK stores without a
// selection.
TEST_F(LabelsWindowTest, OkStoresTheSelectedGroupAndGivesTheKeyboardItsTimersBack) {
  layOut();
  keyboard().settings.EffettoScomparsa = true;
  keyboard().settings.GruppoSel = "none";
  FinestraLabel::OpenFromStatusItem();
  FinestraLabel* w = FinestraLabel::existing();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(keyboard().TimerChiusuraKeyboard->Enabled());
  EXPECT_FALSE(keyboard().TimerAperturaKeyboard->Enabled());
  FinestraLabel::selectRowNamed(w->ListBox2, "Home");
  QTest::keyClick(w, Qt::Key_Return);  // OK is the default button
  // The closed window is deleted through a posted event. No event loop runs in the test, so the
  // event is delivered by hand before existing() can be null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(FinestraLabel::existing(), nullptr);
  EXPECT_EQ(keyboard().settings.GruppoSel, "Home");
  EXPECT_TRUE(keyboard().TimerChiusuraKeyboard->Enabled());
  EXPECT_TRUE(keyboard().TimerAperturaKeyboard->Enabled());

  // With no group selected, OK stores the empty text.
  FinestraLabel::OpenFromMenu();
  FinestraLabel::existing()->ListBox2->clearSelection();
  FinestraLabel::existing()->PushButton1->click();
  EXPECT_EQ(keyboard().settings.GruppoSel, "");
}

}  // namespace

namespace {

TEST_F(LabelsWindowTest, TheOpenersAndOkTakeTheStatusBarItemOutOfUseAndGiveItBack) {
  keyboard().Show();
  App().CreaStatusitemOA();
  ASSERT_TRUE(App().MenuTastiera);
  // Sets a known starting state, so that the item being out of use later can be put down to the
  // opener.
  App().MenuTastiera->setEnabled(true);
  const auto statusEnabled = [] { return App().MenuTastiera->isEnabled(); };
  // Closes the window and delivers its posted deletion, so that each opener below starts without a
  // window and really has to create one.
  const auto okAndClose = [] {
    FinestraLabel::existing()->PushButton1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FinestraLabel::existing(), nullptr);
  };

  // The menu bar's "Open Labels Window".
  App().menuBar().dispatch(item("ExtrasOpenLabelWindow"));
  ASSERT_NE(FinestraLabel::existing(), nullptr);
  EXPECT_TRUE(FinestraLabel::existing()->isVisible());
  EXPECT_FALSE(statusEnabled());
  okAndClose();
  EXPECT_TRUE(statusEnabled());

  // The status-bar menu's entry of the same name.
  QAction* entry = nullptr;
  // The cast is unchecked and holds because the tests run with the fake status item, which gives
  // access to its menu.
  auto* fakeItem = static_cast<platform::FakeStatusItem*>(App().MenuTastiera.get());
  for (QAction* action : fakeItem->menu()->actions())
    if (action->text() == "Open Labels Window") entry = action;
  // Without this check a renamed menu entry would end in a call through a null pointer instead of
  // a failed test.
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  ASSERT_NE(FinestraLabel::existing(), nullptr);
  EXPECT_FALSE(statusEnabled());
  okAndClose();
  EXPECT_TRUE(statusEnabled());

  // The Labels key's one row leaves the status-bar item alone.
  keyboard().settings.GruppoSel = "none";
  keyboard().TastoLabel_MouseDown(0, 0);
  keyboard().TastoLabel->setMenuValue(0);
  keyboard().TastoLabel_Action();
  ASSERT_NE(FinestraLabel::existing(), nullptr);
  // The window is open as in the two rounds above, but here the item must still be in use.
  EXPECT_TRUE(statusEnabled());
}

}  // namespace

namespace {

// A quit with the label dialog open, by the system (a termination signal, the session's
// end) or by the user's Quit, keeps what was typed in it, and the next start tells where;
// a dialog holding only what it opened with leaves nothing behind.
TEST_F(LabelsWindowTest, AQuitKeepsWhatTheLabelDialogHeldForTheNextStart) {
  // The kept file holds the title, an empty line and the text: "address" without any text gives
  // "address\n\n". When just the text was changed, the title is the one the dialog opened with,
  // "greeting". Rows that leave out byUser get false and quit through the system.
  const struct {
    const char* name;
    bool modify;
    const char* title;  // nullptr: left as the dialog opened
    const char* text;
    const char* kept;  // nullptr: nothing kept
    bool byUser = false;
  } cases[] = {
      {"a new label typed", false, "address", "1 Main Road\nSpringfield",
       "address\n\n1 Main Road\nSpringfield"},
      {"a new label with its title only", false, "address", nullptr, "address\n\n"},
      {"a new label left empty", false, nullptr, nullptr, nullptr},
      {"a label opened to modify and left as it was", true, nullptr, nullptr, nullptr},
      {"a label whose text was changed", true, nullptr, "Dear Madam,", "greeting\n\nDear Madam,"},
      {"a new label typed, then Quit", false, "address", "1 Main Road", "address\n\n1 Main Road",
       true},
      {"a label left as it was, then Quit", true, nullptr, nullptr, nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A quit ends the program, so each case needs a new one. The fixture is taken down and set up
    // by hand; the first pass takes down the one the test began with, and the last is left to the
    // framework.
    TearDown();
    SetUp();
    layOut();
    keyboard().settings.GruppoSel = "Work";
    keyboard().Show();
    FinestraLabel& w = open();
    if (c.modify) {
      click(w.ListBox1, "greeting");
      w.BevelButton6->click();
    } else {
      w.BevelButton4->click();
    }
    FinestraNuovaLabel* dialog = FinestraNuovaLabel::existing();
    ASSERT_NE(dialog, nullptr);
    if (c.title) dialog->EditField1->setText(c.title);
    if (c.text) dialog->EditField2->setPlainText(c.text);

    if (c.byUser) {
      keyboard().settings.AvvisoQuitDisattivato = true;  // no confirmation
      App().quit();
    } else {
      program->beginSystemQuit();
    }
    // The quit need not be over when the call returns. The folder is read after the keyboard
    // window has gone, with at most 5000 milliseconds allowed for that.
    ORVANTA_WAIT_UNTIL(SingleInstance<Finestra1>::existing() == nullptr, 5000);
    const QDir folder(preferencesFolder());
    const QStringList kept = folder.entryList({QStringLiteral("Recovered label *.txt")});
    EXPECT_EQ(f().bytes("Work/greeting"), "Dear Sir,\rKind regards\r");  // nothing stored
    // Where nothing was typed, neither a file nor a recovered draft may exist, and there is no
    // next start to check.
    if (!c.kept) {
      EXPECT_TRUE(kept.isEmpty()) << kept.join("|").toStdString();
      EXPECT_TRUE(labels::recoveredDrafts().isEmpty());
      continue;
    }
    ASSERT_EQ(kept.size(), 1);
    QFile file(folder.filePath(kept[0]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The draft keeps the line feeds of the dialog's text. The carriage returns of stored labels
    // are not used here.
    EXPECT_EQ(file.readAll(), c.kept);

    // The next start names the file, once.
    for (const int start : {1, 2}) {
      SCOPED_TRACE(start);
      SingleInstance<Finestra2>::destroy();
      // The new program object is built before the assignment destroys the old one, so for a
      // moment both exist.
      program = std::make_unique<app>();
      program->start();
      openProgram();
      // Collects the visible message boxes that mention a label; other messages shown at a start
      // are passed over.
      QStringList told;
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget);
            box && box->isVisible() && box->text().contains("label"))
          told << box->text();
      if (start == 1) {
        ASSERT_EQ(told.size(), 1) << told.join("|").toStdString();
        // The path is converted because the message shows it with the platform's own separators.
        EXPECT_TRUE(told[0].contains(QDir::toNativeSeparators(folder.filePath(kept[0]))))
            << told[0].toStdString();
      } else {
        EXPECT_TRUE(told.isEmpty()) << told.join("|").toStdString();
      }
      // The keyboard window is removed after each start, so the second one begins without it, as
      // after a real quit. The kept file is not touched by the test, so the silence of the second
      // start does not come from its removal here.
      SingleInstance<Finestra1>::destroy();
    }
  }
}

}  // namespace
