// The X11 backend under a private X server without a window manager. Keys and clicks
// are checked where they arrive: in a receiver window of another process.
#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "XProbe.h"
#include "platform/x11/X11DeviceSwitchFilter.h"
#include "platform/x11/X11Platform.h"
#include "platform/x11/X11Services.h"
#include "support/ReceiverProcess.h"
#include "support/Wait.h"

namespace {

using platform::x11::X11Services;

constexpr int kTimeoutMs = 5000;

// Runs the receiver; the receiver holds the keyboard focus from its start.
class Receiver {
 public:
  explicit Receiver(const QStringList& arguments = {}) : process_(arguments) {}

  unsigned long window() const { return process_.window(); }

  std::optional<QString> nextLine() { return process_.nextLine(kTimeoutMs); }

  // The next key press of a key other than a modifier, as "<keysym> <text>", with the
  // state the receiver saw in `state`.
  QString nextKey(unsigned* state = nullptr) {
    while (const auto line = nextLine()) {
      const QStringList fields = line->split(' ');
      if (fields.value(0) != QLatin1String("key") || fields.value(1) == QLatin1String("1"))
        continue;
      if (state) *state = fields.value(2).toUInt();
      return line->section(' ', 3);
    }
    return QStringLiteral("<nothing>");
  }

  // The next line that is not a focus change (the receiver's own focus-taking shows).
  std::optional<QString> nextInputLine() {
    auto line = nextLine();
    while (line && line->startsWith(QLatin1String("focus"))) line = nextLine();
    return line;
  }

 private:
  testsupport::ReceiverProcess process_;
};

class X11PlatformTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "x11_platform_test";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
    services_ = X11Services::create().release();
  }
  static void TearDownTestSuite() {
    delete services_;
    delete app_;
  }
  void SetUp() override {
    ASSERT_NE(services_, nullptr) << "no X11 backend on this display";
    receiver_ = std::make_unique<Receiver>();
    ASSERT_NE(receiver_->window(), 0u) << "the receiver did not start";
  }
  void TearDown() override {
    services_->keys().releaseAll();
    xprobe::setCapsLocked(false);
    receiver_.reset();
  }

  platform::KeyPoster& keys() { return services_->keys(); }
  platform::KeyboardLayout& layout() { return services_->layout(); }
  platform::WindowEffects& effects() { return services_->effects(); }
  platform::SystemInfo& system() { return services_->system(); }

  // Shows `window` as a top-level test window at the same place each time, with no
  // focus if asked (before it is shown, as the keyboard's windows do); true once exposed.
  bool showTestWindow(QWidget& window, bool noFocus) {
    window.setGeometry(700, 100, 200, 150);
    if (noFocus) effects().setNoFocus(&window, true);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
  }

  // Switches the server's keymap and waits until the backend has noticed.
  void setLayout(const QString& name, const QString& variant = QString()) {
    QSignalSpy changed(&layout(), &platform::KeyboardLayout::layoutChanged);
    ASSERT_EQ(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), name,
                                                              QStringLiteral("-variant"), variant}),
              0);
    ASSERT_TRUE(changed.wait(kTimeoutMs)) << "no layout change seen for " << name.toStdString();
  }

  static inline QApplication* app_ = nullptr;
  static inline X11Services* services_ = nullptr;
  std::unique_ptr<Receiver> receiver_;
};

// A top-level window of ours that counts the button presses it gets.
class ClickTarget : public QWidget {
 public:
  int presses = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++presses; }
};

TEST_F(X11PlatformTest, KeysArriveAsTheKeyAtTheSamePlace) {
  struct Case {
    int virtualKey;
    const char* expected;  // keysym and text the receiver sees
  };
  const Case cases[] = {
      {0, "a a"},
      {12, "q q"},
      {18, "1 1"},
      {50, "grave `"},
      {42, "backslash \\"},
      {49, "space  "},
      {36, "Return \r"},
      {51, "BackSpace \b"},
      {53, "Escape \x1b"},
      {48, "Tab \t"},
      {114, "Insert "},
      {117, "Delete \x7f"},
      {122, "F1 "},
      {111, "F12 "},
      {123, "Left "},
      {126, "Up "},
      {76, "KP_Enter \r"},
      {75, "KP_Divide /"},
      // The keypad types the digits its keys show, with Num Lock off as X starts.
      {82, "KP_0 0"},
      {92, "KP_9 9"},
      {83, "KP_1 1"},
      {65, "KP_Decimal ."},
      {113, "F15 "},
  };
  ASSERT_FALSE(xprobe::numLocked());
  for (const Case& c : cases) {
    EXPECT_TRUE(keys().pressKey(0, c.virtualKey)) << c.virtualKey;
    EXPECT_EQ(receiver_->nextKey().toStdString(), c.expected) << "virtual key " << c.virtualKey;
  }
}

