// The mini window: its size table, hiding into it and reopening from it, the click
// that must not move, dragging, and the two windows following each other's moves.
#include "BehaviourFixture.h"
#include "framework/Modal.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/behaviour/MiniWindow.h"

namespace {

// Drives the keyboard window and its mini window with a fake pointer, hand-fired timers and direct
// mouse events, then checks which of the two is visible, where each stands and which timers are
// left armed. Both windows are steered by the keyboard's settings and by the link object from
// miniLink(), whose FinestraMINI flag says that the mini window has taken the keyboard's place.
// Timers are armed with setMode and fired by the tests, so no test waits for real time. Tests that
// call TearDown and SetUp inside a loop do so to give each case its own fixture state. Two further
// fixtures cover the sounds and the effect of a shown Preferences window.
class MiniWindow : public BehaviourFixture {
 public:
  // A press at `from` and a release at `to` (screen coordinates of the fake pointer).
  void pressAndRelease(QPoint from, QPoint to) {
    // The fake pointer is what tells a click from a movement: the local coordinates stay at 5, 5
    // for both events, so the pointer has to be placed before each of them.
    fake().system().setPointerPosition(from);
    mini().Event_MouseDown(5, 5);
    fake().system().setPointerPosition(to);
    mini().Event_MouseUp(5, 5);
  }
  static QPoint at(const Window& w) { return {w.Left(), w.Top()}; }
  static QRect area() { return behaviour::availableArea(); }
};

// Codes 3 to 6 have their own size. Other codes, here 2 and -1, fall back to 88 x 45, and the
// function returns 5, the code it really applied, not the one it was given.
TEST_F(MiniWindow, SizeTableGivesSizeAndPicture) {
  struct Case {
    int code;
    QSize size;
    int applied;
  } const cases[] = {
      {3, {48, 25}, 3},  {4, {68, 35}, 4}, {5, {88, 45}, 5},
      {6, {126, 64}, 6}, {2, {88, 45}, 5}, {-1, {88, 45}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(behaviour::applyMiniSize(mini(), c.code), c.applied);
    EXPECT_EQ(QSize(mini().Width(), mini().Height()), c.size);
    // Our own picture for each size, drawn over the whole window.
    EXPECT_EQ(mini().Backdrop().size(), c.size);
  }
}

// A tied mini window appears at the keyboard's own corner, 300, 200. A free one uses the stored
// Fin2Left and Fin2Top, where a stored top of 0 counts as never placed: the left edge stays 90 but
// the top becomes 50.
TEST_F(MiniWindow, MiniKeyHidesTheKeyboard) {
  struct Case {
    const char* name;
    bool free;
    bool gradual;
    int fin2Top;
    QPoint miniAt;
    int fadeMode;
  } const cases[] = {
      {"tied", false, false, 0, QPoint(300, 200), 0},
      {"tied, fading", false, true, 0, QPoint(300, 200), 2},
      {"free, never placed", true, false, 0, QPoint(90, 50), 0},
      {"free", true, false, 120, QPoint(90, 120), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Finestra1& k = keyboard();
    k.settings.Fin2Libera = c.free;
    k.settings.TrasparenzaGraduale = c.gradual;
    k.setLeft(300);
    k.setTop(200);
    k.Show();
    k.settings.Fin2Top = c.fin2Top;
    k.settings.Fin2Left = 90;
    k.TastoMINI->click();
    EXPECT_FALSE(k.Visible());
    EXPECT_TRUE(mini().Visible());
    EXPECT_TRUE(k.miniLink().FinestraMINI());
    EXPECT_EQ(at(mini()), c.miniAt);
    // The fade away from opaque starts along with the hiding only when TrasparenzaGraduale is on;
    // otherwise its timer stays at 0.
    EXPECT_EQ(k.TimerTraspOFF->Mode(), c.fadeMode);
  }
}

// The switch is read when the timer fires, not only when it is armed: with EffettoScomparsa off, a
// timer that is already running must leave the keyboard where it is.
TEST_F(MiniWindow, SelfHidingTimerHidesOnlyWithItsSwitch) {
  struct Case {
    const char* name;
    bool selfHiding;
    bool hidden;
  } const cases[] = {{"on", true, true}, {"off", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Finestra1& k = keyboard();
    k.settings.EffettoScomparsa = c.selfHiding;
    k.setLeft(250);
    k.setTop(150);
    k.Show();
    k.TimerChiusuraKeyboard->setMode(1);
    k.TimerChiusuraKeyboard->fire();
    EXPECT_EQ(k.Visible(), !c.hidden);
    EXPECT_EQ(mini().Visible(), c.hidden);
    EXPECT_EQ(k.miniLink().FinestraMINI(), c.hidden);
    if (c.hidden) {
      EXPECT_EQ(at(mini()), QPoint(250, 150));
    }
    // Armed in mode 1, the timer ends at 0 in both cases, so a refused hiding does not leave it
    // running.
    EXPECT_EQ(k.TimerChiusuraKeyboard->Mode(), 0);
  }
}

TEST_F(MiniWindow, SelfHidingWaitsWhileADialogWaits) {
  // A dialog that waits takes its typing from the keyboard: the keyboard hides itself
  // only once the dialog has gone.
  Finestra1& k = keyboard();
  k.settings.EffettoScomparsa = true;
  k.Show();
  k.TimerChiusuraKeyboard->setMode(1);
  {
    // The guard counts as a waiting dialog until the end of this block, so the first firing is
    // refused and the second, after the block, goes through.
    const ModalGuard dialogWaits;
    k.TimerChiusuraKeyboard->fire();
    EXPECT_TRUE(k.Visible());
    EXPECT_FALSE(mini().Visible());
    // A timer in mode 1 would normally be spent by this firing. It must still be counting, or the
    // keyboard would stay open for good once the dialog has gone.
    EXPECT_TRUE(k.TimerChiusuraKeyboard->isCounting()) << "the hiding was dropped";
  }
  k.TimerChiusuraKeyboard->fire();
  EXPECT_FALSE(k.Visible());
  EXPECT_TRUE(mini().Visible());
}

TEST_F(MiniWindow, ClickReopensTheKeyboardWhereItWas) {
  Finestra1& k = keyboard();
  k.settings.EffettoScomparsa = true;
  k.setLeft(250);
  k.setTop(150);
  k.Show();
  k.TimerChiusuraKeyboard->setMode(1);
  k.TimerChiusuraKeyboard->fire();
  ASSERT_TRUE(mini().Visible());

  // Press and release at the same screen point make a click. The mini window took over the corner
  // 250, 150 when the keyboard hid, and the keyboard comes back to that corner.
  pressAndRelease({260, 160}, {260, 160});
  EXPECT_TRUE(k.Visible());
  EXPECT_FALSE(mini().Visible());
  EXPECT_FALSE(k.miniLink().FinestraMINI());
  EXPECT_EQ(at(k), QPoint(250, 150));
  // Self-hiding again after the delay unless the pointer enters.
  EXPECT_EQ(k.TimerChiusuraKeyboard->Mode(), 2);
}

TEST_F(MiniWindow, PressWithAnyMovementIsNoClick) {
  Finestra1& k = keyboard();
  k.TastoMINI->click();
  // One pixel sideways is enough to turn the click into a drag; there is no tolerance.
  pressAndRelease({260, 160}, {261, 160});
  EXPECT_FALSE(k.Visible());
  EXPECT_TRUE(mini().Visible());
  EXPECT_TRUE(k.miniLink().FinestraMINI());
}

TEST_F(MiniWindow, KioskMoveLockRefusesTheDragButNotTheClick) {
  Finestra1& k = keyboard();
  k.settings.Fin2Libera = true;
  k.settings.Fin2Top = 100;
  k.settings.Fin2Left = 100;
  k.TastoMINI->click();
  // The test turns kiosk mode on through the text of its menu item, then ticks the separate lock
  // that refuses moves.
  App()
      .menuBar()
      .item(QStringLiteral("SafeModeEnable"))
      ->setText(QStringLiteral("Disable Kiosk Mode"));
  setChecked("SafeModeLockKeyboard", true);
  fake().system().setPointerPosition({110, 110});
  mini().Event_MouseDown(10, 10);
  // Without the lock, this drag from 10, 10 to 40, 30 would shift the window by 30 and 20, to 130,
  // 120.
  mini().Event_MouseDrag(40, 30);
  EXPECT_EQ(at(mini()), QPoint(100, 100));
  // The release comes with other local coordinates than the press, yet it still reopens the
  // keyboard, because the fake pointer has not left 110, 110.
  mini().Event_MouseUp(40, 30);
  EXPECT_TRUE(k.Visible());
}

TEST_F(MiniWindow, DragMovesTheMiniWindowAndATiedKeyboard) {
  struct Case {
    const char* name;
    bool free;
    int dragToTop;    // the mini window's Top after the drag, above the available top
    int keyboardTop;  // the keyboard's Top afterwards, above the available top
    bool keyboardFollows;
  } const cases[] = {
      {"tied", false, 300, 300, true},
      {"tied, at the top: the keyboard keeps its title strip on screen", false, 0, 16, true},
      {"free", true, 300, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Finestra1& k = keyboard();
    k.settings.Fin2Libera = c.free;
    k.setLeft(500);
    k.setTop(400);
    k.settings.Fin2Top = 100;
    k.settings.Fin2Left = 100;
    k.TastoMINI->click();
    // While this flag is set, a move of one window is not passed on to the other. It lets the mini
    // window be placed at 100, 100 with a tied keyboard staying at 500, 400, and has to be cleared
    // again before the drag.
    k.miniLink().setFollowingWindow(true);
    mini().setLeft(100);
    mini().setTop(100);
    k.miniLink().setFollowingWindow(false);
    const int top = area().top() + c.dragToTop;
    fake().system().setPointerPosition({110, 110});
    mini().Event_MouseDown(10, 10);
    // Drag coordinates are relative to the window, so the distance from the press at 10, 10 is
    // what moves it: 100 + 30 gives 130 across, and 100 + (top - 100) gives top.
    mini().Event_MouseDrag(10 + 30, 10 + top - 100);
    // The mini window stays where it was dragged: the keyboard does not push it back.
    EXPECT_EQ(at(mini()), QPoint(130, top));
    // Dragging also stores the new place in the settings, for a tied mini window as well as for a
    // free one.
    EXPECT_EQ(QPoint(k.settings.Fin2Left, k.settings.Fin2Top), QPoint(130, top));
    // In the case at the top, the mini window stands at the area's top while the keyboard sits 16
    // lower. The two corners may differ there, and the keyboard's corrected move must not feed
    // back into the mini window.
    EXPECT_EQ(at(k),
              c.keyboardFollows ? QPoint(130, area().top() + c.keyboardTop) : QPoint(500, 400));
  }
}

TEST_F(MiniWindow, MovingTheKeyboardMovesATiedMiniWindow) {
  for (const bool free : {false, true}) {
    SCOPED_TRACE(free ? "free" : "tied");
    TearDown();
    SetUp();
    Finestra1& k = keyboard();
    k.settings.Fin2Libera = free;
    k.Show();
    // Following is suspended so that both cases start with the mini window at 10, 10, away from
    // the keyboard; otherwise a tied pair would already have moved together.
    k.miniLink().setFollowingWindow(true);
    mini().setLeft(10);
    mini().setTop(10);
    k.miniLink().setFollowingWindow(false);
    k.setLeft(321);
    k.setTop(234);
    EXPECT_EQ(at(mini()), free ? QPoint(10, 10) : QPoint(321, 234));
  }
}

TEST_F(MiniWindow, ReleaseKeepsTheMiniWindowOnTheScreen) {
  Finestra1& k = keyboard();
  k.settings.Fin2Libera = true;
  k.TastoMINI->click();
  const QRect a = area();
  // The expected corner is built from left + width and top + height because QRect::right() and
  // bottom() lie one pixel short of them.
  struct Case {
    const char* name;
    QPoint from;
    QPoint expected;
  } const cases[] = {
      {"above and left", QPoint(a.left() - 20, a.top() - 30), a.topLeft()},
      {"below and right", QPoint(a.right() + 5, a.bottom() + 5),
       QPoint(a.left() + a.width() - mini().Width(), a.top() + a.height() - mini().Height())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mini().setLeft(c.from.x());
    mini().setTop(c.from.y());
    // The pointer moves between press and release, so this counts as the end of a drag and not as
    // a click, which would hide the mini window. The release is what pulls the window back inside.
    pressAndRelease({1, 1}, {2, 2});
    EXPECT_EQ(at(mini()), c.expected);
  }
}

TEST_F(MiniWindow, RestingOnTheMiniWindowReopensWithSelfShowing) {
  struct Case {
    const char* name;
    bool selfShowing;
    bool gradual;
    bool armed;
    bool reopened;
  } const cases[] = {
      {"self-showing on", true, false, true, true},
      {"only opaque-on-hover: armed without effect", false, true, true, false},
      {"both off", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Finestra1& k = keyboard();
    k.settings.EffettoComparsa = c.selfShowing;
    k.settings.TrasparenzaGraduale = c.gradual;
    k.TastoMINI->click();
    enter(mini());
    // Either setting is enough to arm the timer when the pointer enters, but only EffettoComparsa
    // lets its firing reopen the keyboard.
    EXPECT_EQ(k.TimerAperturaKeyboard->Mode() == 1, c.armed);
    if (c.armed) k.TimerAperturaKeyboard->fire();
    EXPECT_EQ(k.Visible(), c.reopened);
    EXPECT_EQ(mini().Visible(), !c.reopened);
    if (c.reopened) {
      // Reopening by resting leaves the self-hiding timer in mode 1, whereas reopening by a click
      // leaves it in mode 2.
      EXPECT_EQ(k.TimerChiusuraKeyboard->Mode(), 1);
    }
  }
}

TEST_F(MiniWindow, LeavingTheMiniWindowCancelsTheReopening) {
  Finestra1& k = keyboard();
  k.settings.EffettoComparsa = true;
  k.TastoMINI->click();
  enter(mini());
  leave(mini());
  // The pointer left before the delay ran out, so merely passing over the mini window must not
  // open the keyboard.
  EXPECT_EQ(k.TimerAperturaKeyboard->Mode(), 0);
}

TEST_F(MiniWindow, ReopeningAtTheTopLeavesRoomForTheTitleStrip) {
  struct Case {
    int miniTop;  // relative to the available top
    int keyboardTop;
  } const cases[] = {{0, 16}, {1, 1}, {40, 40}};
  // Only a mini window exactly at the available top is corrected, by 16 for the title strip. At 1
  // the keyboard opens at 1, so the rule is a test for equality and not a minimum.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.miniTop);
    TearDown();
    SetUp();
    Finestra1& k = keyboard();
    k.settings.EffettoComparsa = true;
    k.TastoMINI->click();
    // Placed without the keyboard following, as a stored position would be.
    k.miniLink().setFollowingWindow(true);
    mini().setTop(area().top() + c.miniTop);
    mini().setLeft(200);
    k.miniLink().setFollowingWindow(false);
    k.TimerAperturaKeyboard->setMode(1);
    k.TimerAperturaKeyboard->fire();
    EXPECT_EQ(at(k), QPoint(200, area().top() + c.keyboardTop));
  }
}

}  // namespace

namespace {

class MiniWindowSounds : public BehaviourFixture {};

TEST_F(MiniWindowSounds, EachWayOfHidingAndReopeningPlaysItsSound) {
  struct Case {
    const char* name;
    std::function<void(Finestra1&)> act;
    const char* sound;
  } const cases[] = {
      {"mini-window key", [](Finestra1& k) { k.TastoMINI->click(); }, "Whip.mp3"},
      {"self-hiding delay",
       [](Finestra1& k) {
         k.TimerChiusuraKeyboard->setMode(1);
         k.TimerChiusuraKeyboard->fire();
       },
       "Whip.mp3"},
      {"close box set to Hide",
       [](Finestra1& k) {
         k.settings.FunzioneCloseButton = CloseBoxAction::Hide;
         k.Close();
       },
       "ClickWave.wav"},
      {"click on the mini window",
       [](Finestra1& k) {
         k.TastoMINI->click();
         // Drops the sound of the mini-window key, so that only the sound of the reopening is
         // compared.
         fake().clear();
         fake().system().setPointerPosition({3, 3});
         SingleInstance<Finestra2>::get().Event_MouseDown(1, 1);
         SingleInstance<Finestra2>::get().Event_MouseUp(1, 1);
       },
       "Whip.mp3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Finestra1& k = keyboard();
    k.settings.SuonoTasto = true;
    k.settings.SuonoONOFF = QStringLiteral("Whip");
    k.settings.EffettoScomparsa = true;
    k.Show();
    fake().clear();
    c.act(k);
    // Comparing the whole list also catches a sound played twice. SuonoONOFF names the sound for
    // hiding and reopening, while the close box plays ClickWave.wav whatever that setting holds.
    EXPECT_EQ(fake().sounds().playedNames(), QStringList{QString::fromLatin1(c.sound)});
  }
}

}  // namespace

namespace {

class WithPreferencesShown : public BehaviourFixture {
 public:
  // Stands for the Preferences window: found by its name among the shown windows.
  void showPreferences() {
    preferences = std::make_unique<QWidget>();
    preferences->setObjectName(QStringLiteral("Preferenze"));
    preferences->show();
  }
  void TearDown() override {
    preferences.reset();
    BehaviourFixture::TearDown();
  }
  std::unique_ptr<QWidget> preferences;
};

TEST_F(WithPreferencesShown, KeyboardNeitherHidesItselfNorFades) {
  Finestra1& k = keyboard();
  k.settings.EffettoScomparsa = true;
  k.settings.TrasparenzaGraduale = true;
  k.Show();
  showPreferences();
  leave(k);
  // With TrasparenzaGraduale on, leaving the keyboard would normally put this delay in mode 1.
  EXPECT_EQ(k.TimerRitardoTraspOFF->Mode(), 0);
  // Armed repeating, the self-hiding delay tries again later.
  k.TimerChiusuraKeyboard->setMode(2);
  k.TimerChiusuraKeyboard->fire();
  EXPECT_TRUE(k.Visible());
  EXPECT_EQ(k.TimerChiusuraKeyboard->Mode(), 2);
  // Hiding the window is enough, it need not be destroyed: the next firing of the still repeating
  // timer hides the keyboard.
  preferences->hide();
  k.TimerChiusuraKeyboard->fire();
  EXPECT_FALSE(k.Visible());
}

}  // namespace
