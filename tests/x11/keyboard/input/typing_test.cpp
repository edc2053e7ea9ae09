// The keyboard really types: under a private X server, with a Qt text field in another
// process holding the focus, a real pointer (XTest, through xdotool) clicks, rests on
// and holds the keyboard's keys, and the field receives the text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QTextEdit>

#include <memory>

#include "framework/Controls.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/window/Finestra1.h"
#include "platform/Platform.h"
#include "support/KeyCaptions.h"
#include "support/TextFieldReceiver.h"
#include "support/X11Program.h"

namespace {

// Handles events until the condition holds; false when it still does not after the
// timeout (the outcome is awaited, its timing is not checked).
template <class Condition>
bool eventually(Condition condition, int timeoutMs = 5000) {
  return QTest::qWaitFor(condition, timeoutMs);
}

int xdotool(const QStringList& arguments) {
  return QProcess::execute(QStringLiteral("xdotool"), arguments);
}

// The screen point at the centre of a key.
QPoint centre(const QWidget* key) { return key->mapToGlobal(key->rect().center()); }

void moveTo(const QWidget* key) {
  const QPoint p = centre(key);
  xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())});
}

void clickOn(const QWidget* key) { testsupport::clickAt(centre(key)); }

// Moves the pointer off the keyboard, onto the empty screen.
void moveAway() { xdotool({"mousemove", "1200", "20"}); }

bool setLayout(const QString& layout) {
  return QProcess::execute(QStringLiteral("setxkbmap"), {layout}) == 0;
}

class TypingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(platform::Platform::instance().backendName(), "x11");
    ASSERT_TRUE(setLayout("us"));
    Finestra1& w = keyboard();
    w.settings.AutoClick = false;
    w.settings.MultiClick = false;
    w.settings.SuonoTasto = false;
    w.settings.ToolbarAttiva = true;
    w.setLeft(40);
    w.setTop(120);
    w.Show();
    w.keyLayout().RidimensionaTastiera();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The captions of the US layout, once the layout poll has seen it.
    ASSERT_TRUE(eventually([&] {
      return w.input().LinguaTastiera() == QLatin1String("English (US)");
    })) << w.input().LinguaTastiera().toStdString();
    moveAway();
    receiver_ = std::make_unique<testsupport::TextFieldReceiver>();
    ASSERT_TRUE(receiver_->ready());
  }

  void TearDown() override {
    if (!notesTakeTheFocus_) {
      EXPECT_FALSE(receiver_->lostFocus()) << "the keyboard took the focus";
    }
    receiver_.reset();
    moveAway();
    // A test that failed with Caps Lock on leaves the next one unlocked.
    platform::Platform::instance().keys().pressKey(0, platform::VkCapsLock, false);
  }

  static Finestra1& keyboard() { return SingleInstance<Finestra1>::get(); }

  static bottone* keyShowing(QChar c) { return testsupport::keyShowing(keyboard(), c); }

  // The visible character key (the keypad's Clear key too) whose caption shows `c`.
  static bottone* characterKeyShowing(QChar c) {
    Finestra1& w = keyboard();
    QList<bottone*> keys{w.TastoEspandiNumerico};
    for (int i = 1; i <= 90; ++i)
      if (i <= 42 || (i >= 45 && i <= 48) || i == 90) keys << w.Tasto(i);
    for (bottone* key : keys) {
      if (key && key->isVisible() && BevelButton::displayedText(key->Caption()) == QString(c))
        return key;
    }
    return nullptr;
  }

  // Types `text` by clicking the keys as a user would: a character the keys do not show
  // is looked for again with Shift latched.
  // Each click is awaited in the field (or on the latched key) before the next.
  void typeByClicks(const QString& text) {
    const QString before = receiver_->text();
    QString expected = before;
    for (const QChar c : text) {
      bottone* key = c == ' ' ? keyboard().TastoSpazio : keyShowing(c);
      if (!key) {
        clickOn(keyboard().TastoShift1);
        ASSERT_TRUE(eventually([] { return keyboard().TastoShift2->Value(); }));
        key = keyShowing(c);
      }
      ASSERT_NE(key, nullptr) << "no key shows " << QString(c).toStdString();
      clickOn(key);
      expected += c;
      ASSERT_TRUE(receives(expected));
    }
  }

  // Waits until the field holds `text`; says what it holds when it never does.
  ::testing::AssertionResult receives(const QString& text) {
    if (eventually([&] { return receiver_->text() == text; })) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the field holds \"" << receiver_->text().toStdString()
                                         << "\", not \"" << text.toStdString() << "\"";
  }

  std::unique_ptr<testsupport::TextFieldReceiver> receiver_;
  bool notesTakeTheFocus_ = false;
};

