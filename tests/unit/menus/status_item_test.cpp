// The status-bar item: its picture, its 21 entries and their enabled states, its
// rebuild, its enabled state, and the commands of its entries.

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <string>

#include "MenusFixture.h"
#include "menus/StatusItem.h"

namespace {

// Builds the status item with CreaStatusitemOA on a fake status bar, then triggers its entries and
// reads the effect on the keyboard, the mini window and the entry texts. The fixture's helpers
// find the item, its menu and an entry by tag afresh on each call, so they follow a rebuild.
// Enabled states are set when the menu is built, while kiosk mode is checked again when an entry
// is triggered.
struct Entry {
  const char* title;  // nullptr: a separator
  int tag;
};

// The order matters, because the test compares the table with the menu index by index. Tag 3 is
// not used, and a separator's tag is not compared.
const Entry kEntries[] = {
    {"Preferences...", 1},
    {nullptr, 0},
    {"Show/Hide Toolbar", 2},
    {nullptr, 0},
    {"Mini Layout", 4},
    {"Reduced Layout", 5},
    {"Standard Layout", 6},
    {"Extended Layout", 7},
    {nullptr, 0},
    {"Numeric Keypad", 8},
    {nullptr, 0},
    {"Show on Screen 1", 9},
    {"Show on Screen 2", 10},
    {nullptr, 0},
    {"Open Labels Window", 11},
    {nullptr, 0},
    {"Enable/Disable Kiosk", 12},
    {nullptr, 0},
    {"Hide Orvanta", 13},
    {nullptr, 0},
    {"Quit Orvanta", 14},
};

class StatusItem : public MenusFixture {
 protected:
  // Gives nullptr for several items as well as for none, so an item left over from an earlier
  // build fails the tests too.
  static platform::FakeStatusItem* shown() {
    const auto items = fake().statusBar().shownItems();
    return items.size() == 1 ? items.front() : nullptr;
  }
  static QList<QAction*> entries() {
    platform::FakeStatusItem* item = shown();
    return item && item->menu() ? item->menu()->actions() : QList<QAction*>();
  }
  static MyCocoaMenuItemMBS* entry(int tag) {
    for (QAction* action : entries())
      if (auto* e = qobject_cast<MyCocoaMenuItemMBS*>(action); e && e->tag == tag) return e;
    return nullptr;
  }
};

TEST_F(StatusItem, HasItsEntriesEnabledByKioskModeAndScreens) {
  const bool twoScreens = QGuiApplication::screens().size() != 1;
  for (const bool kiosk : {false, true}) {
    SCOPED_TRACE(kiosk ? "kiosk mode" : "kiosk mode off");
    setKiosk(kiosk);
    // The item is rebuilt in each round because a menu that is already built keeps its enabled
    // states when kiosk mode changes.
    App().CreaStatusitemOA();
    ASSERT_NE(shown(), nullptr);
    EXPECT_TRUE(shown()->isEnabled());
    const QList<QAction*> actions = entries();
    ASSERT_EQ(actions.size(), 21);
    for (int i = 0; i < 21; ++i) {
      const Entry& e = kEntries[i];
      SCOPED_TRACE(e.title ? e.title : "separator");
      auto* action = qobject_cast<MyCocoaMenuItemMBS*>(actions[i]);
      ASSERT_NE(action, nullptr);
      EXPECT_EQ(action->isSeparator(), e.title == nullptr);
      if (!e.title) continue;
      EXPECT_EQ(action->text(), e.title);
      EXPECT_EQ(action->tag, e.tag);
      EXPECT_TRUE(action->shortcut().isEmpty());
      bool enabled = !kiosk || e.tag == 12;
      // The second screen's entry needs both conditions: with one screen it is disabled even when
      // kiosk mode is off.
      if (e.tag == 10) enabled = enabled && twoScreens;
      EXPECT_EQ(action->isEnabled(), enabled);
    }
  }
}

TEST_F(StatusItem, ARebuildLeavesOneItemAndStartsWithHideOrvanta) {
  App().CreaStatusitemOA();
  entry(13)->trigger();
  ASSERT_EQ(entry(13)->text(), "Show Orvanta");
  // The keyboard must be back on screen before the rebuild: with no keyboard window showing, the
  // new item would be disabled.
  keyboard().Show();
  App().CreaStatusitemOA();
  EXPECT_EQ(fake().statusBar().shownItems().size(), 1u);
  EXPECT_EQ(fake().statusBar().shownItems().front(), App().MenuTastiera.get());
  EXPECT_EQ(entry(13)->text(), "Hide Orvanta");
  EXPECT_EQ(entries().size(), 21);
}

TEST_F(StatusItem, BuiltWhileNoKeyboardWindowShowsItIsDisabled) {
  keyboard().Hide();
  mini().Hide();
  App().CreaStatusitemOA();
  ASSERT_NE(shown(), nullptr);
  EXPECT_FALSE(shown()->isEnabled());
  EXPECT_EQ(shown()->menuOnClick(), nullptr);
}

TEST_F(StatusItem, ADoubleClickShowsItsMessageOnce) {
  App().CreaStatusitemOA();
  QStringList shownMessages;
  App().MenuTastiera->findChild<MyCocoaStatusItemMBS*>()->ShowMessage =
      [&shownMessages](const QString& text) { shownMessages << text; };
  shown()->click();
  EXPECT_TRUE(shownMessages.isEmpty());
  shown()->doubleClick();
  EXPECT_EQ(shownMessages, QStringList{"Double Click!"});
}

TEST_F(StatusItem, WorksWithoutAStatusAreaOnTheDesktop) {
  // The service is made unavailable before the item is built. The menu must exist all the same,
  // and its entries must still run their commands.
  fake().statusBar().setAvailable(false);
  App().CreaStatusitemOA();
  ASSERT_NE(App().MenuTastiera, nullptr);
  entry(8)->trigger();
  EXPECT_EQ(checkedStyle(), "KeyboardNumericKeypad");
}

TEST_F(StatusItem, PictureShowsOABlackOrWhiteOnAnAlmostClearGround) {
  for (const bool highlighted : {false, true}) {
    SCOPED_TRACE(highlighted ? "highlighted" : "plain");
    const QImage picture = statusItemPicture(highlighted);
    EXPECT_EQ(picture.height(), 21);
    EXPECT_GT(picture.width(), 6 + 10);
    // An alpha of 13 out of 255: the ground is nearly clear, but not fully.
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 255 - 242);
    int letters = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb p = picture.pixel(x, y);
        // Skips the ground and the faint edges of the letters, whose colour is not checked. For
        // the rest, red alone tells black from white.
        if (qAlpha(p) < 128) continue;
        ++letters;
        EXPECT_EQ(qRed(p), highlighted ? 255 : 0);
      }
    }
    // Without this count a blank picture would pass, as the colour check above would never run.
    EXPECT_GT(letters, 20);
  }
  App().CreaStatusitemOA();
  EXPECT_EQ(shown()->image(), statusItemPicture(false));
}

