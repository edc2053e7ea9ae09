// The Labels key: the rows its pop-up shows for the chosen group, and what choosing a
// row does (types the label, chooses a group, opens the Labels window).
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include "LabelsFixture.h"

namespace {

using Kind = platform::FakeKeyPoster::Kind;

class LabelsKeyTest : public LabelsFixture {
 protected:
  // The key's rows as the pop-up has them ("---" for a separator).
  static QStringList keyRows() {
    QStringList texts;
    bottone* key = keyboard().TastoLabel;
    for (int i = 0; i < key->ListCount(); ++i)
      texts << (key->isSeparator(i) ? QStringLiteral("---") : key->List(i));
    return texts;
  }
  // The tests press after each change of the chosen group, because keyRows() reads whatever list
  // the last press left on the key.
  static void press() { keyboard().TastoLabel_MouseDown(0, 0); }
  // Plays a pick in the pop-up without opening it: the menu value is set first, since the action
  // takes the picked row from it. Rows count from 0, separator included.
  static void choose(int row) {
    keyboard().TastoLabel->setMenuValue(row);
    keyboard().TastoLabel_Action();
  }
  // Puts a hidden file among the labels and a hidden folder among the groups, so that the listing
  // tests also show what is left out: Work has to give a, b and c, and the groups Home and Work.
  void workWithLabels() {
    f().put("Work/a", "text of a\r");
    f().put("Work/.hidden", "hidden\r");
    f().put("Work/b", "Dear Sir,\rKind regards\r");
    f().put("Work/c", "c\r");
    f().folder("Home");
    f().folder(".secret");
  }
};

TEST_F(LabelsKeyTest, WithoutAGroupTheOneRowOpensTheLabelsWindow) {
  // Values that name no group: "none" in either letter case, the empty text, and names with a
  // slash or dots. "../Gruppi" leads back to the groups folder itself, which does exist, so a
  // check for an existing folder would not be enough to turn it down.
  for (const char* chosen : {"none", "", "NONE", "a/b", "..", "../Gruppi"}) {
    SCOPED_TRACE(chosen);
    // A marker set again before each press, which shows that a press without a usable group leaves
    // the current labels folder as it was.
    labels::CartellaEtichette() = "unchanged";
    keyboard().settings.GruppoSel = chosen;
    press();
    EXPECT_EQ(keyRows(), QStringList({"Open Labels Window"}));
    EXPECT_EQ(LabelsKey::of(keyboard()).NumeroRigheLabelBevelButton(), 0);
    EXPECT_EQ(labels::CartellaEtichette(), "unchanged");
  }
  choose(0);
  FinestraLabel* window = FinestraLabel::existing();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(LabelsKeyTest, AGroupsLabelsThenASeparatorThenTheGroupsWithTheChosenOneMarked) {
  workWithLabels();
  keyboard().settings.GruppoSel = "work";  // letter case ignored against the rows
  keyboard().settings.GruppoSel = "Work";
  press();
  // A second store on the same folder supplies the expected order. The names are checked sorted,
  // and the key then has to show them in exactly the store's order.
  const labels::LabelsStore store(f().root);
  const QStringList labelsInOrder = store.listLabels(group("Work"));
  const QStringList groupsInOrder = store.listGroups();
  EXPECT_EQ(sorted(labelsInOrder), QStringList({"a", "b", "c"}));
  EXPECT_EQ(sorted(groupsInOrder), QStringList({"Home", "Work"}));
  EXPECT_EQ(keyRows(), labelsInOrder + QStringList{"---"} + groupsInOrder);
  // Three labels, the separator and two groups make six rows in the list, yet the expected total
  // is 5.
  EXPECT_EQ(LabelsKey::of(keyboard()).NumeroRigheLabelBevelButton(), 3);
  EXPECT_EQ(LabelsKey::of(keyboard()).NumeroRigheTotaleBevelButton(), 5);
  EXPECT_EQ(keyboard().TastoLabel->List(keyboard().TastoLabel->MenuValue()), "Work");
  EXPECT_EQ(labels::CartellaEtichette(), group("Work"));

  // The pop-up the press opens shows them so, the chosen group ticked.
  QTest::mouseClick(keyboard().TastoLabel, Qt::LeftButton, {}, QPoint(3, 3));
  auto* menu = keyboard().TastoLabel->findChild<QMenu*>();
  ASSERT_NE(menu, nullptr);
  QStringList shown;
  for (const QAction* action : menu->actions())
    shown << (action->isSeparator() ? QStringLiteral("---")
                                    : action->text() + (action->isChecked() ? " *" : ""));
  QStringList expected = labelsInOrder + QStringList{"---"};
  for (const QString& g : groupsInOrder) expected << (g == "Work" ? g + " *" : g);
  EXPECT_EQ(shown, expected);
  menu->close();
}

TEST_F(LabelsKeyTest, AnEmptyHiddenOnlyOrMissingGroupGivesTheOneRow) {
  f().folder("Empty");
  f().put("HiddenOnly/.x", "x\r");
  // Three ways to have no visible label: an empty folder, a folder with just a dot file, and no
  // folder at all.
  for (const char* chosen : {"Empty", "HiddenOnly", "Gone"}) {
    SCOPED_TRACE(chosen);
    keyboard().settings.GruppoSel = chosen;
    press();
    EXPECT_EQ(keyRows(), QStringList({"Open Labels Window"}));
    EXPECT_EQ(LabelsKey::of(keyboard()).NumeroRigheLabelBevelButton(), 0);
    // Unlike "none" or "..", these are usable group names, so the labels folder follows them, even
    // for "Gone", which is not on disk.
    EXPECT_EQ(labels::CartellaEtichette(), group(chosen));
  }
}

TEST_F(LabelsKeyTest, ChoosingALabelTypesItsWholeTextWithNewLinesThroughTheClipboard) {
  workWithLabels();
  keyboard().settings.GruppoSel = "Work";
  press();
  // The row is looked up by its text because its place depends on the store's order.
  const int b = static_cast<int>(keyRows().indexOf("b"));
  ASSERT_GE(b, 0);
  fake().clear();
  choose(b);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Dear Sir,\nKind regards\n");
  const auto& calls = fake().keys().calls();
  // The paste is posted as three calls: shortcut key down, 'v', shortcut key up. Without the last
  // one the modifier would stay held for whatever is typed next.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, Kind::Shortcut);
  EXPECT_TRUE(calls[0].down);
  EXPECT_EQ(calls[1].keyChar, 'v');
  EXPECT_EQ(calls[2].kind, Kind::Shortcut);
  EXPECT_FALSE(calls[2].down);
  EXPECT_EQ(keyboard().settings.GruppoSel, "Work");

  // A label whose file went meanwhile types the empty text.
  QFile::remove(group("Work") + "/a");
  // The key is not pressed again, so its rows still hold "a" although the file is gone.
  choose(static_cast<int>(keyRows().indexOf("a")));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
}

// A label is typed through the clipboard only when its file can be read; otherwise the
// user is told which label and why, and the clipboard keeps what it held.
TEST_F(LabelsKeyTest, ALabelThatCannotBeTypedSaysSoAndLeavesTheClipboard) {
  // In each case exactly one of typed and why is set, and the loop below relies on that: it looks
  // at why only when typed is null.
  struct Row {
    const char* title;
    QByteArray bytes;   // empty: a folder
    const char* typed;  // nullptr: nothing typed
    const char* why;    // part of the message, nullptr: no message
  };
  // The NUL case gives its length, 12, because a C string would end at the first NUL; both NULs
  // are dropped from the typed text. The large case holds 16 x 1,048,576 + 1 = 16,777,217 bytes.
  const Row rows[] = {
      {"normal", "Dear Sir,\r", "Dear Sir,\n", nullptr},
      {"with NULs", QByteArray("Dear\0 Sir,\r\0", 12), "Dear Sir,\n", nullptr},
      {"too large", QByteArray((16 << 20) + 1, 'x'), nullptr, "is too large"},
      {"sub-folder", QByteArray(), nullptr, "is not a label file"},
  };
  for (const Row& row : rows) {
    if (row.bytes.isEmpty())
      f().folder(QStringLiteral("Work/") + row.title);
    else
      f().put(QStringLiteral("Work/") + row.title, row.bytes);
  }
  keyboard().settings.GruppoSel = "Work";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.title);
    QGuiApplication::clipboard()->setText("before");
    fake().clear();
    press();
    const int index = static_cast<int>(keyRows().indexOf(row.title));
    // A sub-folder is listed among the labels too, so it can be chosen and has to be refused at
    // that point.
    ASSERT_GE(index, 0);
    choose(index);

    QList<QMessageBox*> shown;
    // Warnings are looked for among the keyboard's children, and just the visible ones count, so a
    // hidden box cannot pass for a message.
    for (QMessageBox* box : keyboard().findChildren<QMessageBox*>())
      if (box->isVisible()) shown << box;
    if (row.typed) {
      EXPECT_EQ(QGuiApplication::clipboard()->text(), row.typed);
      ASSERT_EQ(fake().keys().calls().size(), 3u);
      EXPECT_EQ(fake().keys().calls()[1].keyChar, 'v');
      EXPECT_TRUE(shown.isEmpty());
      continue;
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    EXPECT_TRUE(fake().keys().calls().empty());
    ASSERT_EQ(shown.size(), 1);
    const QString text = shown.front()->text();
    EXPECT_TRUE(text.contains(QStringLiteral("\"%1\"").arg(row.title))) << text.toStdString();
    EXPECT_TRUE(text.contains(row.why)) << text.toStdString();
    // The application being typed into keeps the focus.
    EXPECT_EQ(fake().effects().last(platform::FakeWindowEffects::Kind::NoFocus, shown.front()), 1);
    // Removed here so that the next case does not count this box as its own.
    delete shown.front();
  }
}

TEST_F(LabelsKeyTest, ChoosingAGroupMakesItTheChosenGroupAndTypesNothing) {
  workWithLabels();
  f().put("Home/address", "1 Road\r");
  keyboard().settings.GruppoSel = "Work";
  press();
  QGuiApplication::clipboard()->setText("before");
  fake().clear();
  // Groups come after the labels, so the last match is the group even if a label had the same
  // name.
  choose(static_cast<int>(keyRows().lastIndexOf("Home")));
  EXPECT_EQ(keyboard().settings.GruppoSel, "Home");
  EXPECT_TRUE(fake().keys().calls().empty());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
  press();
  EXPECT_EQ(keyRows().first(), "address");
  EXPECT_EQ(labels::CartellaEtichette(), group("Home"));
}

TEST_F(LabelsKeyTest, HoverHighlightOnlyWhenSwitchedOn) {
  keyboard().settings.EvidenziaTasto = true;
  keyboard().TastoLabel_MouseEnter();
  EXPECT_TRUE(keyboard().TastoLabel->Value());
  keyboard().TastoLabel_MouseExit();
  EXPECT_FALSE(keyboard().TastoLabel->Value());
  keyboard().settings.EvidenziaTasto = false;
  // The exit above left the value false, so it stays false here just when entering the key changes
  // nothing.
  keyboard().TastoLabel_MouseEnter();
  EXPECT_FALSE(keyboard().TastoLabel->Value());
}

}  // namespace
