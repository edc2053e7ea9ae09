// Click and interface sounds, speech, and the notes area's controls.
#include <QCoreApplication>
#include <QTextCursor>
#include <QTextEdit>

#include "InputFixture.h"
#include "app/App.h"
#include "framework/Controls.h"
#include "framework/Menu.h"
#include "framework/Timer.h"

namespace input_test {
namespace {

using Play = platform::FakeSoundService::Play;

// The switch alone decides whether Suona plays, and the volume is only passed along. The row with
// volume 0 therefore still expects one play, recorded at volume 0, while the row switched off at
// 60 expects none.
TEST_F(InputTest, TheKeyClickPlaysOnlyWhenSwitchedOnAtTheClickVolume) {
  struct Case {
    bool setting;
    int volume;
    bool plays;
  };
  const Case cases[] = {
      {true, 60, true},
      {true, 35, true},
      {true, 0, true},
      {false, 60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting ? "on" : "off") + " at " + std::to_string(c.volume));
    fake().clear();
    w().settings.SuonoTasto = c.setting;
    w().settings.volumeclick = c.volume;
    w().input().Suona();
    // This has to end the test on a mismatch, because back() below must not be called on an empty
    // list of plays.
    ASSERT_EQ(played().size(), c.plays ? 1 : 0);
    if (c.plays) {
      EXPECT_EQ(fake().sounds().plays().back().volume, c.volume);
    }
  }
}

// Names match whatever their case: "block" finds Block.wav and "WHIP" finds Whip.mp3. "None", an
// empty name and an unknown one such as "Trumpet" are silent, and so is a valid name while
// SuonoTasto is off, since that switch governs these sounds as well as the key click.
TEST_F(InputTest, InterfaceSoundsPlayTheSoundTheirSettingNames) {
  struct Case {
    bool soundSwitch;
    const char* name;
    const char* file;  // nullptr: silent
  };
  const Case cases[] = {
      {true, "ClickWave", "ClickWave.wav"},
      {true, "block", "Block.wav"},
      {true, "Whitenoise", "whitenoise.mp3"},
      {true, "WHIP", "Whip.mp3"},
      {true, "Sucklet", "Sucklet.mp3"},
      {true, "Slasher", "Slasher.mp3"},
      {true, "ScratchyPluck", "ScratchyPluck.mp3"},
      {true, "LoadUp", "LoadUp.mp3"},
      {true, "None", nullptr},
      {true, "", nullptr},
      {true, "Trumpet", nullptr},
      {false, "Block", nullptr},
  };
  // Pairs each setting with the method that must read it, as pointers to members, so that one loop
  // runs every sound row against all three.
  struct Operation {
    QString Settings::*setting;
    void (KeyInput::*play)();
  };
  const Operation operations[] = {
      {&Settings::SuonoONOFF, &KeyInput::suonaONOFFfinestra},
      {&Settings::SuonoCOPYPASTE, &KeyInput::suonaCOPYPASTE},
      {&Settings::SuonoPREFZOOM, &KeyInput::suonaPREFZOOM},
  };
  for (const Operation& op : operations) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.soundSwitch ? "on" : "off") + " / " + c.name);
      fake().clear();
      w().settings.SuonoTasto = c.soundSwitch;
      // All three settings start as Block and only the one under test is then overwritten. A
      // method reading a neighbour's setting would play Block.wav, which shows up in the "None"
      // row, for example, where silence is expected.
      w().settings.SuonoONOFF = w().settings.SuonoCOPYPASTE = w().settings.SuonoPREFZOOM =
          QStringLiteral("Block");
      w().settings.*op.setting = c.name;
      // These sounds take the key click's volume. 25 differs from the fixture's 60, so a volume
      // left over from SetUp would be noticed.
      w().settings.volumeclick = 25;
      (w().input().*op.play)();
      const QStringList expected = c.file ? QStringList{c.file} : QStringList{};
      EXPECT_EQ(played(), expected);
      if (c.file) {
        EXPECT_EQ(fake().sounds().plays().back().volume, 25);
      }
    }
  }
}

TEST_F(InputTest, TypedKeysAreSpokenWhenSpeakingIsOn) {
  w().settings.Parla = true;
  w().Tasto(26)->click();
  w().Tasto(3)->click();  // caption "&2"
  ASSERT_EQ(fake().speech().utterances().size(), 2u);
  EXPECT_EQ(fake().speech().utterances()[0].text, "a");
  // The display mark of the caption "&2" is not spoken. Typed keys are also spoken with the
  // literal flag set, unlike the notes text further down.
  EXPECT_EQ(fake().speech().utterances()[1].text, "2");
  EXPECT_TRUE(fake().speech().utterances()[1].literal);

  w().settings.Parla = false;
  w().Tasto(26)->click();
  // Nothing was cleared in between, so a count still at 2 means that the third click spoke
  // nothing.
  EXPECT_EQ(fake().speech().utterances().size(), 2u);
}

