// The keyboard window shows the program's menus from its title strip's menu button and
// as its context menu, with the enabling rules applied before they show. The menu is
// built when it first opens; the items' shortcuts work before that.

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QMenu>
#include <QTest>
#include <QTextEdit>

#include <functional>

#include "MenusFixture.h"
#include "framework/TitleStrip.h"
#include "menus/KeyboardMenu.h"
#include "menus/MenuBarModel.h"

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
                      {keyboard().notesArea().viewport(), false}};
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

// Every entry of `menu` and its submenus as the user sees it once each has opened: the
// path, text, enabled state, check mark and shortcut.
QStringList describe(QMenu& menu, const QString& path = QString()) {
  emit menu.aboutToShow();
  QStringList out;
  for (QAction* action : menu.actions()) {
    const QString at = path + QLatin1Char('/') + action->text();
    if (action->isSeparator()) {
      out << path + QStringLiteral("/-");
      continue;
    }
    out << QStringLiteral("%1 enabled=%2 checked=%3 keys=%4")
               .arg(at)
               .arg(action->isEnabled())
               .arg(action->isCheckable() ? int(action->isChecked()) : -1)
               .arg(action->shortcut().toString());
    if (action->menu()) out << describe(*action->menu(), at);
  }
  return out;
}

// The texts of the entries of the submenu found by its path of titles.
QStringList entriesOf(QMenu& menu, const QStringList& path) {
  QMenu* at = &menu;
  for (const QString& title : path) {
    QMenu* next = nullptr;
    for (QAction* action : at->actions())
      if (action->menu() && action->text() == title) next = action->menu();
    if (!next) return {};
    at = next;
  }
  QStringList out;
  for (QAction* action : at->actions()) out << action->text();
  return out;
}

struct Opening {
  const char* name;
  std::function<void(Finestra1&)> open;
};

class KeyboardMenuFirstOpening : public KeyboardMenu,
                                 public ::testing::WithParamInterface<Opening> {};

TEST_P(KeyboardMenuFirstOpening, ShowsTheWholeMenuWithTheStateOfTheModel) {
  // Not built while nobody asked for it.
  EXPECT_TRUE(keyboard().findChildren<QMenu*>(Qt::FindDirectChildrenOnly).isEmpty());
  choose("AppuntiAttiva");  // the notes items enabled, so their state shows too

  GetParam().open(keyboard());
  auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(shown, nullptr) << "no menu opened";
  EXPECT_EQ(shown, menu());

  // What a menu built from the model at this moment shows.
  QWidget owner;
  QMenu* expected = buildKeyboardMenu(App().menuBar(), &owner);
  const QStringList seen = describe(*shown);
  EXPECT_EQ(seen, describe(*expected));
  EXPECT_TRUE(seen.contains("/Extras/Size/14 pt enabled=1 checked=1 keys="))
      << seen.join('\n').toStdString();
  EXPECT_TRUE(seen.contains("/File/Save enabled=0 checked=-1 keys=Ctrl+S"))
      << seen.join('\n').toStdString();
  // The Font submenu carries the installed fonts, in the order of the font list.
  EXPECT_EQ(entriesOf(*shown, {"Extras", "Font"}), QFontDatabase::families());

  // The next opening shows the same menu.
  shown->hide();
  GetParam().open(keyboard());
  EXPECT_EQ(QApplication::activePopupWidget(), shown);
  EXPECT_EQ(keyboard().findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(StripAndContextMenu, KeyboardMenuFirstOpening,
                         ::testing::Values(Opening{"StripMenuButton",
                                                   [](Finestra1& k) {
                                                     emit k.titleStrip()->menuClicked(
                                                         QPoint(k.Left() + 5, k.Top() - 8));
                                                   }},
                                           Opening{"ContextMenuOnAKey",
                                                   [](Finestra1& k) {
                                                     QWidget* key = k.Tasto(26);
                                                     QContextMenuEvent event(
                                                         QContextMenuEvent::Mouse, QPoint(2, 2),
                                                         key->mapToGlobal(QPoint(2, 2)));
                                                     QApplication::sendEvent(key, &event);
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardMenu, ShortcutsWorkBeforeTheMenuWasEverOpened) {
  int dialogs = 0;
  keyboard().notes().SaveDialog = [&dialogs](QWidget*, const QString&) {
    ++dialogs;
    return QString();
  };
  choose("AppuntiAttiva");
  keyboard().notes().setTestoCambiato(true);
  QApplication::setActiveWindow(&keyboard());
  QTest::keyClick(&keyboard(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs, 1);
  EXPECT_TRUE(keyboard().findChildren<QMenu*>(Qt::FindDirectChildrenOnly).isEmpty());
}

}  // namespace
