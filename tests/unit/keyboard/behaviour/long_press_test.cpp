// The long-press aid: the watch that sees the button go down, the hold counted in ticks
// with the pointer inside the tolerance box, and the secondary click it posts.
#include <vector>

#include "BehaviourFixture.h"
#include "keyboard/behaviour/LongPress.h"

namespace {

using Poster = platform::FakeKeyPoster;

class LongPress : public BehaviourFixture {
 public:
  void SetUp() override {
    BehaviourFixture::SetUp();
    Finestra1& k = keyboard();
    k.settings.MenuContestualiAttivi = true;
    k.settings.TempoMenuContestuali = 5;
    k.settings.TolleranzaMenu = 4;
    k.TimerMenu1->setMode(2);
  }
  void TearDown() override {
    fake().system().setPointerButtonDown(false);
    fake().system().setFrontProcessName(QString());
    BehaviourFixture::TearDown();
  }
  // The secondary clicks posted so far: where the button went down.
  static std::vector<QPoint> secondaryClicks() {
    std::vector<QPoint> at;
    bool down = false;
    for (const Poster::Call& call : fake().keys().calls()) {
      if (call.kind != Poster::Kind::Mouse) continue;
      if (call.button2Down && !down) at.push_back(call.point);
      down = call.button2Down;
    }
    return at;
  }
  // One tick of whichever of the two timers is running.
  static void tick() {
    Finestra1& k = keyboard();
    if (k.TimerMenu2->Mode() != 0)
      k.TimerMenu2->fire();
    else if (k.TimerMenu1->Mode() != 0)
      k.TimerMenu1->fire();
  }
  static void press(QPoint at) {
    fake().system().setPointerPosition(at);
    fake().system().setPointerButtonDown(true);
  }
};

TEST_F(LongPress, HoldInsideTheToleranceClicksAfterTheHoldTime) {
  struct Case {
    const char* name;
    QPoint moveTo;  // where the pointer is during the hold (anchor 100, 100)
    bool clicks;
  } const cases[] = {
      {"still", {100, 100}, true},
      {"right by the tolerance", {104, 100}, true},
      {"up-left by the tolerance", {96, 96}, true},
      {"one pixel beyond, right", {105, 100}, false},
      {"one pixel beyond, down", {100, 105}, false},
      {"one pixel beyond, left", {95, 100}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    press({100, 100});
    tick();  // the watch sees the press and anchors
    fake().system().setPointerPosition(c.moveTo);
    for (int i = 0; i < 4; ++i) tick();
    EXPECT_TRUE(secondaryClicks().empty());
    tick();  // the fifth tick of the hold
    if (c.clicks) {
      ASSERT_EQ(secondaryClicks(), std::vector<QPoint>{c.moveTo});
      // Button 2 went down and up again at the pointer; button 1 is reported up.
      const auto& calls = fake().keys().calls();
      EXPECT_FALSE(calls.back().button2Down);
      EXPECT_FALSE(calls.back().button1Down);
      EXPECT_TRUE(calls.back().movePointer);
      EXPECT_FALSE(fake().keys().pointerButton2Down());
    } else {
      EXPECT_TRUE(secondaryClicks().empty());
      // No click until the button is released, however long it is held.
      fake().system().setPointerPosition({100, 100});
      for (int i = 0; i < 20; ++i) tick();
      EXPECT_TRUE(secondaryClicks().empty());
    }
  }
}

TEST_F(LongPress, ReleaseBeforeTheHoldTimeStartsTheCountAfresh) {
  press({50, 50});
  tick();
  for (int i = 0; i < 4; ++i) tick();
  fake().system().setPointerButtonDown(false);
  tick();  // sees the release
  EXPECT_EQ(keyboard().longPress().contatore(), 0);
  EXPECT_EQ(keyboard().TimerMenu1->Mode(), 2);
  press({50, 50});
  tick();
  for (int i = 0; i < 4; ++i) tick();
  EXPECT_TRUE(secondaryClicks().empty());
  tick();
  EXPECT_EQ(secondaryClicks().size(), 1u);
}

TEST_F(LongPress, StillHeldButtonClicksAgainOneHoldLater) {
  press({30, 40});
  for (int i = 0; i < 6; ++i) tick();
  EXPECT_EQ(secondaryClicks().size(), 1u);
  for (int i = 0; i < 6; ++i) tick();
  EXPECT_EQ(secondaryClicks().size(), 2u);
}

TEST_F(LongPress, HoldTimeOfZeroNeverClicks) {
  keyboard().settings.TempoMenuContestuali = 0;
  press({30, 40});
  for (int i = 0; i < 30; ++i) tick();
  EXPECT_TRUE(secondaryClicks().empty());
}

TEST_F(LongPress, FileManagerOnlyTimesPressesOverTheFileManager) {
  struct Case {
    const char* name;
    const char* front;
    bool clicks;
  } const cases[] = {
      {"file manager", "nautilus", true},
      {"letter case ignored", "Nautilus", true},
      {"another program", "gedit", false},
      {"unknown", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    keyboard().settings.MenuContestualiSoloFinder = true;
    fake().system().setFrontProcessName(QString::fromLatin1(c.front));
    press({10, 10});
    for (int i = 0; i < 6; ++i) tick();
    EXPECT_EQ(secondaryClicks().size(), c.clicks ? 1u : 0u);
    // Ignored presses keep the watch running.
    if (!c.clicks) {
      EXPECT_EQ(keyboard().TimerMenu1->Mode(), 2);
    }
  }
}

}  // namespace