TEST_F(X11PlatformTest, TheKeypadTypesItsDigitsWhateverNumLockAndLeavesItAsItWas) {
  struct Case {
    bool numLock;
    bool shiftHeld;  // a latched Shift pressed around the key
  };
  for (const Case c :
       {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << "Num Lock " << c.numLock << ", Shift " << c.shiftHeld);
    xprobe::setNumLocked(c.numLock);
    for (const auto& [virtualKey, expected] :
         {std::pair{83, "KP_1 1"}, std::pair{84, "KP_2 2"}, std::pair{65, "KP_Decimal ."}}) {
      if (c.shiftHeld) keys().pressShiftKey(true);
      EXPECT_TRUE(keys().pressKey(0, virtualKey));
      if (c.shiftHeld) keys().pressShiftKey(false);
      EXPECT_EQ(receiver_->nextKey().toStdString(), expected) << virtualKey;
    }
    EXPECT_EQ(xprobe::numLocked(), c.numLock);
    // The next plain key comes without a Shift left behind.
    unsigned state = 0xffff;
    keys().pressKey(0, 0);
    EXPECT_EQ(receiver_->nextKey(&state).toStdString(), "a a");
    EXPECT_EQ(state & ~0x10u, 0u);  // Num Lock (Mod2) aside
  }
  xprobe::setNumLocked(false);
}

TEST_F(X11PlatformTest, FunctionKeysTheKeymapLacksArriveAndTheKeymapIsRestored) {
  const std::string before = xprobe::keyboardMapping();
  for (const auto& [virtualKey, expected] : {std::pair{105, "F13 "}, std::pair{107, "F14 "},
                                             std::pair{105, "F13 "}, std::pair{113, "F15 "}}) {
    EXPECT_TRUE(keys().pressKey(0, virtualKey)) << virtualKey;
    EXPECT_EQ(receiver_->nextKey().toStdString(), expected) << virtualKey;
  }
  // The keycodes that took them are given back when the program lets go of its keys,
  // as it does when it quits.
  EXPECT_NE(xprobe::keyboardMapping(), before);
  keys().releaseAll();
  EXPECT_EQ(xprobe::keyboardMapping(), before);
  keys().pressKey(0, 122);
  EXPECT_EQ(receiver_->nextKey().toStdString(), "F1 ");
}

TEST_F(X11PlatformTest, OnIsoLayoutsTheKeyLeftOfOneReachesTheKeyBesideShift) {
  struct Case {
    const char* layout;
    int virtualKey;
    bool (platform::KeyPoster::*modifier)(bool);  // held around the key, or nullptr
    const char* expected;
  };
  const Case cases[] = {
      {"de", 50, nullptr, "less <"},
      {"de", 50, &platform::KeyPoster::pressShiftKey, "greater >"},
      {"de", 50, &platform::KeyPoster::pressRightOptionKey, "bar |"},
      {"de", 71, nullptr, "dead_circumflex ^"},  // Clear takes the key left of 1
      {"gb", 50, nullptr, "backslash \\"},
      {"gb", 71, nullptr, "grave `"},
      // "<" and ">" are elsewhere only at the third level.
      {"it", 50, nullptr, "less <"},
      {"it", 71, &platform::KeyPoster::pressShiftKey, "bar |"},
      {"ru", 50, &platform::KeyPoster::pressShiftKey, "bar |"},
      {"ru", 71, nullptr, "Cyrillic_io "},  // the receiver spells Latin-1 text only
      // The key beside Shift gives only "\u00A6" (with AltGr) that no other key gives:
      // Clear takes it.
      {"us(dvorak)", 50, nullptr, "grave `"},
      {"us(dvorak)", 71, nullptr, "less <"},
      {"us", 50, nullptr, "grave `"},  // the key beside Shift gives nothing new there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layout << " key " << c.virtualKey);
    setLayout(QString::fromLatin1(c.layout));
    if (c.modifier) (keys().*c.modifier)(true);
    EXPECT_TRUE(keys().pressKey(0, c.virtualKey));
    if (c.modifier) (keys().*c.modifier)(false);
    EXPECT_EQ(receiver_->nextKey().toStdString(), c.expected);
  }
  // Where it gives nothing new, Clear has no key on a PC keyboard.
  EXPECT_FALSE(keys().pressKey(0, 71));
}

TEST_F(X11PlatformTest, EveryKeyOfTheKeyboardHasAKeyWithASymbol) {
  // The keys of the on-screen keyboard but Caps Lock, which locks rather than types,
  // posted in one burst. F13 to F15 (105, 107, 113) are left to the test above: they go
  // through keycodes mapped for them, which a client that has read the mapping before
  // can miss when the key comes right after, as with any X client that types unmapped
  // keysyms.
  const int codes[] = {
      0,  1,   2,   3,   4,   5,   6,   7,   8,   9,   11,  12,  13,  14,  15,  16,  17,  18,  19,
      20, 21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,
      39, 40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  53,  55,  56,  58,  59,  65,
      67, 69,  75,  76,  78,  81,  82,  83,  84,  85,  86,  87,  88,  89,  91,  92,  96,  97,  98,
      99, 100, 101, 103, 109, 111, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126};
  for (const int code : codes) EXPECT_TRUE(keys().pressKey(0, code)) << code;
  for (const int code : codes) {
    const auto line = receiver_->nextInputLine();
    ASSERT_TRUE(line) << "no key press for " << code;
    EXPECT_TRUE(line->startsWith(QLatin1String("key "))) << line->toStdString();
    EXPECT_FALSE(line->contains(QLatin1String("NoSymbol"))) << code;
  }
}