TEST_F(StatusItem, EntriesRunTheirCommandsAndKioskModeStopsAllButTheKioskEntry) {
  App().CreaStatusitemOA();
  // Kiosk mode came on after the menu was built: the entries are still enabled, the
  // dispatcher refuses them.
  setKiosk(true);
  entry(8)->trigger();
  EXPECT_EQ(checkedStyle(), "AspettoTastieraestesa");
  entry(13)->trigger();
  EXPECT_TRUE(keyboard().Visible());
  EXPECT_EQ(entry(13)->text(), "Hide Orvanta");

  // The same menu works again without a rebuild, so the refusal came from the check made at the
  // trigger.
  setKiosk(false);
  entry(8)->trigger();
  EXPECT_EQ(checkedStyle(), "KeyboardNumericKeypad");
}

TEST_F(StatusItem, HideAndShowOrvanta) {
  struct Row {
    bool free;  // Fin2Libera
    int fin2Top, fin2Left;
    QPoint miniAt;  // where the hidden mini window goes
  };
  // A tied mini window goes to the keyboard's corner, 120, 140. A free one goes to its own saved
  // place: the left value 30 is used as it is, and so is a top of 70, but a top of 0 becomes 50.
  const Row rows[] = {{false, 0, 0, {120, 140}}, {true, 0, 30, {30, 50}}, {true, 70, 30, {30, 70}}};
  App().CreaStatusitemOA();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.free ? "free" : "tied") + " " + std::to_string(row.fin2Top));
    keyboard().settings.Fin2Libera = row.free;
    keyboard().settings.Fin2Top = row.fin2Top;
    keyboard().settings.Fin2Left = row.fin2Left;
    // Each row sets the position again, since the check after showing covers the tied row only and
    // a free row may leave the keyboard elsewhere.
    keyboard().setLeft(120);
    keyboard().setTop(140);
    entry(13)->trigger();
    EXPECT_EQ(entry(13)->text(), "Show Orvanta");
    EXPECT_FALSE(keyboard().Visible());
    EXPECT_FALSE(mini().Visible());
    EXPECT_EQ(QPoint(mini().Left(), mini().Top()), row.miniAt);

    entry(13)->trigger();
    EXPECT_EQ(entry(13)->text(), "Hide Orvanta");
    EXPECT_TRUE(keyboard().Visible());
    EXPECT_FALSE(mini().Visible());
    if (!row.free) {
      EXPECT_EQ(QPoint(keyboard().Left(), keyboard().Top()), QPoint(120, 140));
    }
  }
}

// The tray that showed the item goes away: a keyboard hidden there comes back; one on
// screen stays as it is.
TEST_F(StatusItem, AKeyboardHiddenInTheTrayComesBackWhenTheTrayGoes) {
  App().CreaStatusitemOA();
  for (const bool hidden : {true, false}) {
    SCOPED_TRACE(hidden ? "hidden in the tray" : "on screen");
    keyboard().Show();
    // Hiding through the entry also turns its text to "Show Orvanta", so the last check proves
    // that losing the tray turns it back.
    if (hidden) entry(13)->trigger();
    ASSERT_EQ(keyboard().Visible(), !hidden);
    shown()->loseHost();
    EXPECT_TRUE(keyboard().Visible());
    EXPECT_EQ(entry(13)->text(), "Hide Orvanta");
  }
}

}  // namespace