TEST_F(TypingTest, ClickingKeysTypesTextWithLatchedShiftAndPunctuation) {
  typeByClicks(QStringLiteral("Hello, World!"));
  EXPECT_EQ(receiver_->text(), QStringLiteral("Hello, World!"));
  // Shift went with the key it was latched for.
  EXPECT_FALSE(keyboard().TastoShift1->Value());
}

TEST_F(TypingTest, CapsLockLocksFromOneClickToTheNext) {
  Finestra1& w = keyboard();
  bottone* a = keyShowing('a');
  ASSERT_NE(a, nullptr);
  clickOn(w.TastoLock);
  ASSERT_TRUE(eventually([&] { return w.TastoLock->Value(); }));
  clickOn(a);
  clickOn(a);  // typing leaves Caps Lock latched
  ASSERT_TRUE(receives(QStringLiteral("AA")));
  clickOn(w.TastoLock);
  ASSERT_TRUE(eventually([&] { return !w.TastoLock->Value(); }));
  clickOn(a);
  EXPECT_TRUE(receives(QStringLiteral("AAa")));
}

// Caps Lock locked elsewhere (the hardware keyboard, another program) shows on the Lock
// key and in the captions, which keep showing what the keys type.
TEST_F(TypingTest, TheLockKeyAndTheCaptionsFollowTheServersCapsLock) {
  Finestra1& w = keyboard();
  bottone* a = keyShowing('a');
  ASSERT_NE(a, nullptr);
  xdotool({"key", "Caps_Lock"});
  ASSERT_TRUE(eventually([&] { return w.TastoLock->Value() && a->Caption() == "A"; }))
      << a->Caption().toStdString();
  clickOn(a);
  ASSERT_TRUE(receives(QStringLiteral("A")));
  xdotool({"key", "Caps_Lock"});
  ASSERT_TRUE(eventually([&] { return !w.TastoLock->Value() && a->Caption() == "a"; }))
      << a->Caption().toStdString();
  clickOn(a);
  EXPECT_TRUE(receives(QStringLiteral("Aa")));
}

TEST_F(TypingTest, RestingOnAKeyTypesItWithoutAClick) {
  Finestra1& w = keyboard();
  w.settings.AutoClick = true;
  w.TimerAutoClick->setPeriod(600000);  // the test stands for the delay
  bottone* key = keyShowing('k');
  ASSERT_NE(key, nullptr);
  moveTo(key);
  ASSERT_TRUE(eventually([&] { return w.TimerAutoClick->isCounting(); }));
  w.TimerAutoClick->fire();
  EXPECT_TRUE(receives(QStringLiteral("k")));
}

TEST_F(TypingTest, HoldingAKeyWithRepeatOnRepeatsIt) {
  Finestra1& w = keyboard();
  w.settings.MultiClick = true;
  w.TimerRitardoInizioMultiClick->setPeriod(600000);
  w.TimerMultiClick->setPeriod(600000);
  bottone* key = keyShowing('r');
  ASSERT_NE(key, nullptr);
  moveTo(key);
  xdotool({"mousedown", "1"});
  ASSERT_TRUE(eventually([&] { return w.TimerRitardoInizioMultiClick->isCounting(); }));
  w.TimerRitardoInizioMultiClick->fire();
  w.TimerMultiClick->fire();
  w.TimerMultiClick->fire();
  w.TimerMultiClick->fire();
  EXPECT_TRUE(receives(QStringLiteral("rrr")));
  xdotool({"mouseup", "1"});
  ASSERT_TRUE(eventually([&] { return !w.TimerMultiClick->isCounting(); }));
  // The release types nothing more: the next key typed comes right after the repeats.
  w.settings.MultiClick = false;
  typeByClicks(QStringLiteral("x"));
  EXPECT_EQ(receiver_->text(), QStringLiteral("rrrx"));
}

TEST_F(TypingTest, ThePasteKeyAndALabelPasteThroughTheClipboard) {
  Finestra1& w = keyboard();
  ASSERT_TRUE(w.tastoIncolla->isVisible());
  QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
  clickOn(w.tastoIncolla);
  EXPECT_TRUE(receives(QStringLiteral("pasted")));

  w.input().IncollaLabel(QStringLiteral(" and a label"));
  EXPECT_TRUE(receives(QStringLiteral("pasted and a label")));
}