TEST_F(X11PlatformTest, PostingAKeyIsItsEventsAloneWithNoRoundTrip) {
  // A click must reach the application at once: posting a key sends its key events
  // (one request each) and asks the server nothing, whatever the modifiers around it.
  struct Case {
    const char* name;
    int virtualKey;
    bool shifted;
    int events;
  };
  const Case cases[] = {
      {"a letter", 0, false, 2},
      {"a shifted digit", 18, true, 4},
      {"Return", 36, false, 2},
      {"an arrow", 123, false, 2},
      {"the key left of 1, whose key depends on the layout group", 50, false, 2},
      {"a function key", 122, false, 2},
  };
  for (const Case& c : cases) {
    const unsigned long before = xprobe::nextRequestOfTheApplication();
    if (c.shifted) keys().pressShiftKey(true);
    EXPECT_TRUE(keys().pressKey(0, c.virtualKey)) << c.name;
    if (c.shifted) keys().pressShiftKey(false);
    EXPECT_EQ(xprobe::nextRequestOfTheApplication() - before, static_cast<unsigned long>(c.events))
        << c.name;
    receiver_->nextKey();
  }
}

TEST_F(X11PlatformTest, HeldModifiersApplyToTheNextKey) {
  struct Case {
    const char* name;
    bool (platform::KeyPoster::*modifier)(bool);
    unsigned stateMask;  // X modifier bit the receiver must see
    const char* expected;
  };
  const Case cases[] = {
      {"shift", &platform::KeyPoster::pressShiftKey, 0x1, "A A"},
      {"control", &platform::KeyPoster::pressControlKey, 0x4, "a \x01"},
      {"shortcut", &platform::KeyPoster::pressShortcutKey, 0x4, "a \x01"},
      {"option", &platform::KeyPoster::pressOptionKey, 0x8, "a a"},
      {"right option without a third level", &platform::KeyPoster::pressRightOptionKey, 0x8, "a a"},
      {"command", &platform::KeyPoster::pressCommandKey, 0x40, "a a"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE((keys().*c.modifier)(true)) << c.name;
    EXPECT_TRUE(keys().pressKey(0, 0));
    unsigned state = 0;
    EXPECT_EQ(receiver_->nextKey(&state).toStdString(), c.expected) << c.name;
    EXPECT_TRUE(state & c.stateMask) << c.name << " state " << state;
    EXPECT_TRUE((keys().*c.modifier)(false)) << c.name;
    EXPECT_TRUE(keys().pressKey(0, 0));
    EXPECT_EQ(receiver_->nextKey(&state).toStdString(), "a a") << c.name << " released";
    EXPECT_EQ(state, 0u) << c.name << " released";
  }
}

// Applications take Cut, Copy, Select All and Paste by the letter: the shortcut goes to
// the key that types it, wherever the layout puts that key; where the layout in use has
// no Latin letters, to a key of another layout group that has it (applications, Xlib's
// lookup among them, match Control's letter in every group), and where no group has it,
// to a key given the letter.
TEST_F(X11PlatformTest, ShortcutLettersGoToTheKeyThatTypesThem) {
  const std::pair<int, int> letters[] = {{'x', 7}, {'c', 8}, {'a', 0}, {'v', 9}};
  struct Case {
    const char* layout;
    const char* variant;
    bool mappingKept;    // the keyboard mapping stays as the layout made it
    const char* vPlace;  // what the key at the V place types without the shortcut
  };
  const Case cases[] = {
      {"us", "dvorak", true, "k"},
      {"ru", "", false, "Cyrillic_em"},    // no group has the letters
      {"ru,us", "", true, "Cyrillic_em"},  // the US group's keys
      {"us", "", true, "v"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layout << " " << c.variant);
    setLayout(QString::fromLatin1(c.layout), QString::fromLatin1(c.variant));
    const std::string before = xprobe::keyboardMapping();
    for (const auto& [letter, virtualKey] : letters) {
      EXPECT_TRUE(keys().pressShortcutKey(true));
      EXPECT_TRUE(keys().pressKey(letter, virtualKey));
      EXPECT_TRUE(keys().pressShortcutKey(false));
      unsigned state = 0;
      EXPECT_EQ(receiver_->nextKey(&state).section(' ', 0, 0).toStdString(),
                std::string(1, static_cast<char>(letter)));
      EXPECT_TRUE(state & 0x4) << "state " << state;
    }
    EXPECT_EQ(xprobe::keyboardMapping() == before, c.mappingKept);
    EXPECT_TRUE(keys().pressKey('v', 9));
    EXPECT_EQ(receiver_->nextKey().section(' ', 0, 0).toStdString(), c.vPlace);
  }
}

// A key given a letter keeps it: the shortcuts after the first change no mapping (every
// application would read the keymap again), and releaseAll, at the quit, gives it back.
TEST_F(X11PlatformTest, AKeyGivenALetterServesLaterShortcutsAndIsGivenBack) {
  // Xlib reads a client's keymap at its first key and only then asks for XKB's mapping
  // events: the receiver has had a key, as an application that is typed into has.
  keys().pressKey(0, 0);
  ASSERT_EQ(receiver_->nextKey().toStdString(), "a a");
  setLayout(QStringLiteral("ru"));
  const std::string before = xprobe::keyboardMapping();
  const auto paste = [&] {
    EXPECT_TRUE(keys().pressShortcutKey(true));
    EXPECT_TRUE(keys().pressKey('v', 9));
    EXPECT_TRUE(keys().pressShortcutKey(false));
    return receiver_->nextKey().section(' ', 0, 0).toStdString();
  };
  QSignalSpy changed(&layout(), &platform::KeyboardLayout::layoutChanged);
  EXPECT_EQ(paste(), "v");
  // The backend has taken in the changed mapping.
  ORVANTA_WAIT_UNTIL(changed.count() > 0, kTimeoutMs);
  const std::string given = xprobe::keyboardMapping();
  EXPECT_NE(given, before);
  for (int i = 0; i < 3; ++i) {
    const unsigned long request = xprobe::nextRequestOfTheApplication();
    EXPECT_EQ(paste(), "v");
    // Control down, V down and up, Control up: nothing else.
    EXPECT_EQ(xprobe::nextRequestOfTheApplication() - request, 4ul);
    EXPECT_EQ(xprobe::keyboardMapping(), given);
  }
  keys().releaseAll();
  EXPECT_EQ(xprobe::keyboardMapping(), before);
  setLayout(QStringLiteral("us"));
}

// The left Option is Alt on every layout, so that Alt shortcuts can be sent; the right
// one chooses the third level where the layout has one.
TEST_F(X11PlatformTest, OptionIsAltAndTheRightOptionSelectsTheThirdLevel) {
  struct Case {
    const char* layout;
    const char* variant;
    bool (platform::KeyPoster::*modifier)(bool);
    int virtualKey;
    unsigned stateMask;  // X modifier bit the receiver must see
    const char* expected;
    bool thirdLevel;  // what the layout reports for the right Option
  };
  using K = platform::KeyPoster;
  const Case cases[] = {
      {"us", "", &K::pressOptionKey, 0, 0x8, "a a", false},
      {"gb", "", &K::pressOptionKey, 0, 0x8, "a a", true},
      {"de", "", &K::pressOptionKey, 0, 0x8, "a a", true},
      {"us", "dvorak", &K::pressOptionKey, 0, 0x8, "a a", true},
      {"de", "", &K::pressRightOptionKey, 12, 0x80, "at @", true},
      {"us", "", &K::pressRightOptionKey, 0, 0x8, "a a", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layout << " " << c.variant << " key " << c.virtualKey);
    setLayout(QString::fromLatin1(c.layout), QString::fromLatin1(c.variant));
    EXPECT_EQ(layout().rightOptionChoosesThirdLevel(), c.thirdLevel);
    EXPECT_TRUE((keys().*c.modifier)(true));
    EXPECT_TRUE(keys().pressKey(0, c.virtualKey));
    EXPECT_TRUE((keys().*c.modifier)(false));
    unsigned state = 0;
    EXPECT_EQ(receiver_->nextKey(&state).toStdString(), c.expected);
    EXPECT_EQ(state, c.stateMask);
  }
  setLayout(QStringLiteral("us"));
}

// The server's Caps Lock, read at the start and followed whoever changes it.
TEST_F(X11PlatformTest, TheLayoutReportsTheServersCapsLock) {
  EXPECT_FALSE(layout().capsLocked());
  for (const bool locked : {true, false}) {
    QSignalSpy changed(&layout(), &platform::KeyboardLayout::capsLockChanged);
    xprobe::setCapsLocked(locked);  // another client, as the hardware keyboard
    ASSERT_TRUE(changed.wait(kTimeoutMs)) << locked;
    EXPECT_EQ(layout().capsLocked(), locked);
  }
  // A fresh backend reads the lock the server has.
  xprobe::setCapsLocked(true);
  const std::unique_ptr<X11Services> fresh = X11Services::create();
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->layout().capsLocked());
}

