// The recording fake's own logic: the simulated held keys and Caps Lock, the layout
// table, and the sound, speech, status-item and spelling stand-ins that other tests rely on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

#include "platform/fake/FakePlatform.h"

namespace platform {
namespace {

using Kind = FakeKeyPoster::Kind;

// Each case runs its actions on a new poster and then compares the final state, so nothing held in
// one case can leak into the next. Caps Lock is kept apart from the held keys: pressing it changes
// capsLocked() and leaves heldKeys() empty.
TEST(FakeKeyPoster, SimulatesHeldKeysAndCapsLock) {
  struct Case {
    const char* name;
    std::function<void(FakeKeyPoster&)> actions;
    std::set<int> held;
    bool capsLocked;
  };
  const Case cases[] = {
      {"shift down holds it", [](FakeKeyPoster& k) { k.pressShiftKey(true); }, {VkShift}, false},
      {"shift down then up releases it",
       [](FakeKeyPoster& k) {
         k.pressShiftKey(true);
         // The same call with false is the release; without it the key would stay in the held set.
         k.pressShiftKey(false);
       },
       {},
       false},
      {"every modifier held at once",
       [](FakeKeyPoster& k) {
         k.pressShiftKey(true);
         k.pressOptionKey(true);
         k.pressControlKey(true);
         k.pressCommandKey(true);
         k.pressRightOptionKey(true);
       },
       {VkShift, VkOption, VkControl, VkCommand, VkRightOption},
       false},
      {"the shortcut modifier is Control",
       [](FakeKeyPoster& k) { k.pressShortcutKey(true); },
       {VkControl},
       false},
      {"a plain key press leaves nothing held",
       [](FakeKeyPoster& k) { k.pressKey('a', 0); },
       {},
       false},
      {"a key-down holds that key", [](FakeKeyPoster& k) { k.pressKey('a', 0, true); }, {0}, false},
      {"caps down locks without holding",
       [](FakeKeyPoster& k) { k.pressKey(0, VkCapsLock, true); },
       {},
       true},
      {"caps up unlocks",
       [](FakeKeyPoster& k) {
         k.pressKey(0, VkCapsLock, true);
         k.pressKey(0, VkCapsLock, false);
       },
       {},
       false},
      {"caps up unlocks a lock the user made",
       [](FakeKeyPoster& k) {
         k.setSystemCapsLock(true);
         // An explicit Caps Lock key-up clears the lock whoever made it, unlike releaseAll(),
         // which clears only a lock made through the poster.
         k.pressKey(0, VkCapsLock, false);
       },
       {},
       false},
      {"a caps tap toggles",
       [](FakeKeyPoster& k) {
         // Without a down argument each call is a whole tap that flips the lock: on, off, then on
         // again, so three taps end locked.
         k.pressKey(0, VkCapsLock);
         k.pressKey(0, VkCapsLock);
         k.pressKey(0, VkCapsLock);
       },
       {},
       true},
      {"release all frees keys and our caps lock",
       [](FakeKeyPoster& k) {
         k.pressShiftKey(true);
         k.pressKey('x', 7, true);
         // This lock comes from the poster's own key-down, so releaseAll() undoes it along with
         // Shift and key 7.
         k.pressKey(0, VkCapsLock, true);
         k.releaseAll();
       },
       {},
       false},
      {"release all keeps the user's caps lock",
       [](FakeKeyPoster& k) {
         // The lock is set from outside the poster here, so releaseAll() frees Shift but must
         // leave the lock on.
         k.setSystemCapsLock(true);
         k.pressShiftKey(true);
         k.releaseAll();
       },
       {},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeKeyPoster keys;
    c.actions(keys);
    // The held keys are a std::set, so the order in which a case pressed them does not matter.
    EXPECT_EQ(keys.heldKeys(), c.held);
    EXPECT_EQ(keys.capsLocked(), c.capsLocked);
  }
}

// A call without a down argument is recorded as one Key entry, while an explicit down or up
// becomes KeyDown or KeyUp. Modifier and mouse calls go into the same list, so one index order
// covers all of them.
TEST(FakeKeyPoster, RecordsCallsInOrderAndTheTypedText) {
  FakeKeyPoster keys;
  keys.pressShiftKey(true);
  keys.pressKey('H', 4);
  keys.pressShiftKey(false);
  // The down and up of 'i' make two entries but one typed character: the text at the end is "Hi",
  // not "Hii".
  keys.pressKey('i', 34, true);
  keys.pressKey('i', 34, false);
  keys.mouseClick(QPoint(10, 20), true, true, false);

  const auto& calls = keys.calls();
  // An assertion rather than an expectation, since the indexing below would run past the end of a
  // shorter list.
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0].kind, Kind::Shift);
  EXPECT_TRUE(calls[0].down);
  EXPECT_EQ(calls[1].kind, Kind::Key);
  EXPECT_EQ(calls[1].keyChar, 'H');
  EXPECT_EQ(calls[1].virtualKey, 4);
  EXPECT_EQ(calls[2].kind, Kind::Shift);
  EXPECT_FALSE(calls[2].down);
  EXPECT_EQ(calls[3].kind, Kind::KeyDown);
  EXPECT_EQ(calls[4].kind, Kind::KeyUp);
  EXPECT_EQ(calls[5].kind, Kind::Mouse);
  EXPECT_EQ(calls[5].point, QPoint(10, 20));
  EXPECT_TRUE(calls[5].button1Down);
  EXPECT_FALSE(calls[5].button2Down);
  // No release follows the click call, so the simulated pointer still has its first button down.
  EXPECT_TRUE(keys.pointerButton1Down());
  EXPECT_EQ(keys.typedText(), QStringLiteral("Hi"));
}

TEST(FakeKeyPoster, RefusedCallsPostAndRecordNothing) {
  FakeKeyPoster keys;
  // Key codes 128 and -1 are turned down while the poster is still working, so it is the code
  // alone that is refused, for a plain press as well as for a key-down.
  EXPECT_FALSE(keys.pressKey('a', 128));
  EXPECT_FALSE(keys.pressKey('a', -1, true));
  // From here on even valid requests fail: key code 0 is accepted in the tests above.
  keys.setFailing(true);
  EXPECT_FALSE(keys.pressKey('a', 0));
  EXPECT_FALSE(keys.pressShiftKey(true));
  EXPECT_FALSE(keys.mouseClick(QPoint(1, 1), true, true, false));
  // Checked once at the end, this covers all five refusals: a false result means neither a
  // recorded call nor a changed held key, so Shift is not left down.
  EXPECT_TRUE(keys.calls().empty());
  EXPECT_TRUE(keys.heldKeys().empty());
}

TEST(FakeKeyboardLayout, TypesLikeAUsKeyboardByDefault) {
  struct Case {
    int virtualKey;
    int state;
    const char* text;
  };
  // Caps Lock raises letters only: key 18 stays "1" with it and needs Shift to give "!". Shift and
  // Caps Lock together still give "A"; they do not cancel out. Command and Control leave the plain
  // letter. Codes without text, such as 51, and codes outside the table, such as 200 and -1, give
  // an empty string.
  const Case cases[] = {
      {0, 0, "a"},      {0, Shift, "A"},   {0, CapsLock, "A"},  {0, Shift | CapsLock, "A"},
      {18, 0, "1"},     {18, Shift, "!"},  {18, CapsLock, "1"}, {22, Shift, "^"},
      {23, Shift, "%"}, {39, Shift, "\""}, {42, 0, "\\"},       {49, 0, " "},
      {50, Shift, "~"}, {6, Command, "z"}, {6, Control, "z"},   {51, 0, ""},
      {200, 0, ""},     {-1, Shift, ""},
  };
  FakeKeyboardLayout layout;
  EXPECT_EQ(layout.layoutName(), QStringLiteral("English (US)"));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "vk " << c.virtualKey << " state " << c.state);
    EXPECT_EQ(layout.textForKeyCode(c.virtualKey, 3, c.state), QString::fromUtf8(c.text));
  }
}