// The caption holds the ampersand doubled, "&&", so that one is displayed. Speech must reduce it
// to "&" on a copy: if the caption itself were changed, the key would lose its visible character.
TEST_F(InputTest, SpeakingTheAmpersandKeyLeavesItsCaption) {
  fake().layout().setText(18, 0, QStringLiteral("&"));
  w().input().LayoutTastiera();
  w().settings.Parla = true;
  w().Tasto(2)->click();
  ASSERT_EQ(fake().speech().utterances().size(), 1u);
  EXPECT_EQ(fake().speech().utterances()[0].text, "&");
  EXPECT_EQ(w().Tasto(2)->Caption(), "&&");
}

// The message callback runs inside the dwell tick that typed the key, so the ticks and the click
// made by duringMessage_ are nested in that first one. This checks that typing cannot re-enter
// while a message is up, and that the failure is told once.
TEST_F(InputTest, SpeechFailureShowsOneMessageEvenWhileTheDwellRepeats) {
  w().settings.Parla = true;
  w().settings.AutoClick = true;
  w().settings.MultiClick = true;
  fake().speech().setFailing(true);
  w().TastoShift1->click();
  fake().clear();
  // Both flags start at the opposite of what is expected below, so a callback that never ran fails
  // the test.
  bool shiftLatchedDuringMessage = false;
  bool shiftHeldDuringMessage = true;
  QString typedDuringMessage;
  duringMessage_ = [&] {
    shiftLatchedDuringMessage =
        w().input().latches().isLatched(Modifier::Shift) && w().TastoShift1->Value();
    shiftHeldDuringMessage = fake().keys().isHeld(platform::VkShift);
    // While the message waits, the repeating dwell keeps elapsing; nothing types.
    w().TimerAutoClick->fire();
    w().TimerAutoClick->fire();
    // Read before key 27 is clicked, so it holds only what the dwell typed: one "A", where repeats
    // let through would have added more letters.
    typedDuringMessage = fake().keys().typedText();
    // The keyboard stays clickable; a key clicked meanwhile adds no second message.
    w().Tasto(27)->click();
  };

  w().Tasto(26)->MouseEnter();
  w().TimerAutoClick->fire();

  EXPECT_EQ(messages_, QStringList{"Can't speak :-("});
  EXPECT_EQ(typedDuringMessage, "A");
  EXPECT_TRUE(shiftLatchedDuringMessage);  // the latches go after the message
  EXPECT_FALSE(shiftHeldDuringMessage);    // but nothing is held in the system meanwhile
  EXPECT_FALSE(w().input().latches().isLatched(Modifier::Shift));

  // Once dismissed, later failures of the run are not told again.
  duringMessage_ = nullptr;
  // Speech is still failing here. MultiClick lets the dwell repeat without another MouseEnter, and
  // the click on key 27 tries a different key; neither may add to messages_.
  w().TimerAutoClick->fire();
  w().Tasto(27)->click();
  EXPECT_EQ(messages_.size(), 1);
}

// Empty notes speak a fixed prompt instead of nothing. A selection of blanks counts as a
// selection: three spaces are spoken as three spaces, not replaced by the prompt or by the whole
// text.
TEST_F(InputTest, SpeakTextReadsTheSelectionOrTheWholeNotes) {
  struct Case {
    const char* text;
    int selectFrom;  // -1: no selection
    int selectLength;
    const char* spoken;
  };
  const Case cases[] = {
      {"", -1, 0, "Per favore, scrivi qualcosa"},
      {"hello world", -1, 0, "hello world"},
      {"hello world", 6, 5, "world"},
      {"hello   world", 5, 3, "   "},
      {"one\ntwo", -1, 0, "one\ntwo"},
  };
  w().settings.SuonoTasto = false;
  // With Parla off, the button must still speak: that setting covers typed keys only.
  w().settings.Parla = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    fake().clear();
    w().notesArea().setPlainText(c.text);
    QTextCursor cursor(w().notesArea().document());
    if (c.selectFrom >= 0) {
      // The first call moves anchor and caret together, the second moves only the caret. For
      // "hello world" with 6 and 5, the anchor stays at 6 and the caret goes to 11, which selects
      // "world".
      cursor.setPosition(c.selectFrom);
      cursor.setPosition(c.selectFrom + c.selectLength, QTextCursor::KeepAnchor);
    }
    // The edit works with its own cursor, so the selection takes effect only once this one is set
    // back.
    w().notesArea().setTextCursor(cursor);
    w().tastoLeggi->click();
    ASSERT_EQ(fake().speech().utterances().size(), 1u);
    EXPECT_EQ(fake().speech().utterances()[0].text, c.spoken);
    EXPECT_FALSE(fake().speech().utterances()[0].interrupt);
    EXPECT_FALSE(fake().speech().utterances()[0].literal);
  }
}

