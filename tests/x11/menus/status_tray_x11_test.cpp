// The menus on a real X server. The status-bar item with a real tray host (trayer,
// started by the test): the item docks into the tray, its menu opens from a click on
// it, and its "Hide Orvanta" and "Show Orvanta" entries take the keyboard off the
// screen and bring it back. The keyboard's menu opens from its title strip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QThread>

#include <functional>

#include "app/App.h"
#include "framework/SingleInstance.h"
#include "framework/TitleStrip.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "menus/KeyboardMenu.h"
#include "menus/StatusItem.h"
#include "platform/Platform.h"
#include "support/Placement.h"
#include "support/X11Program.h"

namespace {

// Lets the event loop run until `done` holds or 10 s have passed.
bool waitFor(const std::function<bool()>& done) {
  QDeadlineTimer deadline(10000);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(20);
  }
  return true;
}

using testsupport::clickAt;

// Ids of the mapped X windows named Orvanta (the keyboard window's title).
QStringList mappedKeyboardWindows() {
  return testsupport::mappedWindowIds(QStringLiteral("^Orvanta$"));
}

// The icon window's rectangle on the screen, as the X server has it (the tray moved the
// window into its panel, which Qt does not follow); empty while it is not docked.
QRect iconOnScreen() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qstrcmp(widget->metaObject()->className(), "QSystemTrayIconSys") != 0) continue;
    const testsupport::WindowInfo info = testsupport::windowInfo(QString::number(widget->winId()));
    if (info.rect.x() > 0 && info.viewable) return info.rect;
  }
  return {};
}

// The docked icon's centre once the tray has finished placing it (the panel grows and
// moves as the icon joins it): the same rectangle on two reads 300 ms apart.
QPoint dockedCenter() {
  const QRect first = iconOnScreen();
  if (first.isEmpty()) return {};
  QDeadlineTimer settle(300);
  while (!settle.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 50);
  return iconOnScreen() == first ? first.center() : QPoint();
}

class TrayHost : public ::testing::Test {
 protected:
  void SetUp() override {
    tray.start("trayer", {"--edge", "top", "--align", "right", "--widthtype", "request",
                          "--heighttype", "pixel", "--height", "24", "--transparent", "false"});
    ASSERT_TRUE(tray.waitForStarted(5000)) << "trayer is needed as the tray host";
    ASSERT_TRUE(waitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }));
  }
  void TearDown() override {
    tray.terminate();
    tray.waitForFinished(5000);
  }
  QProcess tray;
};

MyCocoaMenuItemMBS* entry(QMenu& menu, int tag) {
  for (QAction* action : menu.actions())
    if (auto* e = qobject_cast<MyCocoaMenuItemMBS*>(action); e && e->tag == tag) return e;
  return nullptr;
}

TEST_F(TrayHost, ItemDocksAndHidesAndShowsTheKeyboard) {
  Finestra1& keyboard = SingleInstance<Finestra1>::get();
  ASSERT_TRUE(waitFor([] { return !mappedKeyboardWindows().isEmpty(); }));

  App().CreaStatusitemOA();
  // Docked: the icon's window sits inside the tray's panel.
  ASSERT_TRUE(waitFor([] { return !dockedCenter().isNull(); })) << "the icon never docked";
  QMenu* menu = App().MenuTastiera->findChild<MyCocoaStatusItemMBS*>()->menu();
  ASSERT_NE(menu, nullptr);

  for (const char* title : {"Hide Orvanta", "Show Orvanta"}) {
    SCOPED_TRACE(title);
    QPoint at;
    ASSERT_TRUE(waitFor([&at] { return !(at = dockedCenter()).isNull(); }));
    clickAt(at, 1);
    ASSERT_TRUE(waitFor([menu] { return menu->isVisible(); })) << "the menu did not open";
    MyCocoaMenuItemMBS* hideShow = entry(*menu, 13);
    ASSERT_NE(hideShow, nullptr);
    EXPECT_EQ(hideShow->text(), title);
    clickAt(menu->mapToGlobal(menu->actionGeometry(hideShow).center()), 1);
    ASSERT_TRUE(waitFor([menu] { return !menu->isVisible(); }));
    const bool hidden = QString(title) == "Hide Orvanta";
    EXPECT_TRUE(waitFor([hidden] { return mappedKeyboardWindows().isEmpty() == hidden; }));
    EXPECT_EQ(keyboard.Visible(), !hidden);
    EXPECT_FALSE(SingleInstance<Finestra2>::get().Visible());
  }
}

// The tray host ends while the keyboard is hidden in the tray: the keyboard comes back.
TEST_F(TrayHost, AKeyboardHiddenInTheTrayComesBackWhenTheTrayGoes) {
  Finestra1& keyboard = SingleInstance<Finestra1>::get();
  keyboard.Show();
  ASSERT_TRUE(waitFor([] { return !mappedKeyboardWindows().isEmpty(); }));
  App().CreaStatusitemOA();
  ASSERT_TRUE(waitFor([] { return !dockedCenter().isNull(); })) << "the icon never docked";
  QMenu* menu = App().MenuTastiera->findChild<MyCocoaStatusItemMBS*>()->menu();
  ASSERT_NE(menu, nullptr);
  MyCocoaMenuItemMBS* hideShow = entry(*menu, 13);
  ASSERT_NE(hideShow, nullptr);
  hideShow->trigger();
  ASSERT_TRUE(waitFor([] { return mappedKeyboardWindows().isEmpty(); }));

  tray.terminate();
  ASSERT_TRUE(tray.waitForFinished(5000));
  EXPECT_TRUE(waitFor([] { return !mappedKeyboardWindows().isEmpty(); }))
      << "nothing of the program on screen";
  EXPECT_TRUE(keyboard.Visible());
  EXPECT_EQ(hideShow->text(), "Hide Orvanta");
}

// The keyboard's own menu opens from a real click on its title strip's menu button.
TEST(KeyboardWindow, MenuButtonOpensTheMenus) {
  Finestra1& keyboard = SingleInstance<Finestra1>::get();
  ASSERT_TRUE(waitFor([] { return !mappedKeyboardWindows().isEmpty(); }));
  ASSERT_TRUE(testsupport::waitPlaced(keyboard));
  QMenu* menu = keyboardMenuOf(keyboard);
  ASSERT_NE(menu, nullptr);
  TitleStrip* strip = keyboard.titleStrip();
  ASSERT_NE(strip, nullptr);
  const QRect button = strip->partRect(TitleStrip::Part::Menu);
  ASSERT_FALSE(button.isEmpty());
  clickAt(strip->mapToGlobal(button.center()), 1);
  EXPECT_TRUE(waitFor([menu] { return menu->isVisible(); }));
  menu->hide();
}

}  // namespace