TEST_F(X11PlatformTest, AModifierIsReleasedOnTheKeyItWentDownOn) {
  // The right Option is Alt in the first layout and AltGr in the second.
  EXPECT_TRUE(keys().pressRightOptionKey(true));
  setLayout(QStringLiteral("de"));
  EXPECT_TRUE(keys().pressRightOptionKey(false));
  unsigned state = 0xffff;
  keys().pressKey(0, 12);
  EXPECT_EQ(receiver_->nextKey(&state).toStdString(), "q q");
  EXPECT_EQ(state, 0u);
  setLayout(QStringLiteral("us"));
}

TEST_F(X11PlatformTest, CapsLockLocksAndUnlocksWhateverItsState) {
  struct Case {
    const char* name;
    bool lockedBefore;
    bool down;
    const char* expected;
  };
  const Case cases[] = {
      {"lock", false, true, "A A"},
      {"lock when locked", true, true, "A A"},
      {"unlock", true, false, "a a"},
      {"unlock when unlocked", false, false, "a a"},
  };
  for (const Case& c : cases) {
    xprobe::setCapsLocked(c.lockedBefore);
    EXPECT_TRUE(keys().pressKey(0, platform::VkCapsLock, c.down)) << c.name;
    EXPECT_EQ(xprobe::capsLocked(), c.down) << c.name;
    EXPECT_TRUE(keys().pressKey(0, 0));
    EXPECT_EQ(receiver_->nextKey().toStdString(), c.expected) << c.name;
  }
}