TEST_F(InputTest, OpeningTheNotesTakesTheFocusAndClosingGivesItUp) {
  using Effect = platform::FakeWindowEffects::Kind;
  MenuItem* notesItem = App().menuBar().item(QStringLiteral("AppuntiAttiva"));
  ASSERT_NE(notesItem, nullptr);
  w().Show();
  // Drops the effects recorded by Show, so that the checks below see only what the click on the
  // arrow caused.
  fake().clear();

  w().FrecciaAppunti->click();
  EXPECT_TRUE(w().FrecciaAppunti->Value());
  EXPECT_TRUE(notesItem->Checked());
  EXPECT_GE(w().Height(), 200);
  EXPECT_EQ(fake().effects().last(Effect::NoFocus, &w()), 0);
  EXPECT_EQ(fake().effects().last(Effect::Activate, &w()), 1);
  EXPECT_EQ(played(), QStringList{"ClickWave.wav"});

  // The height is changed on the window, not in the settings. Closing must store the 400 in
  // AltezzaFinAppunti before it shrinks the window, or the reopening at the end would have nothing
  // to restore.
  w().setHeight(400);
  fake().clear();
  w().FrecciaAppunti->click();
  EXPECT_FALSE(notesItem->Checked());
  EXPECT_EQ(w().settings.AltezzaFinAppunti, 400);
  EXPECT_FALSE(w().notesArea().isVisible());
  EXPECT_LT(w().Height(), 400);
  // The window stops taking the focus and hands it back to the application it came from.
  EXPECT_EQ(fake().effects().last(Effect::GiveFocusBack, &w()), 1);

  // Opening again comes back at the remembered height.
  w().FrecciaAppunti->click();
  EXPECT_EQ(w().Height(), 400);
}

TEST_F(InputTest, TheNotesAreMarkedChangedByTypingNotByFormatting) {
  struct Case {
    const char* name;
    std::function<void(QTextEdit&)> edit;
    bool changed;
  };
  const Case cases[] = {
      {"typing", [](QTextEdit& e) { e.textCursor().insertText("x"); }, true},
      {"replacing", [](QTextEdit& e) { e.setPlainText("other"); }, true},
      {"deleting",
       [](QTextEdit& e) {
         QTextCursor c = e.textCursor();
         // setPlainText leaves the caret at the start, where deletePreviousChar would delete
         // nothing.
         c.movePosition(QTextCursor::End);
         c.deletePreviousChar();
       },
       true},
      {"bold",
       [](QTextEdit& e) {
         // The selection makes this a real change of the document's formatting, for which
         // QTextEdit also emits textChanged. A flag set on that signal alone would be wrong here.
         e.selectAll();
         e.setFontWeight(QFont::Bold);
       },
       false},
      {"moving the caret and selecting",
       [](QTextEdit& e) {
         e.moveCursor(QTextCursor::Start);
         e.selectAll();
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w().notesArea().setPlainText("some notes");
    // Filling the notes marks them changed, as the "replacing" row shows, so the flag is reset
    // after the text is set and before the edit.
    w().notes().setTestoCambiato(false);
    c.edit(w().notesArea());
    EXPECT_EQ(w().notes().TestoCambiato(), c.changed);
  }
}

TEST_F(InputTest, BringingTheProgramToTheFrontActivatesTheWindowThatTakesTheFocus) {
  using Effect = platform::FakeWindowEffects::Kind;
  w().Show();  // a keyboard window: never the one activated
  // A window of ours that takes the keys, as the Labels window with its text.
  QWidget labels;
  auto* text = new QTextEdit(&labels);
  text->setReadOnly(true);
  labels.show();
  // Showing the windows may record activations of its own; only those made by PortaInPrimoPiano
  // count.
  fake().clear();
  w().input().PortaInPrimoPiano();
  // Runs whatever was queued for the event loop, so an activation made there is seen too.
  QCoreApplication::processEvents();
  EXPECT_EQ(fake().effects().last(Effect::Activate, &labels), 1);
  // Here -1 means that no activation of the keyboard window was recorded since the clear.
  EXPECT_EQ(fake().effects().last(Effect::Activate, &w()), -1);
}

}  // namespace
}  // namespace input_test