TEST(FakeKeyboardLayout, ANewLayoutOverridesItsEntriesAndAnnouncesTheChange) {
  FakeKeyboardLayout layout;
  QSignalSpy changed(&layout, &KeyboardLayout::layoutChanged);

  // Entries are keyed by key code and modifier state together, so an override for key 12 with
  // Option says nothing about key 12 alone. A pair that is missing here falls back to the US
  // table.
  layout.setLayout(QStringLiteral("French"), {{{0, 0}, QStringLiteral("q")},
                                              {{0, Shift}, QStringLiteral("Q")},
                                              {{12, Option}, QStringLiteral("@")}});
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(layout.layoutName(), QStringLiteral("French"));
  EXPECT_EQ(layout.textForKeyCode(0, 3, 0), QStringLiteral("q"));
  EXPECT_EQ(layout.textForKeyCode(0, 3, Shift), QStringLiteral("Q"));
  EXPECT_EQ(layout.textForKeyCode(12, 3, Option), QStringLiteral("@"));
  EXPECT_EQ(layout.textForKeyCode(12, 3, 0), QStringLiteral("q"));  // not overridden

  // Changing a single entry takes effect at once but is silent: the signal count stays at 1.
  layout.setText(1, 0, QStringLiteral("ß"));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(layout.textForKeyCode(1, 3, 0), QStringLiteral("ß"));

  // Renaming announces a change and keeps the entries, so the "ß" set above is still there.
  layout.setLayoutName(QStringLiteral("German"));
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(layout.textForKeyCode(1, 3, 0), QStringLiteral("ß"));
}