TEST_F(X11PlatformTest, ReleaseAllLetsGoOfHeldKeysAndOurCapsLock) {
  keys().pressShiftKey(true);
  keys().pressControlKey(true);
  keys().pressKey(0, platform::VkCapsLock, true);
  keys().releaseAll();
  EXPECT_FALSE(xprobe::capsLocked());
  unsigned state = 0xffff;
  keys().pressKey(0, 0);
  EXPECT_EQ(receiver_->nextKey(&state).toStdString(), "a a");
  EXPECT_EQ(state, 0u);
}

TEST_F(X11PlatformTest, ReleaseAllKeepsACapsLockTheUserSet) {
  xprobe::setCapsLocked(true);
  keys().pressKey(0, platform::VkCapsLock, true);  // already locked: not ours
  keys().releaseAll();
  EXPECT_TRUE(xprobe::capsLocked());
}

TEST_F(X11PlatformTest, UnknownKeyCodesPostNothing) {
  for (const int virtualKey : {10, 52, 71, 200, -1, 100000}) {
    EXPECT_FALSE(keys().pressKey(0, virtualKey)) << virtualKey;
    EXPECT_FALSE(keys().pressKey(0, virtualKey, true)) << virtualKey;
    EXPECT_FALSE(keys().pressKey(0, virtualKey, false)) << virtualKey;
    EXPECT_EQ(layout().textForKeyCode(virtualKey, 3, 0), QString()) << virtualKey;
  }
  // The next event the receiver sees is the key posted after them.
  keys().pressKey(0, 0);
  const auto line = receiver_->nextInputLine();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->toStdString(), "key 0 0 a a");
}

TEST_F(X11PlatformTest, KeysMissingFromTheKeymapPostNothing) {
  {
    QSignalSpy changed(&layout(), &platform::KeyboardLayout::layoutChanged);
    ASSERT_EQ(QProcess::execute(QStringLiteral("xkbcomp"),
                                {QStringLiteral("-w0"), QStringLiteral(ORVANTA_SMALL_KEYMAP),
                                 QString::fromLocal8Bit(qgetenv("DISPLAY"))}),
              0);
    ASSERT_TRUE(changed.wait(kTimeoutMs));
  }
  for (const int virtualKey :
       {12, 36, int(platform::VkOption), int(platform::VkRightOption), int(platform::VkCommand)}) {
    EXPECT_FALSE(keys().pressKey(0, virtualKey)) << virtualKey;
    EXPECT_EQ(layout().textForKeyCode(virtualKey, 3, 0), QString()) << virtualKey;
  }
  EXPECT_EQ(layout().textForKeyCode(0, 3, platform::Shift), QStringLiteral("A"));
  EXPECT_TRUE(keys().pressShiftKey(true));
  EXPECT_TRUE(keys().pressKey(0, 0));
  EXPECT_TRUE(keys().pressShiftKey(false));
  EXPECT_EQ(receiver_->nextKey().toStdString(), "A A");
  setLayout(QStringLiteral("us"));
}

