// The transparency fade: the delay timers that the pointer arms, and the steps each
// fade tick applies to the window.
#include <vector>

#include "BehaviourFixture.h"
#include "keyboard/behaviour/Fading.h"

namespace {

using Effects = platform::FakeWindowEffects;

class Fading : public BehaviourFixture {
 public:
  // The transparency values applied to the keyboard window, in order.
  std::vector<int> applied() const {
    std::vector<int> values;
    for (const Effects::Call& call : fake().effects().calls())
      if (call.kind == Effects::Kind::Transparency && call.window == &keyboard())
        values.push_back(call.value);
    return values;
  }
  // Fires the timer until it stops (or 50 ticks); the number of ticks it took.
  static int runUntilStopped(Timer& timer) {
    int ticks = 0;
    while (timer.Mode() != 0 && ticks < 50) {
      timer.fire();
      ++ticks;
    }
    return ticks;
  }
};

TEST_F(Fading, StepsOfThirtyPassTheBoundByUpToTwentyNine) {
  struct Case {
    const char* name;
    bool towardsOpaque;
    int level;
    int start;
    std::vector<int> applied;  // what the window is set to (clamped to 0..255)
    int ticks;
    int finalValue;  // NTrasparenza afterwards
  } const cases[] = {
      {"170 to opaque", true, 170, 170, {140, 110, 80, 50, 20, 0}, 7, 0},
      {"opaque to 170", false, 170, 0, {30, 60, 90, 120, 150, 180}, 7, 170},
      {"opaque to 240", false, 240, 0, {30, 60, 90, 120, 150, 180, 210, 240}, 9, 240},
      {"level 0 is never applied", false, 0, 0, {}, 1, 0},
      {"already opaque", true, 170, 0, {}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Finestra1& k = keyboard();
    k.settings.LivelloTrasparenza = c.level;
    k.fade().setNTrasparenza(c.start);
    fake().clear();
    Timer& timer = c.towardsOpaque ? *k.TimerTraspON : *k.TimerTraspOFF;
    timer.setMode(2);
    EXPECT_EQ(runUntilStopped(timer), c.ticks);
    EXPECT_EQ(applied(), c.applied);
    EXPECT_EQ(k.fade().NTrasparenza(), c.finalValue);
  }
}

TEST_F(Fading, PointerEventsArmTheDelaysOnlyWithTheSwitchOn) {
  struct Case {
    const char* name;
    bool gradual;
    bool enter;
    int onMode, offMode;  // TimerRitardoTraspON / OFF afterwards
  } const cases[] = {
      {"enter, switch on", true, true, 1, 0},
      {"exit, switch on", true, false, 0, 1},
      {"enter, switch off", false, true, 0, 2},
      {"exit, switch off", false, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Finestra1& k = keyboard();
    k.settings.TrasparenzaGraduale = c.gradual;
    // A state the events must leave alone when the switch is off.
    k.TimerRitardoTraspON->setMode(c.enter ? 0 : 1);
    k.TimerRitardoTraspOFF->setMode(c.enter ? 2 : 0);
    if (c.enter)
      enter(k);
    else
      leave(k);
    EXPECT_EQ(k.TimerRitardoTraspON->Mode(), c.onMode);
    EXPECT_EQ(k.TimerRitardoTraspOFF->Mode(), c.offMode);
  }
}

TEST_F(Fading, ReenteringWithinTheExitDelayRunsNoFade) {
  Finestra1& k = keyboard();
  k.settings.TrasparenzaGraduale = true;
  k.settings.LivelloTrasparenza = 100;
  k.Show();
  leave(k);
  enter(k);
  EXPECT_EQ(k.TimerRitardoTraspOFF->Mode(), 0);
  // The enter delay then starts the fade to opaque and stops nothing else.
  k.TimerRitardoTraspON->fire();
  EXPECT_EQ(k.TimerTraspON->Mode(), 2);
  EXPECT_EQ(k.TimerTraspOFF->Mode(), 0);
  EXPECT_TRUE(applied().empty());
}

TEST_F(Fading, EachDelayStopsTheOppositeFade) {
  Finestra1& k = keyboard();
  k.TimerTraspON->setMode(2);
  k.TimerRitardoTraspOFF->setMode(1);
  k.TimerRitardoTraspOFF->fire();
  EXPECT_EQ(k.TimerTraspON->Mode(), 0);
  EXPECT_EQ(k.TimerTraspOFF->Mode(), 2);
  k.TimerRitardoTraspON->setMode(1);
  k.TimerRitardoTraspON->fire();
  EXPECT_EQ(k.TimerTraspOFF->Mode(), 0);
  EXPECT_EQ(k.TimerTraspON->Mode(), 2);
}

TEST_F(Fading, PointerEventsDriveTheSelfHidingAndLongPressTimers) {
  Finestra1& k = keyboard();
  k.settings.EffettoScomparsa = true;
  k.settings.MenuContestualiAttivi = true;
  // Leaving a hidden keyboard does not arm the self-hiding timer.
  k.Hide();
  leave(k);
  EXPECT_EQ(k.TimerChiusuraKeyboard->Mode(), 0);
  EXPECT_EQ(k.TimerMenu1->Mode(), 2);

  k.Show();
  leave(k);
  EXPECT_EQ(k.TimerChiusuraKeyboard->Mode(), 1);
  enter(k);
  EXPECT_EQ(k.TimerChiusuraKeyboard->Mode(), 0);
  EXPECT_EQ(k.TimerMenu1->Mode(), 0);
}

}  // namespace
