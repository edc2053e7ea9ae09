// The character keys' captions follow the system layout and the latched modifiers.
#include "InputFixture.h"
#include "keyboard/layout/KeyLayout.h"

namespace input_test {
namespace {

// One layout the system reports, and what the Q key (index 14) then shows.
struct LayoutStep {
  const char* name;
  QString layoutName;
  std::map<std::pair<int, int>, QString> entries;
  const char* captionOf14;
};

// Reports each step's layout, runs `recaption` (the poll's tick, or nothing when the
// report alone must do it) and checks the Q key and the layout name the keyboard keeps.
template <typename Recaption>
void expectRecaptions(const Finestra1& window, std::initializer_list<LayoutStep> steps,
                      Recaption recaption) {
  for (const LayoutStep& s : steps) {
    SCOPED_TRACE(s.name);
    FakePlatform::current().layout().setLayout(s.layoutName, s.entries);
    recaption();
    EXPECT_EQ(window.Tasto(14)->Caption(), s.captionOf14);
    EXPECT_EQ(window.input().LinguaTastiera(), s.layoutName);
  }
}

TEST_F(InputTest, CaptionsShowTheLayoutsTextWithTheDisplayMarkOnTheNumberRow) {
  struct Case {
    int index;
    const char* plain;
    const char* shifted;
  };
  const Case cases[] = {
      {1, "&`", "&~"}, {2, "&1", "&!"}, {9, "&8", "&*"}, {10, "9", "("},
      {14, "q", "Q"},  {26, "a", "A"},  {48, "/", "?"},  {90, "\\", "|"},
  };
  for (const Case& c : cases) EXPECT_EQ(w().Tasto(c.index)->Caption(), c.plain) << c.index;
  w().TastoShift1->click();
  for (const Case& c : cases) EXPECT_EQ(w().Tasto(c.index)->Caption(), c.shifted) << c.index;
  // Keys that do not follow the layout keep their design captions.
  EXPECT_EQ(w().Tasto(69)->Caption(), "f1");
  EXPECT_EQ(w().Tasto(0)->Caption(), "0");
}

TEST_F(InputTest, AnAmpersandKeyShowsAndTypesTheAmpersand) {
  struct Case {
    int index;
    int virtualKey;
  };
  // A number-row key (display-marked) and one of the letter rows.
  const Case cases[] = {{2, 18}, {14, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    SetUp();
    fake().layout().setText(c.virtualKey, 0, QStringLiteral("&"));
    w().input().LayoutTastiera();
    EXPECT_EQ(w().Tasto(c.index)->Caption(), "&&");
    EXPECT_EQ(BevelButton::displayedText(w().Tasto(c.index)->Caption()), "&");
    fake().clear();
    w().Tasto(c.index)->click();
    EXPECT_EQ(posted(), QStringList{QStringLiteral("key 38/%1").arg(c.virtualKey)});
  }
}

TEST_F(InputTest, AKeyWithoutTextGetsAnEmptyCaptionAndStillPostsItsKey) {
  fake().layout().setText(18, 0, QString());  // number-row key
  fake().layout().setText(0, 0, QString());   // letter key
  w().input().LayoutTastiera();
  EXPECT_EQ(w().Tasto(2)->Caption(), "&");
  EXPECT_EQ(BevelButton::displayedText(w().Tasto(2)->Caption()), "");
  EXPECT_EQ(w().Tasto(26)->Caption(), "");
  fake().clear();
  w().Tasto(26)->click();
  EXPECT_EQ(posted(), QStringList{"key 0/0"});
}

// Where the layout has a character key more than the keys of the array, the keypad's
// Clear key serves it: it shows the key's character at the size of the other keys'
// captions and follows Shift as they do. Elsewhere it shows its word, smaller.
TEST_F(InputTest, TheClearKeyShowsTheCharacterKeyItServesAtTheKeysSize) {
  w().keyLayout().RidimensionaTastiera();
  const bottone* clear = w().TastoEspandiNumerico;
  const int keySize = w().Tasto(50)->TextSize();  // the keypad's "=" beside it
  EXPECT_EQ(clear->Caption(), "Clear");
  EXPECT_LT(clear->TextSize(), keySize);

  fake().layout().setLayout(
      QStringLiteral("German"),
      {{{71, 0}, QStringLiteral("^")}, {{71, platform::Shift}, QStringLiteral("\u00b0")}});
  EXPECT_EQ(clear->Caption(), "^");
  EXPECT_EQ(clear->TextSize(), keySize);
  w().TastoShift1->click();
  EXPECT_EQ(clear->Caption(), "\u00b0");
  w().TastoShift1->click();
  EXPECT_EQ(clear->Caption(), "^");
  // Laid out again, it keeps the keys' size.
  w().keyLayout().RidimensionaTastiera();
  EXPECT_EQ(clear->TextSize(), w().Tasto(50)->TextSize());

  fake().layout().setLayout(QStringLiteral("English (US)"), {});
  EXPECT_EQ(clear->Caption(), "Clear");
  EXPECT_LT(clear->TextSize(), keySize);
}

TEST_F(InputTest, TheLayoutPollRecaptionsWhenTheLayoutNameChanges) {
  // A fresh window shows its design captions until the first tick of the poll.
  SingleInstance<Finestra1>::destroy();
  Finestra1& window = SingleInstance<Finestra1>::get();
  EXPECT_EQ(window.Tasto(14)->Caption(), "q");
  EXPECT_EQ(window.Tasto(2)->Caption(), "&&");
  EXPECT_EQ(window.TimerLayout->Mode(), 2);
  window.TimerLayout->fire();
  EXPECT_EQ(window.Tasto(2)->Caption(), "&1");
  EXPECT_EQ(window.input().LinguaTastiera(), "English (US)");

  expectRecaptions(window,
                   {
                       {"another layout", "French", {{{12, 0}, "a"}}, "a"},
                       {"the same name again: no refresh", "French", {{{12, 0}, "x"}}, "a"},
                       {"an unreadable name counts as a change", "", {{{12, 0}, "z"}}, "z"},
                       {"still unreadable: no refresh", "", {{{12, 0}, "y"}}, "z"},
                       {"back to the first", "English (US)", {}, "q"},
                   },
                   [&window] { window.TimerLayout->fire(); });
}

TEST_F(InputTest, TheSystemsReportRecaptionsAtOnceWithoutTheLayoutPoll) {
  // The poll stopped: only the report can recaption. It does so when the layout's name
  // is new, as a tick would.
  w().TimerLayout->setMode(0);
  expectRecaptions(w(),
                   {
                       {"another layout", "French", {{{12, 0}, "a"}}, "a"},
                       {"the same name again: no refresh", "French", {{{12, 0}, "x"}}, "a"},
                       {"a third layout", "German", {{{12, 0}, "q"}, {{18, 0}, "1"}}, "q"},
                       {"an unreadable name counts as a change", "", {{{12, 0}, "z"}}, "z"},
                       {"back to the first", "English (US)", {}, "q"},
                   },
                   [] {});
  EXPECT_FALSE(w().TimerLayout->isCounting());
  // With Shift latched the new layout shows its shifted layer.
  w().TastoShift1->click();
  fake().layout().setLayout(QStringLiteral("French"),
                            {{{12, 0}, "a"}, {{12, platform::Shift}, "A"}});
  EXPECT_EQ(w().Tasto(14)->Caption(), "A");
}

TEST_F(InputTest, TheLayoutPollRestsWhileTheLayoutStaysAndTheSystemsReportWakesIt) {
  // A tick that finds the same layout stops the count: an idle keyboard does not wake
  // every second. The poll keeps its period and mode.
  Timer& poll = *w().TimerLayout;
  poll.fire();
  EXPECT_FALSE(poll.isCounting());
  EXPECT_EQ(poll.Mode(), 2);
  EXPECT_EQ(poll.Period(), 1000);

  // The system reports a new layout: the report itself recaptions, and the count runs
  // again for one tick, which finds nothing more and rests.
  fake().layout().setLayout(QStringLiteral("French"), {{{12, 0}, QStringLiteral("a")}});
  EXPECT_EQ(w().Tasto(14)->Caption(), "a");
  EXPECT_EQ(w().input().LinguaTastiera(), "French");
  EXPECT_TRUE(poll.isCounting());
  poll.fire();
  EXPECT_FALSE(poll.isCounting());
  EXPECT_EQ(w().Tasto(14)->Caption(), "a");

  // A report that changes nothing wakes it for one tick, which finds nothing and rests.
  fake().layout().setLayoutName(QStringLiteral("French"));
  EXPECT_TRUE(poll.isCounting());
  poll.fire();
  EXPECT_FALSE(poll.isCounting());
  EXPECT_EQ(w().Tasto(14)->Caption(), "a");
}

TEST_F(InputTest, AnUnreadableLayoutNameNeverRecaptionsAFreshWindow) {
  fake().layout().setLayoutName(QString());
  SingleInstance<Finestra1>::destroy();
  Finestra1& window = SingleInstance<Finestra1>::get();
  window.TimerLayout->fire();
  window.TimerLayout->fire();
  EXPECT_EQ(window.Tasto(2)->Caption(), "&&");  // still the design caption
  // Latch changes re-caption all the same.
  window.TastoShift1->click();
  EXPECT_EQ(window.Tasto(2)->Caption(), "&!");
}

}  // namespace
}  // namespace input_test
