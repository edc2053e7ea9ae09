// The latch set on its own: the bit sums each window's captions read, the order of the
// presses around a key, and what it tells its window to draw and re-caption.
#include <gtest/gtest.h>

#include <QStringList>

#include "keyboard/input/LatchSet.h"
#include "platform/fake/FakePlatform.h"
#include "support/PostedKeys.h"

namespace {

using Modifier = platform::LatchModifier;

platform::FakePlatform& fake() { return platform::FakePlatform::current(); }

// Gives one token per call in posting order, so comparing the lists checks the order of the
// presses and releases as well as their content.
QStringList posted() {
  QStringList tokens;
  for (const auto& call : fake().keys().calls()) tokens << testsupport::postedToken(call);
  return tokens;
}

// A latch set whose window records what it is told.
struct Recorder {
  // Must stay declared before the latch set, whose callbacks write to it: members are built in
  // order of declaration and destroyed in reverse. The callbacks also hold this object's address,
  // so a Recorder must not be copied or moved.
  QStringList told;
  LatchSet set;
  explicit Recorder(const LatchSet::Options& options)
      : set(options, {[this](Modifier m, bool pressed) {
                        // The token is the modifier's number and its new state: "0+" is Shift
                        // pressed, "3-" Command released, "4+" Caps Lock pressed.
                        told << QStringLiteral("%1%2").arg(int(m)).arg(pressed ? '+' : '-');
                      },
                      [this] { told << QStringLiteral("recaption"); }}) {}
};

class LatchSetTest : public ::testing::Test {
 protected:
  // The fake outlives each test, so held keys, Caps Lock and the layout name, which one test below
  // changes, are put back here. The clear comes last so that it also drops anything these resets
  // recorded.
  void SetUp() override {
    fake().keys().releaseAll();
    fake().keys().setSystemCapsLock(false);
    fake().layout().setLayoutName(QStringLiteral("English (US)"));
    fake().clear();
  }
  void TearDown() override { fake().keys().setSystemCapsLock(false); }