// As the system does, the layout tells of a changed Caps Lock from the event loop, after
// the call that changed it, whoever made the change.
TEST(FakePlatform, TheLayoutReportsTheKeyPostersCapsLockLater) {
  FakePlatform fake;
  QSignalSpy changed(&fake.layout(), &KeyboardLayout::capsLockChanged);
  fake.keys().pressKey(0, VkCapsLock, true);
  // The new state can be read at once; only the signal waits for the event loop. Code that reacts
  // to the signal therefore runs after the key call has returned.
  EXPECT_TRUE(fake.layout().capsLocked());
  EXPECT_EQ(changed.count(), 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(changed.count(), 1);
  // The user's side changes the lock here, not the poster, and the layout reports it the same way:
  // one real change takes the count from 1 to 2.
  fake.keys().setSystemCapsLock(false);
  fake.keys().setSystemCapsLock(false);  // no change, no report
  QCoreApplication::processEvents();
  EXPECT_FALSE(fake.layout().capsLocked());
  EXPECT_EQ(changed.count(), 2);
}

TEST(FakeWindowEffects, TransparencyIsClampedAndAppliedToTheWindow) {
  struct Case {
    int value;
    int recorded;
  };
  // Values are held to 0 to 255 before they are recorded, so 300 becomes 255 and -5 becomes 0.
  const Case cases[] = {{0, 0}, {51, 51}, {240, 240}, {300, 255}, {-5, 0}};
  FakeWindowEffects effects;
  QWidget window;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_TRUE(effects.setTransparency(&window, c.value));
    EXPECT_EQ(effects.last(FakeWindowEffects::Kind::Transparency, &window), c.recorded);
    // The scale runs from opaque to clear, the reverse of Qt's opacity: 51 gives 1 - 51/255 = 0.8,
    // and 255 gives 0. The tolerance allows for rounding in the window's stored opacity.
    EXPECT_NEAR(window.windowOpacity(), 1.0 - c.recorded / 255.0, 0.01);
  }
  // -1 means that no effect of this kind was recorded for the window; it cannot be mistaken for a
  // recorded 0.
  EXPECT_EQ(effects.last(FakeWindowEffects::Kind::Floating, &window), -1);
}