TEST_F(X11PlatformTest, CaptionsFollowTheServerLayout) {
  // The texts of four keys (A, 1, the key left of 1, Q) with no modifier, Shift, the
  // right Option; the left Option (Alt) changes none of them.
  struct Row {
    int virtualKey;
    std::array<const char*, 3> texts;
  };
  // Further keys and states where a layout shows something of its own.
  struct Case {
    int virtualKey;
    int modifiers;
    const char* text;
  };
  struct Layout {
    const char* layout;
    const char* name;
    std::array<Row, 4> rows;
    std::vector<Case> more;
  };
  const int caps = platform::CapsLock, control = platform::Control, shift = platform::Shift;
  const Layout layouts[] = {
      {"us",
       "English (US)",
       {{{0, {"a", "A", "a"}},
         {18, {"1", "!", "1"}},
         {50, {"`", "~", "`"}},
         {12, {"q", "Q", "q"}}}},
       {{0, caps, "A"},
        {18, caps, "1"},
        {0, control, "a"},
        {0, platform::Command, "a"},
        {36, 0, ""},
        {51, 0, ""},
        {49, 0, " "},
        {42, shift, "|"},
        {65, 0, "."},
        {71, 0, ""}}},
      {"it",
       "Italian",
       {{{0, {"a", "A", "\u00E6"}},
         {18, {"1", "!", "\u00B9"}},
         // "<" and ">" are elsewhere only at the third level: the key beside Shift.
         {50, {"<", ">", "\u00AB"}},
         {12, {"q", "Q", "@"}}}},
       {{41, platform::RightOption, "@"}, {71, 0, "\\"}, {71, shift, "|"}}},
      {"de",
       "German",
       {{{0, {"a", "A", "\u00E6"}},
         {18, {"1", "!", "\u00B9"}},
         // The key left of 1 reaches the key beside Shift, which gives "<" only here.
         {50, {"<", ">", "|"}},
         {12, {"q", "Q", "@"}}}},
       {{16, 0, "z"},
        {24, 0, "\u00B4"},  // a dead key shows its spacing accent
        {24, shift, "`"},
        {0, caps | shift, "a"},
        {71, 0, "^"},  // Clear takes the key left of 1
        {71, shift, "\u00B0"},
        {65, 0, ","},  // the keypad's decimal sign, whatever Num Lock
        {65, shift, ","}}},
      {"fr",
       "French",
       {{{0, {"q", "Q", "@"}},
         {18, {"&", "1", "\u00B9"}},
         {50, {"<", ">", "|"}},
         {12, {"a", "A", "\u00E6"}}}},
       {{33, 0, "^"}, {33, shift, "\u00A8"}, {29, platform::RightOption, "@"}, {71, 0, "\u00B2"}}},
  };
  const std::array states{0, shift, int(platform::RightOption)};
  for (const Layout& l : layouts) {
    setLayout(QString::fromLatin1(l.layout));
    EXPECT_EQ(layout().layoutName().toStdString(), l.name);
    for (const Row& row : l.rows) {
      for (size_t i = 0; i < states.size(); ++i) {
        EXPECT_EQ(layout().textForKeyCode(row.virtualKey, 3, states[i]).toStdString(), row.texts[i])
            << l.layout << " key " << row.virtualKey << " state " << states[i];
      }
      EXPECT_EQ(layout().textForKeyCode(row.virtualKey, 3, platform::Option).toStdString(),
                row.texts[0])
          << l.layout << " key " << row.virtualKey << " with Alt";
    }
    for (const Case& c : l.more) {
      EXPECT_EQ(layout().textForKeyCode(c.virtualKey, 3, c.modifiers).toStdString(), c.text)
          << l.layout << " key " << c.virtualKey << " state " << c.modifiers;
    }
  }
  setLayout(QStringLiteral("us"));
}

TEST_F(X11PlatformTest, LayoutNameFollowsTheServersEventsAndAsksTheServerNothing) {
  EXPECT_EQ(layout().layoutName().toStdString(), "English (US)");
  // An idle question, as the layout timer asks it every second, sends no request.
  const unsigned long before = xprobe::nextRequestOfTheApplication();
  ASSERT_NE(before, 0u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(layout().layoutName().toStdString(), "English (US)");
    EXPECT_EQ(layout().textForKeyCode(16, 3, 0).toStdString(), "y");
  }
  EXPECT_EQ(xprobe::nextRequestOfTheApplication(), before);

  // A switch shows once its events have come in, well within one tick of the timer.
  ASSERT_EQ(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), "de"}), 0);
  ORVANTA_WAIT_UNTIL(layout().layoutName() == QLatin1String("German"), 1000);
  EXPECT_EQ(layout().textForKeyCode(16, 3, 0).toStdString(), "z");
  setLayout(QStringLiteral("us"));
  EXPECT_EQ(layout().layoutName().toStdString(), "English (US)");
}

TEST_F(X11PlatformTest, LayoutGroupSwitchesAreFollowed) {
  setLayout(QStringLiteral("us,fr"));
  EXPECT_EQ(layout().layoutName().toStdString(), "English (US)");
  EXPECT_EQ(layout().textForKeyCode(0, 3, 0).toStdString(), "a");
  {
    QSignalSpy changed(&layout(), &platform::KeyboardLayout::layoutChanged);
    xprobe::lockGroup(1);
    ASSERT_TRUE(changed.wait(kTimeoutMs));
  }
  // The captions follow the group at once, before the name is asked for again.
  EXPECT_EQ(layout().textForKeyCode(0, 3, 0).toStdString(), "q");
  EXPECT_EQ(layout().layoutName().toStdString(), "French");
  keys().pressKey(0, 0);
  EXPECT_EQ(receiver_->nextKey().toStdString(), "q q");
  xprobe::lockGroup(0);
  setLayout(QStringLiteral("us"));
}

