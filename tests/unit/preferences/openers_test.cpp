// The ways to the Preferences window: the Pref key, its dwell, the menu command and the
// status-bar menu's entry. Each hides the keyboard (the menus the mini window too) and
// disables the status-bar item while the window is shown.
#include <QAction>
#include <QPointer>

#include "PreferencesFixture.h"
#include "kiosk/KioskMode.h"
#include "kiosk/PasswordStore.h"
#include "menus/StatusItem.h"

namespace {

using Openers = PreferencesFixture;

TEST_F(Openers, EachOpenerHidesTheKeyboardAndShowsTheWindow) {
  struct Case {
    const char* name;
    std::function<void()> open;
    bool forTheUser;  // PreferenzeVisibile set: the sound pop-ups preview
    bool hidesMini;
  } const cases[] = {
      {"Pref key", [] { keyboard().TastoPREF_Action(); }, true, false},
      {"dwell on the Pref key",
       [] {
         keyboard().TimerAutoClickPreferenze->setMode(1);
         keyboard().TimerAutoClickPreferenze->fire();
       },
       false, false},
      {"menu command", [] { App().menuBar().item("ApplePreferenze")->action()->trigger(); }, true,
       true},
      {"status-bar entry",
       [] {
         MyCocoaMenuItemMBS entry(nullptr);
         runStatusMenuCommand(1, entry);
       },
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    SingleInstance<Finestra1>::get().settings.StatusItemOA = true;
    App().CreaStatusitemOA();
    keyboard().Show();
    mini().Show();
    c.open();
    const Preferenze* p = SingleInstance<Preferenze>::existing();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(keyboard().isVisible());
    EXPECT_EQ(mini().isVisible(), !c.hidesMini);
    EXPECT_EQ(PreferencesKey::of(keyboard()).PreferenzeVisibile(), c.forTheUser);
    EXPECT_FALSE(App().MenuTastiera->isEnabled());
  }
}

TEST_F(Openers, TheDwellTimerPressesOkWhileTheWindowIsShown) {
  Finestra1& k = keyboard();
  k.settings.AutoClick = true;
  Preferenze& p = openFromPrefKey();
  p.TabPanel1->setValue(5);
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(p.PushButton1, &enter);
  k.TimerAutoClickPreferenze->fire();
  EXPECT_TRUE(closed());
  EXPECT_TRUE(k.isVisible());
  EXPECT_EQ(PreferencesKey::of(k).TabSelezionato(), 5);
}

TEST_F(Openers, AClickOnThePrefKeyEndsItsDwell) {
  Finestra1& k = keyboard();
  k.settings.AutoClick = true;
  k.Show();
  k.TastoPREF_MouseEnter();
  ASSERT_EQ(k.TimerAutoClickPreferenze->Mode(), 1);
  k.TastoPREF_Action();
  // Nothing presses OK of the window the click opened.
  EXPECT_EQ(k.TimerAutoClickPreferenze->Mode(), 0);
}

TEST_F(Openers, RestingOnAPrefKeyLockedByKioskModeOpensNothing) {
  Finestra1& k = keyboard();
  k.settings.AutoClick = true;
  k.Show();
  item("SafeModeDisablePref")->setChecked(true);
  kiosk::PasswordSafeMode() = kiosk::passwordHash(QStringLiteral("sad"));
  k.AttivaKioskMode();
  ASSERT_FALSE(k.TastoPREF->isEnabled());

  // A disabled key still hears the pointer come in.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(k.TastoPREF, &enter);
  EXPECT_EQ(k.TimerAutoClickPreferenze->Mode(), 0);
  // A dwell that began before the lock ends on a locked key.
  k.TimerAutoClickPreferenze->fire();
  EXPECT_EQ(SingleInstance<Preferenze>::existing(), nullptr);
  EXPECT_TRUE(k.isVisible());
}

TEST_F(Openers, AWindowStillOpenWhenTheProgramEndsIsDestroyed) {
  QPointer<Preferenze> window = &openFromPrefKey();
  program->teardown();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(SingleInstance<Preferenze>::existing(), nullptr);
}

}  // namespace