// Applications take the edit shortcuts by their Latin letter: the edit keys and a label
// work on a layout without Latin letters, alone or beside one that has them, as on US.
TEST_F(TypingTest, TheEditKeysAndALabelWorkOnLayoutsWithoutLatinLetters) {
  Finestra1& w = keyboard();
  for (const char* layout : {"ru", "ru,us", "us"}) {
    SCOPED_TRACE(layout);
    ASSERT_TRUE(setLayout(layout));
    receiver_ = std::make_unique<testsupport::TextFieldReceiver>();
    ASSERT_TRUE(receiver_->ready());
    w.input().IncollaLabel(QStringLiteral("label"));
    ASSERT_TRUE(receives(QStringLiteral("label")));
    clickOn(w.tastoSelTutto);
    // The field offers what it selected as the primary selection.
    ASSERT_TRUE(eventually([] {
      return QGuiApplication::clipboard()->text(QClipboard::Selection) == QLatin1String("label");
    })) << "no selection";
    clickOn(w.tastoTaglia);
    ASSERT_TRUE(receives(QString()));
    clickOn(w.tastoIncolla);
    clickOn(w.tastoIncolla);
    ASSERT_TRUE(receives(QStringLiteral("labellabel")));
    // The clipboard holds the cut "label" until the copy replaces it.
    clickOn(w.tastoSelTutto);
    clickOn(w.tastoCopia);
    EXPECT_TRUE(eventually([] {
      return QGuiApplication::clipboard()->text() == QLatin1String("labellabel");
    })) << QGuiApplication::clipboard()->text().toStdString();
  }
}

TEST_F(TypingTest, CaptionsFollowALayoutSwitchWithoutTheLayoutPoll) {
  Finestra1& w = keyboard();
  // Stopped, the poll cannot be what recaptions.
  w.TimerLayout->setMode(0);
  const auto restart = qScopeGuard([&] { w.TimerLayout->setMode(2); });
  QString typed;
  for (const auto& [layout, shows] : {std::pair{"de", "z"}, std::pair{"us", "y"}}) {
    SCOPED_TRACE(layout);
    ASSERT_TRUE(setLayout(layout));
    ASSERT_TRUE(eventually([&] {
      return BevelButton::displayedText(w.Tasto(19)->Caption()) == QLatin1String(shows);
    })) << "caption "
        << w.Tasto(19)->Caption().toStdString();
    clickOn(w.Tasto(19));
    typed += QLatin1String(shows);
    EXPECT_TRUE(receives(typed));
  }
}

TEST_F(TypingTest, CaptionsFollowTheSystemLayout) {
  struct Case {
    const char* layout;
    int index;          // a key of the array
    const char* shows;  // what it shows and types there
  };
  const Case cases[] = {
      {"us", 19, "y"}, {"us", 39, "z"}, {"de", 19, "z"}, {"de", 39, "y"},
      {"fr", 14, "a"}, {"fr", 26, "q"}, {"fr", 2, "&"},
  };
  Finestra1& w = keyboard();
  QString typed;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    ASSERT_TRUE(setLayout(c.layout));
    // The layout poll picks the change up on its own.
    const QString shows = QString::fromUtf8(c.shows);
    ASSERT_TRUE(eventually([&] {
      return BevelButton::displayedText(w.Tasto(c.index)->Caption()) == shows;
    })) << "caption "
        << w.Tasto(c.index)->Caption().toStdString();
    clickOn(w.Tasto(c.index));
    typed += QString::fromUtf8(c.shows);
    EXPECT_TRUE(receives(typed));
  }
}

TEST_F(TypingTest, TheKeypadTypesTheDigitsAndDecimalSignItShowsWithNumLockOff) {
  Finestra1& w = keyboard();
  // The keys of 1, 2, 3 and the decimal sign; X starts with Num Lock off.
  const int keypad[] = {61, 62, 63, 76};
  QString expected;
  for (const int index : keypad) {
    ASSERT_TRUE(w.Tasto(index)->isVisible());
    expected += BevelButton::displayedText(w.Tasto(index)->Caption());
  }
  EXPECT_EQ(expected, QStringLiteral("123."));  // the decimal sign is the layout's
  for (const int index : keypad) clickOn(w.Tasto(index));
  EXPECT_TRUE(receives(expected));
}