TEST_F(X11PlatformTest, SecondaryClickArrivesAsButtonThreeAtItsPoint) {
  const QPoint point(120, 140);
  EXPECT_TRUE(keys().mouseClick(point, true, false, true));
  EXPECT_TRUE(keys().mouseClick(point, true, false, false));
  const auto line = receiver_->nextInputLine();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->toStdString(), "button 3 120 140");
  EXPECT_EQ(system().pointerPosition(), point);
}

TEST_F(X11PlatformTest, PointerButtonStateIsTheServers) {
  const QPoint point(200, 90);
  keys().mouseClick(point, true, true, false);
  EXPECT_TRUE(system().pointerButtonDown());
  const auto line = receiver_->nextInputLine();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->toStdString(), "button 1 200 90");
  keys().mouseClick(point, false, false, false);
  EXPECT_FALSE(system().pointerButtonDown());
}

TEST_F(X11PlatformTest, ClickOnANoFocusWindowLeavesTheFocusWhereItIs) {
  struct Case {
    bool noFocus;
    bool focusStays;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    ClickTarget target;
    ASSERT_TRUE(showTestWindow(target, c.noFocus));
    xprobe::setInputFocus(receiver_->window());
    while (const auto line = receiver_->nextLine()) {  // the focus events of the setup
      if (line->startsWith(QLatin1String("focusin"))) break;
    }

    keys().mouseClick(QPoint(800, 175), true, true, false);
    keys().mouseClick(QPoint(800, 175), false, false, false);
    ORVANTA_ASSERT_UNTIL(target.presses == 1, kTimeoutMs);
    if (c.focusStays) {
      keys().pressKey(0, 0);
      const auto line = receiver_->nextInputLine();
      ASSERT_TRUE(line);
      EXPECT_EQ(line->toStdString(), "key 0 0 a a");
      EXPECT_EQ(xprobe::inputFocus(), receiver_->window());
    } else {
      // The check itself: a window that accepts focus takes it on a click.
      ORVANTA_ASSERT_UNTIL(xprobe::inputFocus() == target.winId(), kTimeoutMs);
    }
  }
}

TEST_F(X11PlatformTest, AClickFromTheOtherPointerDeviceReachesTheWindowWithoutAServerQuery) {
  // When the pointer's clicks start to come from another of its devices, the server
  // announces the switch just before the press. The press must reach the window without
  // the application asking the server anything first: it sends at most the user-time
  // property that Qt sets on every press.
  ClickTarget target;
  ASSERT_TRUE(showTestWindow(target, true));
  xprobe::warpPointer(800, 175);
  int presses = 0;
  for (const auto device : {xprobe::PointerDevice::ServerMouse, xprobe::PointerDevice::Xtest,
                            xprobe::PointerDevice::ServerMouse, xprobe::PointerDevice::Xtest}) {
    QTest::qWait(50);  // the previous click is handled before the count starts
    const unsigned long before = xprobe::nextXcbRequestOfTheApplication();
    xprobe::clickButton(device);
    ++presses;
    ORVANTA_ASSERT_UNTIL(target.presses == presses, kTimeoutMs);
    const unsigned long sent = xprobe::nextXcbRequestOfTheApplication() - before - 1;
    EXPECT_LE(sent, 1u) << "click " << presses;
  }
}

TEST(X11DeviceSwitchFilterTest, OnlyTheSlaveSwitchNoticeIsDropped) {
  // The start of an XInput 2 DeviceChanged event: GenericEvent, the extension's opcode,
  // the event type at byte 8 and the reason at byte 20.
  constexpr uint8_t kXinput = 131;
  struct Case {
    const char* name;
    uint8_t responseType, extension, eventType, reason;
    bool dropped;
  };
  const Case cases[] = {
      {"a switch to another device", 35, kXinput, 1, 1, true},
      {"a switch sent by another client", 35 | 0x80, kXinput, 1, 1, true},
      {"a device whose classes changed", 35, kXinput, 1, 2, false},
      {"another XInput event", 35, kXinput, 4, 1, false},
      {"another extension's event", 35, kXinput + 1, 1, 1, false},
      {"a core event", 4, kXinput, 1, 1, false},
  };
  for (const Case& c : cases) {
    std::array<uint8_t, 32> event{};
    event[0] = c.responseType;
    event[1] = c.extension;
    event[8] = c.eventType;
    event[20] = c.reason;
    EXPECT_EQ(platform::x11::isSlaveSwitchNotice(event.data(), kXinput), c.dropped) << c.name;
  }
}

