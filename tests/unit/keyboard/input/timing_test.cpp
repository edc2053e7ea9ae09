// Hover-to-click (dwell), hold-to-repeat and the hover highlight, driven by firing the
// timers as their periods would elapse.
#include <QTest>

#include <functional>

#include "InputFixture.h"

namespace input_test {
namespace {

// An action on the keyboard window, kept as data so that a table row can list a sequence of them.
// The window is passed in when the step runs, so the rows can be built before the loop calls
// SetUp().
struct Step {
  const char* what;
  std::function<void(Finestra1&)> run;
};

// Calls the key's enter handler directly and moves no pointer. The index is captured by value
// because the step outlives this call, and the key is looked up only when the step runs.
Step enter(int i) {
  return {"enter", [i](Finestra1& w) { w.Tasto(i)->MouseEnter(); }};
}
Step exitKey(int i) {
  return {"exit", [i](Finestra1& w) { w.Tasto(i)->MouseExit(); }};
}
Step click(int i) {
  return {"click", [i](Finestra1& w) { w.Tasto(i)->click(); }};
}
// Press and release are separate steps, so that timers can elapse while the button is down.
Step pressKey(int i) {
  return {"press", [i](Finestra1& w) { QTest::mousePress(w.Tasto(i), Qt::LeftButton); }};
}
Step releaseKey(int i) {
  return {"release", [i](Finestra1& w) { QTest::mouseRelease(w.Tasto(i), Qt::LeftButton); }};
}
// Takes a pointer to member, not a key, because no window is at hand while the table is built;
// w.*key finds the key at run time.
Step pressSpecial(bottone* Finestra1::*key) {
  return {"press", [key](Finestra1& w) { QTest::mousePress(w.*key, Qt::LeftButton); }};
}
Step releaseSpecial(bottone* Finestra1::*key) {
  return {"release", [key](Finestra1& w) { QTest::mouseRelease(w.*key, Qt::LeftButton); }};
}
Step enterSpecial(bottone* Finestra1::*key) {
  return {"enter", [key](Finestra1& w) { (w.*key)->MouseEnter(); }};
}
Step exitSpecial(bottone* Finestra1::*key) {
  return {"exit", [key](Finestra1& w) { (w.*key)->MouseExit(); }};
}
// The period of the timer elapses (nothing happens when it is not counting).
Step elapse(Timer* Finestra1::*timer) {
  return {"elapse", [timer](Finestra1& w) { (w.*timer)->fire(); }};
}

// One row: the two settings, the steps run in order under them, and the text expected once all
// have run.
struct Case {
  const char* name;
  bool autoClick;
  bool multiClick;
  std::vector<Step> steps;
  QString typed;  // what the focused application receives
};

// Each row counts keystrokes through the typed text. An elapse after the key was left or released,
// or a second one after a single dwell, shows that the timer has stopped, since it must add
// nothing.
TEST_F(InputTest, DwellAndHoldTypeWhatTheUserExpects) {
  using F = Finestra1;
  // Array indexes of the keys that type "a" and "s" with no modifier latched.
  constexpr int A = 26, S = 27;
  // In the held press row the delay itself types nothing, each of the two repeat periods types an
  // "a", and the release adds none, giving "aa". In the last row one "a" comes from the dwell and
  // one from the repeat, as both timers run independently.
  const Case cases[] = {
      {"dwell types once",
       true,
       false,
       {enter(A), elapse(&F::TimerAutoClick), elapse(&F::TimerAutoClick)},
       "a"},
      {"passing over a key types nothing",
       true,
       false,
       {enter(A), exitKey(A), enter(S), exitKey(S), elapse(&F::TimerAutoClick)},
       ""},
      {"the key come to rest on is typed",
       true,
       false,
       {enter(A), exitKey(A), enter(S), elapse(&F::TimerAutoClick)},
       "s"},
      {"leaving and entering again types again",
       true,
       false,
       {enter(A), elapse(&F::TimerAutoClick), exitKey(A), enter(A), elapse(&F::TimerAutoClick)},
       "aa"},
      {"a click during the wait types twice",
       true,
       false,
       {enter(A), click(A), elapse(&F::TimerAutoClick)},
       "aa"},
      {"dwell repeats with key repeat on",
       true,
       true,
       {enter(A), elapse(&F::TimerAutoClick), elapse(&F::TimerAutoClick), exitKey(A),
        elapse(&F::TimerAutoClick)},
       "aa"},
      {"no dwell with hover-to-click off",
       false,
       false,
       {enter(A), elapse(&F::TimerAutoClick)},
       ""},
      {"a short press types at the release", false, true, {pressKey(A), releaseKey(A)}, "a"},
      {"a held press repeats after the delay",
       false,
       true,
       {pressKey(A), elapse(&F::TimerRitardoInizioMultiClick), elapse(&F::TimerMultiClick),
        elapse(&F::TimerMultiClick), releaseKey(A), elapse(&F::TimerMultiClick)},
       "aa"},
      {"release between the delay and the first repeat types nothing",
       false,
       true,
       {pressKey(A), elapse(&F::TimerRitardoInizioMultiClick), releaseKey(A),
        elapse(&F::TimerMultiClick)},
       ""},
      {"without key repeat a press types once, by the click",
       false,
       false,
       {pressKey(A), elapse(&F::TimerRitardoInizioMultiClick), releaseKey(A)},
       "a"},
      {"dwell and hold side by side",
       true,
       true,
       {enter(A), pressKey(A), elapse(&F::TimerRitardoInizioMultiClick), elapse(&F::TimerAutoClick),
        elapse(&F::TimerMultiClick), releaseKey(A), exitKey(A), elapse(&F::TimerAutoClick)},
       "aa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row starts from the fixture's set-up, and the settings are written after it so that
    // they apply to the window the steps use.
    SetUp();
    w().settings.AutoClick = c.autoClick;
    w().settings.MultiClick = c.multiClick;
    for (const Step& s : c.steps) s.run(w());
    EXPECT_EQ(fake().keys().typedText(), c.typed);
  }
}

// A dwell or a repeat posts a special key with character 0, while a click posts its character too:
// Tab gives "key 0/48" by dwell and "key 9/48" by click.
TEST_F(InputTest, SpecialKeysDwellAndRepeatWithNoCharacter) {
  using F = Finestra1;
  // Compares the posted character and key code pairs, since with character 0 only the code tells
  // the keys apart.
  struct SpecialCase {
    const char* name;
    bool autoClick;
    bool multiClick;
    std::vector<Step> steps;
    QStringList posted;
  };
  // Moving from Return to Enter posts only code 76, the key last entered, because the special keys
  // share one dwell timer. Held Delete posts once for each of its two repeat periods and nothing
  // at the release; Clear posts nothing while held and once at the release.
  const SpecialCase cases[] = {
      {"dwell on Tab",
       true,
       false,
       {enterSpecial(&F::TastoTab), elapse(&F::TimerAutoClickTastiSpeciali),
        elapse(&F::TimerAutoClickTastiSpeciali)},
       {"key 0/48"}},
      {"moving from Return to Enter",
       true,
       false,
       {enterSpecial(&F::TastoRet), exitSpecial(&F::TastoRet), enterSpecial(&F::TastoEnt),
        elapse(&F::TimerAutoClickTastiSpeciali)},
       {"key 0/76"}},
      {"repeating dwell on Left",
       true,
       true,
       {enterSpecial(&F::TastoSINISTRA), elapse(&F::TimerAutoClickTastiSpeciali),
        elapse(&F::TimerAutoClickTastiSpeciali), exitSpecial(&F::TastoSINISTRA),
        elapse(&F::TimerAutoClickTastiSpeciali)},
       {"key 0/123", "key 0/123"}},
      {"short press on Delete",
       false,
       true,
       {pressSpecial(&F::TastoDel), releaseSpecial(&F::TastoDel)},
       {"key 0/51"}},
      {"held Delete repeats",
       false,
       true,
       {pressSpecial(&F::TastoDel), elapse(&F::TimerRitardoInizioMultiClick),
        elapse(&F::TimerMultiClick), elapse(&F::TimerMultiClick), releaseSpecial(&F::TastoDel)},
       {"key 0/51", "key 0/51"}},
      {"Clear never repeats",
       false,
       true,
       {pressSpecial(&F::TastoEspandiNumerico), elapse(&F::TimerRitardoInizioMultiClick),
        elapse(&F::TimerMultiClick), releaseSpecial(&F::TastoEspandiNumerico)},
       {"key 0/71"}},
      {"Tab is clicked, not repeated",
       false,
       true,
       {pressSpecial(&F::TastoTab), elapse(&F::TimerRitardoInizioMultiClick),
        releaseSpecial(&F::TastoTab)},
       {"key 9/48"}},
  };
  for (const SpecialCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    w().settings.AutoClick = c.autoClick;
    w().settings.MultiClick = c.multiClick;
    for (const Step& s : c.steps) s.run(w());
    EXPECT_EQ(posted(), c.posted);
  }
}

// The first repeat types "A" and releases the Shift latch as any typed letter does, so the second
// repeat of the same press types "a".
TEST_F(InputTest, HeldKeyRepeatsAfterAShiftedFirstKeystroke) {
  w().settings.MultiClick = true;
  w().TastoShift1->click();
  pressKey(26).run(w());
  elapse(&Finestra1::TimerRitardoInizioMultiClick).run(w());
  elapse(&Finestra1::TimerMultiClick).run(w());
  elapse(&Finestra1::TimerMultiClick).run(w());
  releaseKey(26).run(w());
  EXPECT_EQ(fake().keys().typedText(), "Aa");
}

TEST_F(InputTest, ModifierDwellTogglesTheLatch) {
  w().settings.AutoClick = true;
  w().TastoContr1->MouseEnter();
  w().TimerAutoClickTastiModificatori->fire();
  // With key repeat off this second period must do nothing; another toggle would unlatch Control
  // and fail the checks below.
  w().TimerAutoClickTastiModificatori->fire();
  EXPECT_TRUE(w().input().latches().isLatched(Modifier::Control));
  EXPECT_TRUE(w().TastoContr2->Value());

  // With key repeat on, each delay toggles it again.
  w().settings.MultiClick = true;
  // The single dwell has ended, so the pointer must leave and enter again to start a new one under
  // the changed setting.
  w().TastoContr1->MouseExit();
  w().TastoContr1->MouseEnter();
  QList<bool> latched;
  for (int i = 0; i < 3; ++i) {
    w().TimerAutoClickTastiModificatori->fire();
    latched << w().input().latches().isLatched(Modifier::Control);
  }
  // Control was still latched from the first half, so the first of the three toggles releases it.
  EXPECT_EQ(latched, (QList<bool>{false, true, false}));
  // A latch is the keyboard's state: nothing went to the system for it.
  EXPECT_EQ(posted(), QStringList{});
}

// The highlight and the latch are both drawn through Value(), so these steps check which of them
// wins when the pointer enters, leaves or clicks.
TEST_F(InputTest, HoverHighlightShowsTheKeyUnderThePointer) {
  w().settings.EvidenziaTasto = true;
  bottone* key = w().Tasto(26);
  key->MouseEnter();
  EXPECT_TRUE(key->Value());
  key->MouseExit();
  EXPECT_FALSE(key->Value());

  // A latched modifier stays drawn pressed when the pointer leaves it.
  w().TastoShift1->MouseEnter();
  w().TastoShift1->click();
  w().TastoShift1->MouseExit();
  EXPECT_TRUE(w().TastoShift1->Value());
  // The pointer never entered this key, so its pressed look can come only from the latch.
  EXPECT_TRUE(w().TastoShift2->Value());
  // Clicking it again releases it although the pointer is on it.
  w().TastoShift1->MouseEnter();
  w().TastoShift1->click();
  EXPECT_FALSE(w().TastoShift1->Value());

  // In repeat mode a press shows the key pressed, the release shows it released.
  w().settings.EvidenziaTasto = false;
  // With the highlight off, the pressed look below comes from the press alone.
  w().settings.MultiClick = true;
  QTest::mousePress(w().TastoDel, Qt::LeftButton);
  EXPECT_TRUE(w().TastoDel->Value());
  QTest::mouseRelease(w().TastoDel, Qt::LeftButton);
  EXPECT_FALSE(w().TastoDel->Value());
}

}  // namespace
}  // namespace input_test
