// The keyboard's Dash and Zoom keys: the dashboard in place of the keyboard, its saved
// place kept across runs, and the magnifier's shortcut with the program's own record of
// its state.
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "DashboardFixture.h"
#include "dashboard/DashKey.h"
#include "framework/Menu.h"
#include "keyboard/base/MenuItems.h"
#include "keyboard/behaviour/ZoomKey.h"
#include "keyboard/settings/Preferences.h"

namespace {

using Script = platform::ScriptRunner::Script;

// The fixture has the same name as the program's class, so the tests write ::DashKey to reach the
// program's one.
class DashKey : public DashboardFixture {};

// The dashboard appears when the pause timer fires. The test calls fire() itself, so it checks the
// period of 500 without waiting for it.
TEST_F(DashKey, TheKeyboardStepsAsideAndTheDashboardFadesInHalfASecondLater) {
  Finestra1& k = keyboard();
  k.TastoDashboard_Action();
  EXPECT_FALSE(k.Visible());
  EXPECT_EQ(played(), QStringList{"Whip.mp3"});
  EXPECT_EQ(fake().scripts().runs(), std::vector<Script>{Script::BeforeDashboard});
  // With no saved place the dashboard is built only once the keyboard is gone.
  EXPECT_EQ(openDashboard(), nullptr);
  ASSERT_TRUE(::DashKey::of(k).DashboardPause().isCounting());
  EXPECT_EQ(::DashKey::of(k).DashboardPause().Period(), 500);

  // A second click during the pause does nothing.
  k.TastoDashboard_Action();
  // A second action that was not ignored would add another name to this list.
  EXPECT_EQ(played(), QStringList{"Whip.mp3"});

  ::DashKey::of(k).DashboardPause().fire();
  ASSERT_NE(openDashboard(), nullptr);
  FinestraDashboard& d = *openDashboard();
  EXPECT_TRUE(d.Visible());
  EXPECT_EQ(d.Width(), 435);
  EXPECT_EQ(d.Height(), 152);
  EXPECT_FALSE(k.Visible());
  // Centred on the main screen.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // 220 is half the design width of 440. The shown width is 435, whose half is 217.5, so the
  // tolerance of 4 covers centring by either width.
  EXPECT_NEAR(d.Left() + 220, area.center().x(), 4);
  // The dashboard never takes the focus.
  EXPECT_TRUE(d.isNoFocusWindow());
}

TEST_F(DashKey, ASavedCoordinateAppliesWhenAboveZero) {
  struct Case {
    int top, left;
    bool topApplied, leftApplied;
  };
  // Each coordinate is judged alone: with top 0 and left 120, the top stays at the design place
  // while the left becomes 120. Zero and negative values both count as not saved.
  for (const Case& c :
       {Case{300, 120, true, true}, Case{0, 120, false, true}, Case{-5, 0, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.top << ", " << c.left);
    // Built only to read the design place, and apart from the single instance that the key opens.
    FinestraDashboard fresh;
    const QPoint design(fresh.Left(), fresh.Top());
    Finestra1& k = keyboard();
    k.settings.DashTop = c.top;
    k.settings.DashLeft = c.left;
    k.TastoDashboard_Action();
    ::DashKey::of(k).DashboardPause().fire();
    FinestraDashboard& d = dashboard();
    EXPECT_EQ(d.Top(), c.topApplied ? c.top : design.y());
    EXPECT_EQ(d.Left(), c.leftApplied ? c.left : design.x());
    // Closing writes the window's place into DashTop and DashLeft, so each case must set both
    // again before it presses the key.
    ASSERT_TRUE(d.Close());
    EXPECT_TRUE(k.Visible());
  }
}

TEST_F(DashKey, ClosingStoresThePlaceAndTheNextRunOpensThere) {
  Finestra1& k = keyboard();
  k.TastoDashboard_Action();
  ::DashKey::of(k).DashboardPause().fire();
  dashboard().setLeft(77);
  dashboard().setTop(288);
  // Quitting with the dashboard open closes it before the settings are written.
  ASSERT_TRUE(k.closeForQuit());
  EXPECT_EQ(openDashboard(), nullptr);
  const QFile file(prefs::filePath());
  ASSERT_TRUE(file.exists());

  // Destroying the window makes the next keyboard() build a new one, so the place can only come
  // from the file. The reference k is dangling from here on; use next.
  SingleInstance<Finestra1>::destroy();
  Finestra1& next = keyboard();  // reads the preferences file
  EXPECT_EQ(next.settings.DashTop, 288);
  EXPECT_EQ(next.settings.DashLeft, 77);
  next.Show();
  next.TastoDashboard_Action();
  ::DashKey::of(next).DashboardPause().fire();
  EXPECT_EQ(dashboard().Top(), 288);
  EXPECT_EQ(dashboard().Left(), 77);
}

TEST_F(DashKey, AQuitDuringThePauseBringsTheKeyboardBackOnce) {
  Finestra1& k = keyboard();
  k.TastoDashboard_Action();
  ASSERT_FALSE(k.Visible());
  // No dashboard exists yet, so this has to stop the pause and show the keyboard itself. A pause
  // left counting could still open a dashboard during the quit.
  k.CloseDashboardForQuit();
  EXPECT_TRUE(k.Visible());
  EXPECT_FALSE(::DashKey::of(k).DashboardPause().isCounting());
  EXPECT_EQ(openDashboard(), nullptr);

  // With a saved place the hidden dashboard exists already: it closes, storing its place.
  k.settings.DashTop = 200;
  k.settings.DashLeft = 100;
  k.TastoDashboard_Action();
  // No fire() was needed: a saved place makes the key build the dashboard at once, still during
  // the pause.
  ASSERT_NE(openDashboard(), nullptr);
  k.CloseDashboardForQuit();
  EXPECT_TRUE(k.Visible());
  EXPECT_EQ(openDashboard(), nullptr);
  // The hidden window already stood at the saved place, so storing it on close gives back 200 and
  // 100 and not the design place.
  EXPECT_EQ(k.settings.DashTop, 200);
  EXPECT_EQ(k.settings.DashLeft, 100);
}

class ZoomKey : public DashboardFixture {
 public:
  void opened() override {
    DashboardFixture::opened();
    keyboard().TastoZoom->setEnabled(true);
  }

  static void setKiosk(bool on, bool disablePref) {
    // The item names what choosing it would do, so kiosk mode being on is written as the "Disable"
    // text.
    SafeModeEnable(App().menuBar())
        ->setText(on ? QStringLiteral("Disable Kiosk Mode") : QStringLiteral("Enable Kiosk Mode"));
    SafeModeDisablePref(App().menuBar())->setChecked(disablePref);
  }
};

TEST_F(ZoomKey, PostsTheMagnifierShortcutBothWays) {
  Finestra1& k = keyboard();
  // In "key 56/28" the first number is the character, here "8", and the second its key code. 58 is
  // hexadecimal 3a, the code of the left Option key in the dashboard's table; it goes down and up
  // as a key of its own, inside and then after Command.
  const QStringList shortcut = {"command+", "down 0/58", "key 56/28", "command-", "up 0/58"};
  k.TastoZoom_Action();
  EXPECT_EQ(posted(), shortcut);
  EXPECT_EQ(played(), QStringList{"Whip.mp3"});
  EXPECT_TRUE(k.magnifier().ZoomAttivo());
  EXPECT_FALSE(k.TastoPREF->isEnabled());
  EXPECT_FALSE(k.TastoDashboard->isEnabled());
  EXPECT_TRUE(fake().keys().heldKeys().empty());

  fake().clear();
  k.TastoZoom_Action();
  // Both directions post the same keys, so the posted list cannot tell on from off; only
  // ZoomAttivo() can.
  EXPECT_EQ(posted(), shortcut);
  EXPECT_FALSE(k.magnifier().ZoomAttivo());
  EXPECT_TRUE(k.TastoPREF->isEnabled());
  EXPECT_TRUE(k.TastoDashboard->isEnabled());
}

TEST_F(ZoomKey, StateRules) {
  struct Case {
    const char* what;
    bool selfHiding;
    bool kiosk, kioskDisablesPref;
    bool prefAfterOff;
  };
  const Case cases[] = {
      {"plain", false, false, false, true},
      {"self-hiding keyboard", true, false, false, true},
      {"kiosk mode locks Pref", false, true, true, false},
      {"kiosk mode without the Pref option", false, true, false, true},
      {"the Pref option without kiosk mode", false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Finestra1& k = keyboard();
    k.settings.EffettoScomparsa = c.selfHiding;
    setKiosk(c.kiosk, c.kioskDisablesPref);
    // Both timers start enabled, so finding them disabled after the first press shows that the
    // press did it.
    k.TimerAperturaKeyboard->setEnabled(true);
    k.TimerChiusuraKeyboard->setEnabled(true);
    // Pref starts as kiosk mode would have it: disabled only when the mode and its Pref option are
    // both on.
    k.TastoPREF->setEnabled(!(c.kiosk && c.kioskDisablesPref));

    k.TastoZoom_Action();
    EXPECT_FALSE(k.TastoPREF->isEnabled());
    EXPECT_FALSE(k.TastoDashboard->isEnabled());
    // Only the self-hiding keyboard has its two timers stopped while the zoom is on; the other
    // rows keep them running.
    EXPECT_EQ(k.TimerAperturaKeyboard->Enabled(), !c.selfHiding);
    EXPECT_EQ(k.TimerChiusuraKeyboard->Enabled(), !c.selfHiding);

    // The second press also leaves the zoom off, which the next row relies on for its first press
    // to turn it on.
    k.TastoZoom_Action();
    // Switching off must not unlock what kiosk mode locks: the row with both flags set expects
    // false, and the rows with just one of them expect true.
    EXPECT_EQ(k.TastoPREF->isEnabled(), c.prefAfterOff);
    EXPECT_TRUE(k.TastoDashboard->isEnabled());
    EXPECT_TRUE(k.TimerAperturaKeyboard->Enabled());
    EXPECT_TRUE(k.TimerChiusuraKeyboard->Enabled());
  }
  // The last row leaves the Pref option checked, so both menu items are put back.
  setKiosk(false, false);
}

}  // namespace
