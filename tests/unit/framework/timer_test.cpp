/*
 * Drives a Timer by calling fire() by hand, so no test waits for a real tick, and reads the result
 * from the fixture's action, which counts its runs. The mode tests cover off, once and repeating.
 * The later ones hold a ModalGuard, which counts as active for as long as the object lives, and
 * check that runWindowModal() does the same while its dialog runs.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

#include "framework/Modal.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "qt_main.h"

namespace {

struct TimerFixture : ::testing::Test {
  void SetUp() override {
    testApp();
    timer.setPeriod(50);
    timer.Action = [this] {
      ++fired;
      modeSeenInAction = timer.Mode();
    };
  }
  Timer timer;
  int fired = 0;
  // Starts at a value that is no mode used here, so an action that never ran cannot pass for one
  // that saw mode 0.
  int modeSeenInAction = -1;
};

TEST_F(TimerFixture, ModesDecideWhetherAndHowOftenItFires) {
  struct Case {
    int mode;
    int firesAfterThreeTicks;
    int modeAfter;
    bool countingAfter;
  };
  const Case cases[] = {
      {0, 0, 0, false},  // off: a tick does nothing
      {1, 1, 0, false},  // once: fires one time, then is off
      {2, 3, 2, true},   // repeating: every tick, keeps counting
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    fired = 0;
    timer.setMode(c.mode);
    EXPECT_EQ(timer.isCounting(), c.mode != 0);
    for (int i = 0; i < 3; ++i) timer.fire();
    EXPECT_EQ(fired, c.firesAfterThreeTicks);
    EXPECT_EQ(timer.Mode(), c.modeAfter);
    EXPECT_EQ(timer.isCounting(), c.countingAfter);
  }
}

TEST_F(TimerFixture, OnceTimerIsOffAlreadyWhenItsActionRuns) {
  timer.setMode(1);
  timer.fire();
  EXPECT_EQ(modeSeenInAction, 0);
}

TEST_F(TimerFixture, OnceTimerRearmedFromItsActionFiresAgain) {
  // The mode drops to 0 before the action runs, so the setMode(1) inside it lasts; a reset after
  // the action would wipe it out.
  timer.Action = [this] {
    if (++fired == 1) timer.setMode(1);
  };
  timer.setMode(1);
  timer.fire();
  EXPECT_EQ(timer.Mode(), 1);
  EXPECT_TRUE(timer.isCounting());
  timer.fire();
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(timer.Mode(), 0);
}

TEST_F(TimerFixture, DisablingStopsWithoutLosingModeAndEnablingRestarts) {
  timer.setMode(2);
  timer.setEnabled(false);
  EXPECT_FALSE(timer.isCounting());
  EXPECT_EQ(timer.Mode(), 2);
  // A tick that is delivered anyway is ignored while the timer is disabled.
  timer.fire();
  EXPECT_EQ(fired, 0);
  timer.setEnabled(true);
  EXPECT_TRUE(timer.isCounting());
  timer.fire();
  EXPECT_EQ(fired, 1);

  // Enabling a timer that is off starts nothing.
  timer.setMode(0);
  timer.setEnabled(false);
  timer.setEnabled(true);
  EXPECT_FALSE(timer.isCounting());
}

TEST_F(TimerFixture, PeriodIsKeptAsGivenButNeverCountsBelowTenMilliseconds) {
  for (int period : {0, -5}) {
    timer.setPeriod(period);
    timer.setMode(2);
    EXPECT_EQ(timer.Period(), period);
    EXPECT_EQ(timer.countedPeriod(), 10);
  }
}

TEST_F(TimerFixture, GuardedTimerSkipsTicksWhileAModalWaitRunsAndFiresAfter) {
  timer.setModalGuarded(true);
  timer.setMode(1);
  {
    ModalGuard guard;
    EXPECT_TRUE(ModalGuard::active());
    // A skipped tick does not use up the one firing: the mode stays 1, and the next tick after the
    // block fires.
    timer.fire();
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(timer.Mode(), 1);  // still pending
    EXPECT_TRUE(timer.isCounting());
  }
  EXPECT_FALSE(ModalGuard::active());
  timer.fire();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(timer.Mode(), 0);
}

TEST_F(TimerFixture, UnguardedTimerRunsDuringAModalWait) {
  timer.setMode(2);
  ModalGuard guard;
  timer.fire();
  EXPECT_EQ(fired, 1);
}

TEST(ModalWait, DialogRunsUnderTheGuardAndNeverBlocksAKeyboardWindow) {
  testApp();
  QWidget plain;
  Window keyboard;
  // A window-modal dialog blocks input to its parent, so over a no-focus window the dialog must be
  // non-modal.
  keyboard.setNoFocusWindow(true);
  struct Case {
    const char* what;
    QWidget* parent;
    int result;
    Qt::WindowModality modality;
  };
  const Case cases[] = {
      {"over a plain window, accepted", &plain, QDialog::Accepted, Qt::WindowModal},
      {"over a plain window, rejected", &plain, QDialog::Rejected, Qt::WindowModal},
      {"over the keyboard", &keyboard, QDialog::Accepted, Qt::NonModal},
      {"on its own", nullptr, QDialog::Accepted, Qt::NonModal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDialog dialog(c.parent);
    bool guardedInside = false;
    // Starts at a modality that no case expects, so the check fails if the callback never runs.
    Qt::WindowModality modality = Qt::ApplicationModal;
    // Queued before runWindowModal() blocks, so it runs inside the dialog's event loop, where it
    // looks at the guard and the modality and then ends the dialog.
    QTimer::singleShot(0, &dialog, [&] {
      guardedInside = ModalGuard::active();
      modality = dialog.windowModality();
      dialog.done(c.result);
    });
    EXPECT_EQ(runWindowModal(dialog), c.result);
    EXPECT_TRUE(guardedInside);
    EXPECT_EQ(modality, c.modality);
    EXPECT_FALSE(ModalGuard::active());
  }
}

}  // namespace