  static constexpr LatchSet::Options kKeyboard{LatchSet::kLookupBits, LatchSet::PressOrder::Nested,
                                               true};
  static constexpr LatchSet::Options kDashboard{LatchSet::kEventRecordOffsets,
                                                LatchSet::PressOrder::AsTheReleases, false};
};

// The dashboard's values are the keyboard's times 256, as with Shift at 2 and 512, except that
// Command counts 1 for the keyboard and 0 for the dashboard. All five give 2 + 4 + 8 + 16 + 1 = 31
// on the keyboard. The keyboard's sum serves directly as the lookup state, while the dashboard's
// has to be turned back into the platform's flags.
TEST_F(LatchSetTest, TheBitSumsAreTheWindowsOwn) {
  struct Case {
    const char* name;
    std::vector<Modifier> clicked;
    int keyboardBits, dashboardBits, dashboardLookup;
  };
  const Case cases[] = {
      {"none", {}, 0, 0, 0},
      {"Shift", {Modifier::Shift}, 2, 512, platform::Shift},
      {"Caps Lock", {Modifier::Lock}, 4, 1024, platform::CapsLock},
      {"left Option", {Modifier::Option}, 8, 2048, platform::Option},
      {"right Option", {Modifier::RightOption}, 64, 16384, platform::RightOption},
      {"both Option keys",
       {Modifier::RightOption, Modifier::Option},
       72,
       2048 + 16384,
       platform::Option | platform::RightOption},
      {"Control", {Modifier::Control}, 16, 4096, platform::Control},
      {"Command", {Modifier::Command}, 1, 0, 0},
      {"all five",
       {Modifier::Shift, Modifier::Lock, Modifier::Option, Modifier::Control, Modifier::Command},
       31,
       512 + 1024 + 2048 + 4096,
       platform::Shift | platform::CapsLock | platform::Option | platform::Control},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder keyboard(kKeyboard), dashboard(kDashboard);
    for (const Modifier m : c.clicked) {
      keyboard.set.click(m, false);
      dashboard.set.click(m, false);
    }
    EXPECT_EQ(keyboard.set.bits(), c.keyboardBits);
    EXPECT_EQ(keyboard.set.lookupState(), c.keyboardBits);
    EXPECT_EQ(dashboard.set.bits(), c.dashboardBits);
    EXPECT_EQ(dashboard.set.lookupState(), c.dashboardLookup);
    // A second click unlatches, so clicking the same modifiers again must bring both sums back to
    // 0.
    for (const Modifier m : c.clicked) {
      keyboard.set.click(m, false);
      dashboard.set.click(m, false);
    }
    EXPECT_EQ(keyboard.set.bits(), 0);
    EXPECT_EQ(dashboard.set.bits(), 0);
  }
}

// Only the presses differ between the two orders; the releases are the same, Shift first and
// Command last.
TEST_F(LatchSetTest, ThePressesNestOrFollowTheReleases) {
  struct Case {
    LatchSet::Options options;
    QStringList expected;
  };
  const Case cases[] = {
      {kKeyboard,
       {"command+", "control+", "right-option+", "shift+", "key 97/0", "shift-", "right-option-",
        "control-", "command-"}},
      {kDashboard,
       {"shift+", "right-option+", "control+", "command+", "key 97/0", "shift-", "right-option-",
        "control-", "command-"}},
  };
  for (const Case& c : cases) {
    Recorder r(c.options);
    // The clicks come in an order that matches neither expected list, so the order of the presses
    // must come from the options and not from the clicking.
    for (const Modifier m : {Modifier::Command, Modifier::Shift, Modifier::Control})
      r.set.click(m, false);
    r.set.click(Modifier::RightOption, false);
    fake().clear();
    // The character is posted as given: 'a' stays 97 although Shift is latched, so choosing the
    // shifted character is left to the caller.
    r.set.postKey('a', 0);
    EXPECT_EQ(posted(), c.expected);
    // Posting leaves the latches as they are.
    EXPECT_TRUE(r.set.isLatched(Modifier::Shift) && r.set.isLatched(Modifier::RightOption));
  }
}

TEST_F(LatchSetTest, ATypedKeyReleasesInOrderAndRecaptionsAfterEachButCommand) {
  Recorder r(kKeyboard);
  for (const Modifier m : {Modifier::Command, Modifier::Shift, Modifier::Lock})
    r.set.click(m, /*recaption=*/true);
  EXPECT_EQ(r.told, (QStringList{"3+", "recaption", "0+", "recaption", "4+", "recaption"}));
  r.told.clear();
  r.set.releaseAfterTypedKey();
  // Shift goes before Command although Command was clicked first, so the release order is fixed.
  // Command's release asks for no new captions, though its click did when told to.
  EXPECT_EQ(r.told, (QStringList{"0-", "recaption", "3-"}));
  EXPECT_TRUE(r.set.isLatched(Modifier::Lock));
  EXPECT_EQ(r.set.bits(), platform::CapsLock);
}

TEST_F(LatchSetTest, OnlyTheKeyboardKeepsOptionForHexDigits) {
  fake().layout().setLayoutName(QStringLiteral("Unicode Hex Input"));
  for (const bool keeps : {true, false}) {
    Recorder r(keeps ? kKeyboard : kDashboard);
    r.set.click(Modifier::Option, false);
    r.set.releaseAfterTypedKey();
    // For the keyboard the latch survives the typed key and only releaseModifiers below ends it;
    // for the dashboard it is already gone here.
    EXPECT_EQ(r.set.isLatched(Modifier::Option), keeps);
    // Escape and the space bar release it all the same.
    r.set.releaseModifiers();
    EXPECT_FALSE(r.set.isLatched(Modifier::Option));
  }
}

// Caps Lock can be latched by a click, which locks it in the system, or by syncCapsLock taking
// over a lock that was already there. Releasing all clears the latch in both cases, but posts "up
// 0/57" only for the click; the lock found in the system stays on.
TEST_F(LatchSetTest, ReleasingAllUnlocksOnlyACapsLockLockedHere) {
  for (const bool lockedHere : {true, false}) {
    SCOPED_TRACE(lockedHere);
    Recorder r(kDashboard);
    if (lockedHere) {
      r.set.click(Modifier::Lock, false);
    } else {
      fake().keys().setSystemCapsLock(true);
      r.set.syncCapsLock(false);
    }
    r.set.click(Modifier::Shift, false);
    ASSERT_TRUE(r.set.isLatched(Modifier::Lock));
    fake().clear();
    r.told.clear();
    r.set.releaseAll();
    EXPECT_EQ(posted(), lockedHere ? QStringList{"up 0/57"} : QStringList{});
    EXPECT_EQ(fake().keys().capsLocked(), !lockedHere);
    EXPECT_EQ(r.set.bits(), 0);
    // Every modifier is told released, not just the two that were latched, and no recaption is
    // asked for. A window can thus redraw all its modifier keys from this one call, but must
    // refresh its captions itself.
    EXPECT_EQ(r.told, (QStringList{"4-", "0-", "1-", "5-", "2-", "3-"}));
    fake().keys().setSystemCapsLock(false);
  }
}

}  // namespace