TEST(FakeSoundService, LoadsOnlyDecodableFilesAndRecordsPlaysWithTheSoundsVolume) {
  QTemporaryDir dir;
  const QString corrupt = dir.filePath(QStringLiteral("Block.wav"));
  {
    // The file lives in its own block so that it is flushed and closed before the service tries to
    // load it.
    QFile file(corrupt);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is passed because the data holds zero bytes: as a plain C string it would end
    // after the fifth byte. The 24 bytes begin like a WAVE file but contain no usable sound.
    file.write("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24);
  }
  FakeSoundService sounds;
  EXPECT_EQ(sounds.load(dir.filePath(QStringLiteral("missing.wav"))), nullptr);
  EXPECT_EQ(sounds.load(corrupt), nullptr);

  const std::shared_ptr<Sound> click = sounds.load(QStringLiteral(ORVANTA_TEST_DATA "/tone.wav"));
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->volume(), 100);
  // Each play records the volume of that moment, so later setVolume() calls do not alter earlier
  // entries: 100, 30, 0. A play at volume 0 is silent but still counts as a play.
  click->play();
  click->setVolume(30);
  click->play();
  click->setVolume(0);
  click->play();

  ASSERT_EQ(sounds.plays().size(), 3u);
  EXPECT_EQ(sounds.plays()[0].volume, 100);
  EXPECT_EQ(sounds.plays()[1].volume, 30);
  EXPECT_EQ(sounds.plays()[2].volume, 0);
  EXPECT_EQ(sounds.playedNames(), QStringList(3, QStringLiteral("tone.wav")));
  // Failed loads are recorded too: the missing file, the corrupt file and the tone make three.
  EXPECT_EQ(sounds.loads().size(), 3u);
}

TEST(FakeSpeechService, RecordsUtterancesAndFailsWhenToldTo) {
  FakeSpeechService speech;
  EXPECT_TRUE(speech.speak(QStringLiteral("a"), false, true));
  speech.setFailing(true);
  EXPECT_FALSE(speech.speak(QStringLiteral("b"), true, false));
  // The refused utterance "b" leaves no record, so the list holds only what was accepted.
  ASSERT_EQ(speech.utterances().size(), 1u);
  EXPECT_EQ(speech.utterances()[0].text, QStringLiteral("a"));
  // The second argument of speak() is the interrupt flag and the third the literal flag; the first
  // call passes false and true so that a swap would show.
  EXPECT_TRUE(speech.utterances()[0].literal);
  EXPECT_FALSE(speech.utterances()[0].interrupt);
}