TEST_F(TypingTest, OnAGermanLayoutTheKeyBesideShiftIsReachedByClicks) {
  Finestra1& w = keyboard();
  ASSERT_TRUE(setLayout("de"));
  // The key left of 1 takes the German key beside Shift ("<", ">", "|").
  ASSERT_TRUE(eventually([&] { return BevelButton::displayedText(w.Tasto(1)->Caption()) == "<"; }))
      << w.Tasto(1)->Caption().toStdString();
  clickOn(w.Tasto(1));
  ASSERT_TRUE(receives(QStringLiteral("<")));
  clickOn(w.TastoOpt2);  // AltGr
  ASSERT_TRUE(eventually([&] { return BevelButton::displayedText(w.Tasto(1)->Caption()) == "|"; }));
  clickOn(w.Tasto(1));
  ASSERT_TRUE(receives(QStringLiteral("<|")));
  typeByClicks(QStringLiteral(">"));
  EXPECT_TRUE(receives(QStringLiteral("<|>")));
  ASSERT_TRUE(setLayout("us"));
}

// Every plain and shifted character of the layout's digit and letter rows, of its key
// left of 1 and of its key beside the left Shift is on a character key (or on the keypad's
// Clear key, which serves the one key that ISO keyboards have more), whose caption shows it
// at the size of the other keys' captions, and a click on that key types it. A dead key
// shows its accent and puts it on the letter typed after it.
TEST_F(TypingTest, EveryCharacterOfTheLayoutHasAKeyThatShowsAndTypesIt) {
  struct Layout {
    const char* layout;
    const char* variant;
    const char* name;
    const char* characters;
    const char* deadKeys;  // each dead key's accent, then what it makes of an "e" after it
  };
  const Layout layouts[] = {
      {"us", "", "English (US)",
       "`~1!2@3#4$5%6^7&8*9(0)-_=+qQwWeErRtTyYuUiIoOpP[{]}\\|aAsSdDfFgGhHjJkKlL;:'\"<>zZxXcCvVbBnN"
       "mM,./?",
       ""},
      {"gb", "", "English (UK)",
       "`¬1!2\"3£4$5%6^7&8*9(0)-_=+qQwWeErRtTyYuUiIoOpP[{]}#~aAsSdDfFgGhHjJkKlL;:'@\\|zZxXcCvVbBnN"
       "mM,<.>/?",
       ""},
      {"de", "", "German",
       "°1!2\"3§4$5%6&7/8(9)0=ß?qQwWeErRtTzZuUiIoOpPüÜ+*#'aAsSdDfFgGhHjJkKlLöÖäÄ<>yYxXcCvVbBnNmM,"
       ";.:-_",
       "^ê´é`è"},
      {"fr", "", "French",
       "²~&1é2\"3'4(5-6è7_8ç9à0)°=+aAzZeErRtTyYuUiIoOpP$£*µqQsSdDfFgGhHjJkKlLmMù%<>wWxXcCvVbBnN,?;"
       ".:/!§",
       "^ê¨ë"},
      {"it", "", "Italian",
       "\\|1!2\"3£4$5%6&7/8(9)0='?ì^qQwWeErRtTyYuUiIoOpPèé+*ù§aAsSdDfFgGhHjJkKlLòçà°<>zZxXcCvVbBnN"
       "mM,;.:-_",
       ""},
      {"es", "", "Spanish",
       "ºª1!2\"3·4$5%6&7/8(9)0='?¡¿qQwWeErRtTyYuUiIoOpP+*çÇaAsSdDfFgGhHjJkKlLñÑ<>zZxXcCvVbBnNmM,;."
       ":-_",
       "`è^ê´é¨ë"},
      {"us", "dvorak", "English (Dvorak)",
       "`~1!2@3#4$5%6^7&8*9(0)[{]}'\",<.>pPyYfFgGcCrRlL/?=+\\|aAoOeEuUiIdDhHtTnNsS-_;:qQjJkKxXbBmM"
       "wWvVzZ",
       ""},
      {"ru", "", "Russian",
       "ёЁ1!2\"3№4;5%6:7?8*9(0)-_=+йЙцЦуУкКеЕнНгГшШщЩзЗхХъЪ\\/фФыЫвВаАпПрРоОлЛдДжЖэЭ|яЯчЧсСмМиИтТьЬ"
       "бБюЮ.,",
       ""},
  };
  Finestra1& w = keyboard();
  const auto restore = qScopeGuard([] { setLayout(QStringLiteral("us")); });
  const int captionSize = w.Tasto(26)->TextSize();
  // The key of `c`, and whether Shift must be latched for it.
  const auto find = [&](QChar c) -> std::pair<bottone*, bool> {
    for (const bool shifted : {false, true}) {
      if (shifted != w.TastoShift1->Value()) {
        clickOn(w.TastoShift1);
        if (!eventually([&] { return w.TastoShift2->Value() == shifted; })) return {nullptr, false};
      }
      if (bottone* key = characterKeyShowing(c)) return {key, shifted};
    }
    return {nullptr, false};
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.name);
    ASSERT_EQ(QProcess::execute(QStringLiteral("setxkbmap"),
                                {"-layout", l.layout, "-variant", l.variant}),
              0);
    ASSERT_TRUE(eventually([&] { return w.input().LinguaTastiera() == QLatin1String(l.name); }))
        << w.input().LinguaTastiera().toStdString();
    receiver_ = std::make_unique<testsupport::TextFieldReceiver>();
    ASSERT_TRUE(receiver_->ready());
    QString expected;
    const QString dead = QString::fromUtf8(l.deadKeys);
    const QString characters = QString::fromUtf8(l.characters);
    for (qsizetype i = 0; i < characters.size() + dead.size(); ++i) {
      const bool isDead = i >= characters.size();
      if (isDead && (i - characters.size()) % 2 == 1) continue;  // an accented "e"
      const QChar c = isDead ? dead[i - characters.size()] : characters[i];
      const auto [key, shifted] = find(c);
      ASSERT_NE(key, nullptr) << "no key shows " << QString(c).toStdString();
      EXPECT_EQ(key->TextSize(), captionSize) << QString(c).toStdString();
      clickOn(key);
      // The Shift latched for the key goes with it.
      if (shifted) {
        ASSERT_TRUE(eventually([&] { return !w.TastoShift1->Value(); }));
      }
      if (isDead) {
        clickOn(characterKeyShowing('e'));
        expected += dead[i - characters.size() + 1];
      } else {
        expected += c;
      }
      ASSERT_TRUE(receives(expected));
    }
  }
}

