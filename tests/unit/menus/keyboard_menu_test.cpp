// The keyboard window shows the program's menus from its title strip's menu button and
// as its context menu, with the enabling rules applied before they show.

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextEdit>

#include "MenusFixture.h"
#include "framework/TitleStrip.h"
#include "menus/KeyboardMenu.h"

namespace {

class KeyboardMenu : public MenusFixture {
 protected:
  QMenu* menu() { return keyboardMenuOf(keyboard()); }
  void TearDown() override {
    if (menu()) menu()->hide();
    MenusFixture::TearDown();
  }
};

TEST_F(KeyboardMenu, MenuButtonShowsTheMenusWithTheRulesApplied) {
  ASSERT_NE(menu(), nullptr);
  // A stale state: the rules put it right before the menu shows.
  setKiosk(true);
  item("KeyboardMidSize")->setEnabled(true);
  item("SafeModeEnable")->setEnabled(false);
  TitleStrip* strip = keyboard().titleStrip();
  ASSERT_NE(strip, nullptr);
  emit strip->menuClicked(QPoint(keyboard().Left() + 5, keyboard().Top() - 8));
  EXPECT_TRUE(menu()->isVisible());
  EXPECT_FALSE(item("KeyboardMidSize")->Enabled());
  EXPECT_TRUE(item("SafeModeEnable")->Enabled());
}

TEST_F(KeyboardMenu, ContextMenuOnTheKeysButNotInTheNotes) {
  struct Row {
    QWidget* target;
    bool keyboardMenu;
  };
  choose("AppuntiAttiva");
  const Row rows[] = {{keyboard().Tasto(26), true},
                      {&keyboard(), true},
                      {keyboard().CampoTesto->viewport(), false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.target->objectName().toStdString());
    ASSERT_NE(menu(), nullptr);
    menu()->hide();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            row.target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(row.target, &event);
    EXPECT_EQ(menu()->isVisible(), row.keyboardMenu);
  }
}

}  // namespace