TEST(FakeStatusItem, DisabledOrClosedItemsIgnoreClicksAndOfferNoMenu) {
  struct Case {
    const char* name;
    bool disable;
    bool close;
    bool reacts;
  };
  const Case cases[] = {
      {"enabled", false, false, true},
      {"disabled", true, false, false},
      {"closed", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeStatusBar bar;
    QMenu menu;
    std::unique_ptr<StatusItem> created = bar.createItem();
    // The caller owns the item through the returned pointer, while the bar keeps its own list of
    // the same items. Tests reach the fake's click methods through that list.
    FakeStatusItem* item = bar.items().at(0);
    item->setMenu(&menu);
    QSignalSpy clicks(item, &StatusItem::action);
    QSignalSpy doubleClicks(item, &StatusItem::doubleAction);
    if (c.disable) item->setEnabled(false);
    if (c.close) item->close();

    item->click();
    item->doubleClick();
    EXPECT_EQ(clicks.count(), c.reacts ? 1 : 0);
    EXPECT_EQ(doubleClicks.count(), c.reacts ? 1 : 0);
    // The menu stays set in all three cases, but it is offered only by an item that is both
    // enabled and open.
    EXPECT_EQ(item->menuOnClick(), c.reacts ? &menu : nullptr);
    // Disabling leaves the item in the bar; closing takes it out.
    EXPECT_EQ(bar.shownItems().size(), c.close ? 0u : 1u);
  }
}

TEST(FakeStatusBar, ADestroyedItemLeavesTheStatusBar) {
  FakeStatusBar bar;
  std::unique_ptr<StatusItem> first = bar.createItem();
  // The second item is made before the assignment destroys the first, so both exist for a moment.
  // createdCount() counts creations and stays at 2, while shownItems() drops to the survivor.
  first = bar.createItem();  // a rebuild releases the first item
  EXPECT_EQ(bar.createdCount(), 2);
  ASSERT_EQ(bar.shownItems().size(), 1u);
  EXPECT_EQ(bar.shownItems()[0], first.get());
}

TEST(FakeSpellChecker, AnswersFromTheWordsItWasGivenAndRecordsEveryRequest) {
  using Spell = FakeSpellChecker::Kind;
  // Both are declared outside the block so that they are still there after the checker is gone.
  std::unique_ptr<SpellDictionary> german;
  std::vector<FakeSpellChecker::Call> calls;
  {
    FakeSpellChecker spelling;
    EXPECT_EQ(spelling.openDictionary({"de"}), nullptr) << "no dictionary at first";
    spelling.setDictionary("de", {"Haus"}, {{"Hause", {"Haus", "Hase"}}});
    spelling.setDictionary("en_US", {"cat"});
    // "xx" has no dictionary and is passed over; "de" then wins over "en_US", which has one too,
    // because it comes earlier in the request.
    german = spelling.openDictionary({"xx", "de", "en_US"});
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(german->language(), "de");
    spelling.setDictionary("de", {});  // an open dictionary keeps its words
    EXPECT_TRUE(german->isSpelledRight("Haus"));
    EXPECT_FALSE(german->isSpelledRight("haus")) << "words are known as written";
    EXPECT_EQ(german->suggestions("Hause"), QStringList({"Haus", "Hase"}));
    EXPECT_TRUE(german->suggestions("cat").isEmpty());
    spelling.removeDictionaries();
    EXPECT_EQ(spelling.openDictionary({"en_US"}), nullptr);
    // Only spelling checks are listed here, in order and whatever their answer; the words sent to
    // suggestions() are left out.
    EXPECT_EQ(spelling.checkedWords(), QStringList({"Haus", "haus"}));
    // The record is copied while the checker exists. The check made after the block is therefore
    // not among the expected calls.
    calls = spelling.calls();
  }
  // The dictionary outlives the checker that opened it.
  EXPECT_TRUE(german->isSpelledRight("Haus"));

  struct Expected {
    Spell kind;
    QStringList languages;
    QString language;
    QString word;
  };
  // An Open entry holds the languages asked for and the one found, which is empty when none was.
  // Check and Suggest entries leave the request list empty and name the dictionary's language.
  // Failed openings are recorded as well, first and last in this list.
  const Expected expected[] = {
      {Spell::Open, {"de"}, "", ""},       {Spell::Open, {"xx", "de", "en_US"}, "de", ""},
      {Spell::Check, {}, "de", "Haus"},    {Spell::Check, {}, "de", "haus"},
      {Spell::Suggest, {}, "de", "Hause"}, {Spell::Suggest, {}, "de", "cat"},
      {Spell::Open, {"en_US"}, "", ""},
  };
  ASSERT_EQ(calls.size(), std::size(expected));
  for (size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calls[i].kind, expected[i].kind);
    EXPECT_EQ(calls[i].languages, expected[i].languages);
    EXPECT_EQ(calls[i].language, expected[i].language);
    EXPECT_EQ(calls[i].word, expected[i].word);
  }
}

}  // namespace
}  // namespace platform