TEST_F(TypingTest, ModifierKeysAreNamedForWhatTheyPostOnEachLayout) {
  struct Case {
    const char* layout;
    const char* option;  // what the right Option key posts there; the left one is Alt
  };
  Finestra1& w = keyboard();
  for (const Case& c : {Case{"us", "Alt"}, Case{"de", "AltGr"}, Case{"fr", "AltGr"}}) {
    SCOPED_TRACE(c.layout);
    ASSERT_TRUE(setLayout(c.layout));
    EXPECT_TRUE(eventually([&] {
      return w.TastoOpt1->Caption() == QLatin1String("Alt") &&
             w.TastoOpt2->Caption() == QLatin1String(c.option);
    })) << w.TastoOpt1->Caption().toStdString()
        << " " << w.TastoOpt2->Caption().toStdString();
    for (bottone* key : {w.TastoCom1, w.TastoCom2}) EXPECT_EQ(key->Caption(), "Super");
    EXPECT_EQ(w.Tasto(67)->Caption(), "Insert");
    EXPECT_EQ(w.TastoContr1->Caption(), "Ctrl");
  }
  ASSERT_TRUE(setLayout("us"));
}

TEST_F(TypingTest, WithTheNotesOpenTheKeysTypeIntoTheNotes) {
  notesTakeTheFocus_ = true;
  Finestra1& w = keyboard();
  if (w.CampoTesto) w.CampoTesto->clear();  // built by an earlier opening
  clickOn(w.FrecciaAppunti);
  ASSERT_TRUE(eventually(
      [&] { return w.CampoTesto && w.CampoTesto->isVisible() && w.CampoTesto->hasFocus(); }));
  ASSERT_TRUE(eventually([&] { return receiver_->lostFocus(); }));

  for (const char* letter : {"n", "o"}) {
    bottone* key = keyShowing(QLatin1Char(letter[0]));
    ASSERT_NE(key, nullptr);
    clickOn(key);
  }
  EXPECT_TRUE(eventually([&] { return w.CampoTesto->toPlainText() == QLatin1String("no"); }))
      << w.CampoTesto->toPlainText().toStdString();
  EXPECT_EQ(receiver_->text(), QString());
  EXPECT_TRUE(w.notes().TestoCambiato());

  // Closed again, the keyboard no longer takes the focus.
  clickOn(w.FrecciaAppunti);
  ASSERT_TRUE(eventually([&] { return !w.CampoTesto->isVisible(); }));
  EXPECT_TRUE(w.isNoFocusWindow() || w.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
}

}  // namespace
