// What a click on each kind of key posts to the focused application, and how the
// latched modifiers are pressed around the next key and released after it.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "InputFixture.h"

namespace input_test {
namespace {

constexpr int kA = 26;      // array index of the key where "A" sits (virtual key 0)
constexpr int kDigit2 = 3;  // the key of the digit 2 (virtual key 19), a display-marked key

TEST_F(InputTest, ClickOnAKeyOfTheArrayPostsItsTextAndVirtualKey) {
  struct Case {
    int index;
    const char* expected;
  };
  const Case cases[] = {
      {kA, "key 97/0"},        // letter
      {kDigit2, "key 50/19"},  // caption "&2": the display mark is not posted
      {90, "key 92/42"},       // backslash
      {48, "key 47/44"},       // slash
      {69, "key 102/122"},     // F1 keeps its design caption "f1"
      {0, "key 48/82"},        // keypad 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    fake().clear();
    w().Tasto(c.index)->click();
    EXPECT_EQ(posted(), QStringList{c.expected});
    EXPECT_EQ(played(), QStringList{"ClickWave.wav"});
  }
}

TEST_F(InputTest, ClickOnASpecialKeyPostsItsFixedCodes) {
  struct Case {
    bottone* Finestra1::*key;
    const char* expected;
  };
  const Case cases[] = {
      {&Finestra1::TastoTab, "key 9/48"},       {&Finestra1::TastoDel, "key 127/51"},
      {&Finestra1::TastoRet, "key 13/36"},      {&Finestra1::TastoSpazio, "key 32/49"},
      {&Finestra1::TastoEnt, "key 13/76"},      {&Finestra1::TastoSU, "key 0/126"},
      {&Finestra1::TastoGIU, "key 0/125"},      {&Finestra1::TastoDESTRA, "key 0/124"},
      {&Finestra1::TastoSINISTRA, "key 0/123"}, {&Finestra1::TastoEspandiNumerico, "key 0/71"},
      {&Finestra1::TastoEsc, "key 27/53"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    fake().clear();
    (w().*c.key)->click();
    EXPECT_EQ(posted(), QStringList{c.expected});
    EXPECT_EQ(played(), QStringList{"ClickWave.wav"});
  }
}

// Latches the modifiers by clicking their keys, as a user does.
void latch(Finestra1& w, const QList<bottone * Finestra1::*>& keys) {
  for (auto key : keys) (w.*key)->click();
}

TEST_F(InputTest, TypingAKeyReleasesTheLatchesAfterItInTheirOrder) {
  struct Case {
    const char* name;
    QString layout;
    QList<bottone * Finestra1::*> latched;
    QStringList expected;   // posted by typing "A"
    QStringList stillHeld;  // modifier keys still drawn pressed afterwards
  };
  using F = Finestra1;
  const Case cases[] = {
      {"none", "English (US)", {}, {"key 97/0"}, {}},
      {"shift", "English (US)", {&F::TastoShift1}, {"shift+", "key 65/0", "shift-"}, {}},
      {"shift and control",
       "English (US)",
       {&F::TastoContr2, &F::TastoShift2},
       {"control+", "shift+", "key 65/0", "shift-", "control-"},
       {}},
      {"all four",
       "English (US)",
       {&F::TastoCom1, &F::TastoContr1, &F::TastoOpt1, &F::TastoShift1},
       {"command+", "control+", "option+", "shift+", "key 65/0", "shift-", "option-", "control-",
        "command-"},
       {}},
      // Option stays latched for the next digit, but is not held meanwhile either.
      {"all four while typing hex digits",
       "Unicode Hex Input",
       {&F::TastoCom1, &F::TastoContr1, &F::TastoOpt2, &F::TastoShift1},
       {"command+", "control+", "right-option+", "shift+", "key 65/0", "shift-", "right-option-",
        "control-", "command-"},
       {"TastoOpt2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    fake().layout().setLayoutName(c.layout);
    latch(w(), c.latched);
    EXPECT_EQ(posted(), QStringList{});  // a latch posts nothing of its own
    w().Tasto(kA)->click();
    EXPECT_EQ(posted(), c.expected);
    EXPECT_EQ(fake().keys().heldKeys(), std::set<int>{});
    QStringList pressed;
    for (bottone* key : {w().TastoShift1, w().TastoShift2, w().TastoOpt1, w().TastoOpt2,
                         w().TastoContr1, w().TastoContr2, w().TastoCom1, w().TastoCom2})
      if (key->Value()) pressed << key->objectName();
    EXPECT_EQ(pressed, c.stillHeld);
  }
}

TEST_F(InputTest, CapsLockStaysLatchedWhileTyping) {
  w().TastoLock->click();
  EXPECT_EQ(posted(), QStringList{"down 0/57"});
  EXPECT_TRUE(fake().keys().capsLocked());
  EXPECT_EQ(w().Tasto(kA)->Caption(), "A");

  fake().clear();
  w().Tasto(kA)->click();
  EXPECT_EQ(posted(), QStringList{"key 65/0"});
  EXPECT_TRUE(w().TastoLock->Value());
  EXPECT_TRUE(fake().keys().capsLocked());

  fake().clear();
  w().TastoLock->click();
  EXPECT_EQ(posted(), QStringList{"up 0/57"});
  EXPECT_FALSE(fake().keys().capsLocked());
  EXPECT_EQ(w().Tasto(kA)->Caption(), "a");
}

TEST_F(InputTest, ModifierClicksLatchWithoutHoldingAndShowTheLatchOnBothKeys) {
  w().TastoShift1->click();
  EXPECT_EQ(posted(), QStringList{});
  EXPECT_TRUE(w().input().latches().isLatched(Modifier::Shift));
  EXPECT_TRUE(w().TastoShift1->Value());
  EXPECT_TRUE(w().TastoShift2->Value());
  EXPECT_EQ(w().Tasto(kA)->Caption(), "A");
  EXPECT_EQ(w().Tasto(2)->Caption(), "&!");

  fake().clear();
  w().TastoShift2->click();
  EXPECT_EQ(posted(), QStringList{});
  EXPECT_FALSE(w().input().latches().isLatched(Modifier::Shift));
  EXPECT_FALSE(w().TastoShift1->Value());
  EXPECT_FALSE(w().TastoShift2->Value());
  EXPECT_EQ(w().Tasto(kA)->Caption(), "a");
  EXPECT_EQ(played(), QStringList{"ClickWave.wav"});
}

TEST_F(InputTest, WhichModifierChangesRecaptionTheKeys) {
  // Command gives its own caption for the "A" key here, so a refresh is visible.
  fake().layout().setText(0, platform::Command, QStringLiteral("cmd-a"));
  fake().layout().setText(0, platform::Option, QStringLiteral("\u00e5"));

  // A click on a Command key re-captions.
  w().TastoCom1->click();
  EXPECT_EQ(w().Tasto(kA)->Caption(), "cmd-a");
  // Typing releases Command without re-captioning: the Command captions stay.
  w().Tasto(kA)->click();
  EXPECT_FALSE(w().TastoCom2->Value());
  EXPECT_EQ(w().Tasto(kA)->Caption(), "cmd-a");

  // With the hex-input layout the left Option key latches without re-captioning, the
  // right one re-captions.
  SetUp();
  fake().layout().setText(0, platform::Option, QStringLiteral("\u00e5"));
  fake().layout().setText(0, platform::RightOption, QStringLiteral("\u00e5"));
  fake().layout().setLayoutName(QStringLiteral("Unicode Hex Input"));
  w().TastoOpt1->click();
  EXPECT_TRUE(w().input().latches().isLatched(Modifier::Option));
  EXPECT_EQ(w().Tasto(kA)->Caption(), "a");
  w().TastoOpt1->click();
  w().TastoOpt2->click();
  EXPECT_EQ(w().Tasto(kA)->Caption(), "\u00e5");
}

// The two Option keys are two latches, each drawn on its own key, and they post different
// keys: the left one Alt on every layout, the right one the layout's third-level key
// (AltGr). A click on one leaves the other as it is, so both can be latched together.
TEST_F(InputTest, TheLeftOptionKeyPostsAltAndTheRightOneTheThirdLevelKey) {
  struct Case {
    const char* name;
    QStringList steps;       // a key name clicked, or a code text for the modifier dwell
    QStringList lit;         // the Option keys drawn pressed then
    QStringList expected;    // posted by typing the key of "A" then
    const char* captionOfA;  // while latched
  };
  const Case cases[] = {
      {"left key", {"TastoOpt1"}, {"TastoOpt1"}, {"option+", "key 97/0", "option-"}, "a"},
      {"right key",
       {"TastoOpt2"},
       {"TastoOpt2"},
       {"right-option+", "key 229/0", "right-option-"},
       "\u00e5"},
      {"dwell on the left key", {"58"}, {"TastoOpt1"}, {"option+", "key 97/0", "option-"}, "a"},
      {"dwell on the right key",
       {"61"},
       {"TastoOpt2"},
       {"right-option+", "key 229/0", "right-option-"},
       "\u00e5"},
      {"both keys",
       {"TastoOpt1", "TastoOpt2"},
       {"TastoOpt1", "TastoOpt2"},
       {"right-option+", "option+", "key 230/0", "option-", "right-option-"},
       "\u00e6"},
      {"both by dwell",
       {"61", "58"},
       {"TastoOpt1", "TastoOpt2"},
       {"right-option+", "option+", "key 230/0", "option-", "right-option-"},
       "\u00e6"},
      {"the right key latched and released leaves the left one",
       {"TastoOpt1", "TastoOpt2", "TastoOpt2"},
       {"TastoOpt1"},
       {"option+", "key 97/0", "option-"},
       "a"},
      {"the left key latched and released leaves the right one",
       {"TastoOpt2", "TastoOpt1", "TastoOpt1"},
       {"TastoOpt2"},
       {"right-option+", "key 229/0", "right-option-"},
       "\u00e5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    fake().layout().setRightOptionChoosesThirdLevel(true);
    // Alt does not change what a key types; the third level does, and Alt with it.
    fake().layout().setText(0, platform::RightOption, QStringLiteral("\u00e5"));
    fake().layout().setText(0, platform::RightOption | platform::Option, QStringLiteral("\u00e6"));
    for (const QString& step : c.steps) {
      if (step.startsWith(QLatin1String("Tasto")))
        w().findChild<bottone*>(step)->click();
      else
        w().input().ScriviTastiModificatori(step);
    }
    QStringList lit;
    for (const bottone* key : {w().TastoOpt1, w().TastoOpt2})
      if (key->Value()) lit << key->objectName();
    EXPECT_EQ(lit, c.lit);
    EXPECT_EQ(w().input().latches().isLatched(Modifier::Option), c.lit.contains("TastoOpt1"));
    EXPECT_EQ(w().input().latches().isLatched(Modifier::RightOption), c.lit.contains("TastoOpt2"));
    EXPECT_EQ(w().Tasto(kA)->Caption(), QString::fromUtf8(c.captionOfA));
    EXPECT_EQ(w().TastoOpt1->Caption(), "Alt");
    EXPECT_EQ(w().TastoOpt2->Caption(), "AltGr");
    fake().clear();
    w().Tasto(kA)->click();
    EXPECT_EQ(posted(), c.expected);
    EXPECT_FALSE(w().input().latches().isLatched(Modifier::Option) ||
                 w().input().latches().isLatched(Modifier::RightOption) || w().TastoOpt1->Value() ||
                 w().TastoOpt2->Value());
    EXPECT_EQ(w().Tasto(kA)->Caption(), "a");
  }
}

TEST_F(InputTest, TheRightOptionKeyIsNamedAltGrWhereTheLayoutHasAThirdLevel) {
  for (const bool thirdLevel : {false, true}) {
    SCOPED_TRACE(thirdLevel);
    fake().layout().setRightOptionChoosesThirdLevel(thirdLevel);
    w().input().LayoutTastiera();
    EXPECT_EQ(w().TastoOpt1->Caption(), "Alt");
    EXPECT_EQ(w().TastoOpt2->Caption(), thirdLevel ? "AltGr" : "Alt");
  }
}

// The Caps Lock that the system has is the one the keyboard shows: locked on the
// hardware keyboard, by another program or by an earlier run that was killed.
TEST_F(InputTest, TheLockKeyAndTheCaptionsFollowTheSystemsCapsLock) {
  fake().keys().setSystemCapsLock(true);
  QCoreApplication::processEvents();  // the system's report
  EXPECT_TRUE(w().input().latches().isLatched(Modifier::Lock));
  EXPECT_TRUE(w().TastoLock->Value());
  EXPECT_EQ(w().Tasto(kA)->Caption(), "A");
  w().Tasto(kA)->click();
  EXPECT_EQ(posted(), QStringList{"key 65/0"});
  // The next click on Lock releases it, and the system's lock with it.
  fake().clear();
  w().TastoLock->click();
  EXPECT_EQ(posted(), QStringList{"up 0/57"});
  EXPECT_FALSE(fake().keys().capsLocked());
  EXPECT_EQ(w().Tasto(kA)->Caption(), "a");
  // Latched here, unlocked elsewhere.
  w().TastoLock->click();
  QCoreApplication::processEvents();
  ASSERT_TRUE(w().TastoLock->Value());
  fake().keys().setSystemCapsLock(false);
  QCoreApplication::processEvents();
  EXPECT_FALSE(w().input().latches().isLatched(Modifier::Lock));
  EXPECT_FALSE(w().TastoLock->Value());
  EXPECT_EQ(w().Tasto(kA)->Caption(), "a");
  // Our own lock and unlock, reported after the click, change nothing more.
  fake().clear();
  w().TastoLock->click();
  w().TastoLock->click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(w().input().latches().isLatched(Modifier::Lock) || w().TastoLock->Value());
  EXPECT_EQ(posted(), (QStringList{"down 0/57", "up 0/57"}));
}

TEST_F(InputTest, AKeyboardOpenedWhileCapsLockIsOnShowsItLatched) {
  SingleInstance<Finestra1>::destroy();
  fake().keys().setSystemCapsLock(true);
  Finestra1& k = SingleInstance<Finestra1>::get();
  k.TimerLayout->fire();
  EXPECT_TRUE(k.input().latches().isLatched(Modifier::Lock));
  EXPECT_TRUE(k.TastoLock->Value());
  EXPECT_EQ(k.Tasto(kA)->Caption(), "A");
  fake().clear();
  k.TastoLock->click();
  EXPECT_EQ(posted(), QStringList{"up 0/57"});
  EXPECT_FALSE(fake().keys().capsLocked());
  EXPECT_EQ(k.Tasto(kA)->Caption(), "a");
}

TEST_F(InputTest, ModifierDwellTogglesByKeyCode) {
  struct Case {
    const char* name;
    QStringList codes;
    int latchedBits;
    QStringList expected;  // posted: only Caps Lock is the system's
    const char* captionOfA;
  };
  const Case cases[] = {
      {"shift twice", {"56", "56"}, 0, {}, "a"},
      {"shift once", {"56"}, platform::Shift, {}, "A"},
      {"option", {"58"}, platform::Option, {}, "a"},
      {"right option", {"61"}, platform::RightOption, {}, "a"},
      {"both options", {"58", "61"}, platform::Option | platform::RightOption, {}, "a"},
      {"control", {"59"}, platform::Control, {}, "a"},
      {"caps lock", {"57"}, platform::CapsLock, {"down 0/57"}, "A"},
      {"command does not re-caption", {"55"}, platform::Command, {}, "a"},
      {"empty", {""}, 0, {}, "a"},
      {"unknown code", {"99"}, 0, {}, "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    fake().layout().setText(0, platform::Command, QStringLiteral("cmd-a"));
    for (const QString& code : c.codes) w().input().ScriviTastiModificatori(code);
    const int latched =
        (w().input().latches().isLatched(Modifier::Shift) ? platform::Shift : 0) |
        (w().input().latches().isLatched(Modifier::Option) ? platform::Option : 0) |
        (w().input().latches().isLatched(Modifier::RightOption) ? platform::RightOption : 0) |
        (w().input().latches().isLatched(Modifier::Control) ? platform::Control : 0) |
        (w().input().latches().isLatched(Modifier::Lock) ? platform::CapsLock : 0) |
        (w().input().latches().isLatched(Modifier::Command) ? platform::Command : 0);
    EXPECT_EQ(latched, c.latchedBits);
    EXPECT_EQ(posted(), c.expected);
    EXPECT_EQ(w().Tasto(kA)->Caption(), c.captionOfA);
    // One click per toggle.
    const bool known = !c.codes.front().isEmpty() && c.codes.front() != "99";
    EXPECT_EQ(played().size(), known ? c.codes.size() : 0);
  }
}

TEST_F(InputTest, EscapeReleasesEveryLatchButCapsLock) {
  using F = Finestra1;
  // Escape releases Option also under the hex-input layout.
  fake().layout().setLayoutName(QStringLiteral("Unicode Hex Input"));
  latch(w(), {&F::TastoLock, &F::TastoShift1, &F::TastoOpt1, &F::TastoContr1, &F::TastoCom1});
  fake().clear();

  w().TastoEsc->click();

  EXPECT_EQ(posted(), (QStringList{"command+", "control+", "option+", "shift+", "key 27/53",
                                   "shift-", "option-", "control-", "command-"}));
  EXPECT_FALSE(w().input().latches().isLatched(Modifier::Shift) ||
               w().input().latches().isLatched(Modifier::Option) ||
               w().input().latches().isLatched(Modifier::Control) ||
               w().input().latches().isLatched(Modifier::Command));
  EXPECT_TRUE(fake().keys().capsLocked());
  EXPECT_TRUE(w().TastoLock->Value());
  EXPECT_EQ(fake().keys().heldKeys(), std::set<int>{});
  EXPECT_EQ(w().Tasto(kA)->Caption(), "A");  // Caps Lock captions

  // A dwell on Escape posts it with no character and releases nothing.
  w().TastoShift1->click();
  fake().clear();
  w().input().ScriviTastiSpeciali(QStringLiteral("53"));
  EXPECT_EQ(posted(), (QStringList{"shift+", "key 0/53", "shift-"}));
  EXPECT_TRUE(w().input().latches().isLatched(Modifier::Shift));
}

TEST_F(InputTest, TheSpaceBarReleasesTheLatchesOnlyInRepeatMode) {
  w().TastoShift1->click();
  fake().clear();
  w().TastoSpazio->click();
  EXPECT_EQ(posted(), (QStringList{"shift+", "key 32/49", "shift-"}));
  EXPECT_TRUE(w().input().latches().isLatched(Modifier::Shift));

  w().settings.MultiClick = true;
  fake().clear();
  QTest::mousePress(w().TastoSpazio, Qt::LeftButton);
  QTest::mouseRelease(w().TastoSpazio, Qt::LeftButton);
  EXPECT_EQ(posted(), (QStringList{"shift+", "key 0/49", "shift-"}));
  EXPECT_FALSE(w().input().latches().isLatched(Modifier::Shift));
  EXPECT_FALSE(w().TastoShift2->Value());
}

TEST_F(InputTest, LatchedShiftAppliesToSpecialKeysAndStaysLatched) {
  w().TastoShift1->click();
  fake().clear();
  w().TastoTab->click();
  w().input().ScriviTastiSpeciali(QStringLiteral("51"));
  EXPECT_EQ(posted(),
            (QStringList{"shift+", "key 9/48", "shift-", "shift+", "key 0/51", "shift-"}));
  EXPECT_TRUE(w().input().latches().isLatched(Modifier::Shift));
  EXPECT_TRUE(w().TastoShift1->Value());
}

// The keypad's Clear key serving a character key of the layout types like that key: its
// character posted with the latches, which it releases as every character key does
// (Caps Lock stays), also when it is typed by resting on it. Where it serves none it is a
// special key, around which the latches stay.
TEST_F(InputTest, TheClearKeyServingACharacterKeyReleasesTheLatchesAsCharacterKeysDo) {
  using F = Finestra1;
  struct Case {
    const char* name;
    bool serves;
    QList<bottone * F::*> latched;
    bool byDwell;
    QStringList expected;
    QStringList stillPressed;
    const char* spoken;
  };
  const Case cases[] = {
      {"Shift", true, {&F::TastoShift1}, false, {"shift+", "key 176/71", "shift-"}, {}, "\u00b0"},
      {"Shift, resting on the key",
       true,
       {&F::TastoShift2},
       true,
       {"shift+", "key 176/71", "shift-"},
       {},
       "\u00b0"},
      {"Caps Lock and Control",
       true,
       {&F::TastoLock, &F::TastoContr1},
       false,
       {"down 0/57", "control+", "key 94/71", "control-"},
       {"TastoLock"},
       "^"},
      {"Shift over Clear on a layout it serves nothing in",
       false,
       {&F::TastoShift1},
       false,
       {"shift+", "key 0/71", "shift-"},
       {"TastoShift1", "TastoShift2"},
       ""},
  };
  const int caps = platform::CapsLock, control = platform::Control;
  const std::map<std::pair<int, int>, QString> german = {
      {{71, 0}, QStringLiteral("^")},
      {{71, platform::Shift}, QStringLiteral("\u00b0")},
      {{71, caps}, QStringLiteral("^")},
      {{71, caps | control}, QStringLiteral("^")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    w().settings.Parla = true;
    if (c.serves) fake().layout().setLayout(QStringLiteral("German"), german);
    fake().clear();
    latch(w(), c.latched);
    if (c.byDwell) {
      w().settings.AutoClick = true;
      w().TastoEspandiNumerico_MouseEnter();
      w().TimerAutoClickTastiSpeciali->fire();
    } else {
      w().TastoEspandiNumerico->click();
    }
    EXPECT_EQ(posted(), c.expected);
    QStringList pressed;
    for (bottone* key :
         {w().TastoLock, w().TastoShift1, w().TastoShift2, w().TastoContr1, w().TastoContr2})
      if (key->Value()) pressed << key->objectName();
    EXPECT_EQ(pressed, c.stillPressed);
    // Spoken as the character it typed; the special key is not spoken.
    QStringList spoken;
    for (const auto& utterance : fake().speech().utterances()) spoken << utterance.text;
    EXPECT_EQ(spoken, *c.spoken ? QStringList{QString::fromUtf8(c.spoken)} : QStringList{});
    if (c.serves) {
      EXPECT_EQ(w().TastoEspandiNumerico->Caption(), "^");
    }
    fake().keys().setSystemCapsLock(false);
  }
}

TEST_F(InputTest, EditKeysPostTheShortcutModifierWithTheirLetter) {
  struct Case {
    BevelButton* Finestra1::*key;
    const char* letterKey;
  };
  const Case cases[] = {
      {&Finestra1::tastoTaglia, "key 120/7"},
      {&Finestra1::tastoCopia, "key 99/8"},
      {&Finestra1::tastoSelTutto, "key 97/0"},
      {&Finestra1::tastoIncolla, "key 118/9"},
  };
  w().settings.SuonoCOPYPASTE = QStringLiteral("Block");
  // Edit keys post their shortcut alone and leave the latches as they are.
  w().TastoShift1->click();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letterKey);
    fake().clear();
    (w().*c.key)->click();
    EXPECT_EQ(posted(), (QStringList{"shortcut+", c.letterKey, "shortcut-"}));
    EXPECT_EQ(played(), QStringList{"Block.wav"});
    EXPECT_TRUE(w().input().latches().isLatched(Modifier::Shift));
  }
}

TEST_F(InputTest, EditKeyDwellPostsOnceForTheKeyLastEntered) {
  w().settings.AutoClick = true;
  w().settings.MultiClick = true;  // edit keys never repeat
  w().tastoTaglia->MouseEnter();
  w().tastoTaglia->MouseExit();
  w().tastoIncolla->MouseEnter();
  w().TimerAutoClickCopyPaste->fire();
  w().TimerAutoClickCopyPaste->fire();
  EXPECT_EQ(posted(), (QStringList{"shortcut+", "key 118/9", "shortcut-"}));
}

TEST_F(InputTest, LabelTypingPutsTheTextOnTheClipboardBeforePasting) {
  const QString text = QStringLiteral("first line\nsecond line");
  QClipboard* clipboard = QGuiApplication::clipboard();
  std::vector<size_t> postsWhenSet;
  QObject::connect(clipboard, &QClipboard::dataChanged, &w(),
                   [&] { postsWhenSet.push_back(fake().keys().calls().size()); });

  w().input().IncollaLabel(text);

  EXPECT_EQ(clipboard->text(), text);
  ASSERT_FALSE(postsWhenSet.empty());
  EXPECT_EQ(postsWhenSet.front(), 0u);
  EXPECT_EQ(posted(), (QStringList{"shortcut+", "key 118/9", "shortcut-"}));
  EXPECT_EQ(played(), QStringList{"ClickWave.wav"});

  // An empty label is pasted all the same.
  fake().clear();
  w().input().IncollaLabel(QString());
  EXPECT_EQ(clipboard->text(), QString());
  EXPECT_EQ(posted(), (QStringList{"shortcut+", "key 118/9", "shortcut-"}));
}

}  // namespace
}  // namespace input_test
