/*
 * Tests the menu model and the Qt menus built from it. The fixture makes a File menu and a
 * Keyboard menu, and the tests look items up by name, bind handlers, and compare each item with
 * the QAction that presents it. Handlers run the same way through dispatch and through a triggered
 * action, and an enabling pass updates the items before a built menu shows.
 */
#include <gtest/gtest.h>

#include <QMenu>

#include "framework/Menu.h"
#include "qt_main.h"

namespace {

struct MenuFixture : ::testing::Test {
  void SetUp() override {
    testApp();
    file = bar.addMenu("FileMenu", "File");
    save = file->addItem("FileSave", "Save");
    file->addSeparator();
    keyboard = bar.addMenu("KeyboardMenu", "Keyboard");
    // The three items share one name and differ only in their index, 0 to 2, which makes them a
    // group.
    for (int i = 0; i < 3; ++i)
      styles[i] = keyboard->addItem("StyleItem", QString("Style %1").arg(i), i);
  }
  MenuBar bar;
  MenuItem* file = nullptr;
  MenuItem* save = nullptr;
  MenuItem* keyboard = nullptr;
  MenuItem* styles[3] = {};
};

TEST_F(MenuFixture, ItemsAreFoundWithoutRegardToCase) {
  struct Case {
    QString name;
    int index;
    MenuItem* expected;
  };
  // Index -1 asks for the first item of that name, so "StyleItem" gives the one with index 0. An
  // index the group lacks gives null, and so does a partial or empty name.
  const Case cases[] = {
      {"FileSave", -1, save},       {"filesave", -1, save},
      {"FILEMENU", -1, file},       {"styleitem", 2, styles[2]},
      {"StyleItem", -1, styles[0]}, {"StyleItem", 7, nullptr},
      {"FileSav", -1, nullptr},     {"", -1, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bar.item(c.name, c.index), c.expected) << c.name.toStdString() << " " << c.index;
  }
}

TEST_F(MenuFixture, HandlersBindByNameWithoutCaseAndGroupsTellTheirIndex) {
  QStringList ran;
  bar.AddMenuHandler("filesave", [&](MenuItem* item) { ran << "save " + item->Name(); });
  // One handler serves the whole group and reads the index to learn which item was chosen.
  bar.AddMenuHandler("STYLEITEM",
                     [&](MenuItem* item) { ran << QString("style %1").arg(item->Index()); });
  EXPECT_TRUE(bar.dispatch(save));
  EXPECT_TRUE(bar.dispatch(styles[1]));
  EXPECT_FALSE(bar.dispatch(file)) << "no handler";
  EXPECT_EQ(ran, (QStringList{"save FileSave", "style 1"}));

  // Triggering the presented action runs the same handler.
  ran.clear();
  styles[2]->action()->trigger();
  EXPECT_EQ(ran, QStringList{"style 2"});
}

TEST_F(MenuFixture, ActionsFollowTheItemAndCheckMarksBelongToTheHandler) {
  QAction* action = styles[0]->action();
  styles[0]->setText("Keys & keypad");
  styles[0]->setChecked(true);
  styles[0]->setEnabled(false);
  EXPECT_EQ(action->text(), "Keys && keypad") << "every character shows";
  EXPECT_TRUE(action->isChecked());
  EXPECT_FALSE(action->isEnabled());

  // A handler that does not touch the mark leaves it as it was.
  styles[0]->setEnabled(true);
  bar.AddMenuHandler("StyleItem", [](MenuItem*) {});
  // Triggering a checkable action makes Qt flip its mark, so the mark has to be put back to match
  // the item.
  action->trigger();
  EXPECT_TRUE(styles[0]->Checked());
  EXPECT_TRUE(action->isChecked());
}

TEST_F(MenuFixture, EnablingPassRunsBeforeTheBuiltMenuShows) {
  int passes = 0;
  bar.EnableMenuItems = [&] {
    ++passes;
    save->setEnabled(false);
    styles[1]->setChecked(true);
  };
  QWidget owner;
  QMenu* menu = bar.buildMenu(&owner);
  ASSERT_EQ(menu->actions().size(), 2);
  QMenu* fileMenu = menu->actions()[0]->menu();
  ASSERT_NE(fileMenu, nullptr);
  EXPECT_EQ(fileMenu->title(), "File");
  // Building alone must not run the pass, so the save item is still enabled here.
  EXPECT_EQ(passes, 0);
  EXPECT_TRUE(save->action()->isEnabled());

  menu->popup(QPoint(0, 0));
  EXPECT_EQ(passes, 1);
  EXPECT_FALSE(save->action()->isEnabled());
  menu->close();

  // The submenu is fetched again after the show, so the test does not rely on the earlier pointer
  // still being valid.
  fileMenu = menu->actions()[0]->menu();
  ASSERT_NE(fileMenu, nullptr);
  ASSERT_EQ(fileMenu->actions().size(), 2);
  EXPECT_EQ(fileMenu->actions()[0], save->action());
  EXPECT_TRUE(fileMenu->actions()[1]->isSeparator());
  fileMenu->popup(QPoint(0, 0));
  EXPECT_EQ(passes, 2) << "every menu runs the pass before it shows";
  fileMenu->close();

  // Items added after the menu was built appear at the next show.
  keyboard->addItem("StyleItem", "Style 3", 3);
  menu->popup(QPoint(0, 0));
  menu->close();
  QMenu* keyboardMenu = menu->actions()[1]->menu();
  ASSERT_NE(keyboardMenu, nullptr);
  // The three styles of the fixture and the one just added make four.
  EXPECT_EQ(keyboardMenu->actions().size(), 4);
  EXPECT_TRUE(styles[1]->action()->isChecked());
}

}  // namespace