TEST_F(X11PlatformTest, NoFocusSetsTheHintsAWindowManagerReads) {
  // Set before the window is first shown (as the keyboard does) and on a shown window.
  for (const bool beforeShow : {true, false}) {
    QWidget window;
    ASSERT_TRUE(showTestWindow(window, beforeShow));
    const unsigned long id = window.winId();
    const auto hasProtocol = [&](const char* name) {
      const auto protocols = xprobe::atomList(id, "WM_PROTOCOLS");
      return std::find(protocols.begin(), protocols.end(), name) != protocols.end();
    };
    bool first = true;
    for (const bool noFocus : {true, false, true}) {
      if (!(beforeShow && std::exchange(first, false))) effects().setNoFocus(&window, noFocus);
      // The probe reads on a connection of its own, which the server may serve before it
      // has carried out what the window's connection sent just before.
      testsupport::waitUntil(
          [&] {
            return xprobe::inputHint(id) == std::optional<bool>(!noFocus) &&
                   hasProtocol("WM_TAKE_FOCUS") == !noFocus;
          },
          2000);
      EXPECT_EQ(xprobe::inputHint(id), std::optional<bool>(!noFocus)) << beforeShow << noFocus;
      EXPECT_EQ(hasProtocol("WM_TAKE_FOCUS"), !noFocus) << beforeShow << noFocus;
      EXPECT_TRUE(hasProtocol("WM_DELETE_WINDOW")) << beforeShow << noFocus;
      EXPECT_EQ(window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus), noFocus);
      EXPECT_EQ(window.testAttribute(Qt::WA_ShowWithoutActivating), noFocus);
      EXPECT_TRUE(window.isVisible());
      EXPECT_EQ(window.winId(), id);
    }
  }
}

TEST_F(X11PlatformTest, FloatingAndAllWorkspacesKeepTheWindowShownInPlace) {
  QWidget window;
  ASSERT_TRUE(showTestWindow(window, false));
  const QRect geometry = window.geometry();
  const unsigned long id = window.winId();
  const auto above = [&] {
    const auto states = xprobe::atomList(id, "_NET_WM_STATE");
    return std::find(states.begin(), states.end(), "_NET_WM_STATE_ABOVE") != states.end();
  };
  for (const bool on : {true, false}) {
    effects().setFloating(&window, on);
    effects().setAllWorkspaces(&window, on);
    QCoreApplication::processEvents();
    EXPECT_EQ(above(), on);
    EXPECT_EQ(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), on);
    EXPECT_EQ(xprobe::cardinal(id, "_NET_WM_DESKTOP"),
              on ? std::optional<unsigned long>(0xFFFFFFFF) : std::nullopt);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.winId(), id);
    EXPECT_EQ(window.geometry(), geometry);
  }
}

TEST_F(X11PlatformTest, TransparencyIsClampedToTheOpacityRange) {
  QWidget window;
  const std::pair<int, double> cases[] = {{-5, 1.0}, {0, 1.0}, {51, 0.8}, {255, 0.0}, {300, 0.0}};
  for (const auto& [value, opacity] : cases) {
    EXPECT_TRUE(effects().setTransparency(&window, value));
    EXPECT_NEAR(window.windowOpacity(), opacity, 0.01) << value;
  }
}

TEST_F(X11PlatformTest, ActivateTakesTheFocusFromTheReceiver) {
  QWidget window;
  ASSERT_TRUE(showTestWindow(window, true));
  effects().activate(&window);
  bool lostFocus = false;
  while (const auto line = receiver_->nextLine()) {
    if (line->startsWith(QLatin1String("focusout"))) {
      lostFocus = true;
      break;
    }
  }
  EXPECT_TRUE(lostFocus);
  EXPECT_EQ(xprobe::inputFocus(), window.winId());
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
}

TEST_F(X11PlatformTest, FrontProcessIsTheProgramOfTheFocusedOrActiveWindow) {
  QWidget ours;
  ours.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ours));
  xprobe::setInputFocus(receiver_->window());
  struct Case {
    std::optional<unsigned long> activeWindow;
    const char* expected;
  };
  const Case cases[] = {
      {std::nullopt, "x11_receiver"},
      {ours.winId(), "x11_platform_te"},  // the kernel keeps 15 characters
  };
  for (const Case& c : cases) {
    xprobe::setRootActiveWindow(c.activeWindow);
    EXPECT_EQ(system().frontProcessName().toStdString(), c.expected);
  }
  xprobe::setRootActiveWindow(std::nullopt);

  // A window that does not tell its process is known by its class.
  receiver_ = std::make_unique<Receiver>(QStringList{QStringLiteral("--no-pid")});
  ASSERT_NE(receiver_->window(), 0u);
  EXPECT_EQ(system().frontProcessName().toStdString(), "OrvantaReceiver");
}

TEST_F(X11PlatformTest, TheWholePlatformPostsThroughTheSameBackend) {
  const std::unique_ptr<platform::Platform> whole = platform::makeX11Platform();
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->backendName(), QStringLiteral("x11"));
  EXPECT_EQ(whole->system().systemVersion(), QStringLiteral("10.15"));
  EXPECT_EQ(whole->layout().layoutName(), QStringLiteral("English (US)"));
  EXPECT_TRUE(whole->keys().pressKey(0, 1));
  EXPECT_EQ(receiver_->nextKey().toStdString(), "s s");
}

TEST_F(X11PlatformTest, SystemVersionIsTheCompatibilityVersion) {
  EXPECT_EQ(system().systemVersion(), QStringLiteral("10.15"));
}

}  // namespace
