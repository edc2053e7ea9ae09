// The Password window: a new password typed twice, the stored password typed once, the
// refusals, Cancel, and the state it leaves behind when it closes.

#include <sys/stat.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "KioskFixture.h"
#include "framework/Timer.h"
#include "kiosk/KioskMode.h"
#include "support/Wait.h"

namespace {

class PasswordWindow : public KioskFixture {
 protected:
  void openEnableForm() {
    // One option has to be marked, or the command would show the warning window instead of this
    // form.
    tick({"SafeModeDisableFkey"});
    choose("SafeModeEnable");
    ASSERT_TRUE(passwordOpen());
    // Clears the count, so that a test sees only the beeps that its own input causes.
    beeps = 0;
  }
  // Kiosk mode on, with `stored` as the stored form.
  void lockWith(const QString& stored) {
    tick({"SafeModeDisableFkey"});
    // Goes straight into memory without writing a file, which lets a test choose the hash or the
    // clear form.
    kiosk::PasswordSafeMode() = stored;
    keyboard().AttivaKioskMode();
    ASSERT_TRUE(kioskOn());
    // The same command opens the other form once kiosk mode is on: it asks for the stored
    // password, once.
    choose("SafeModeEnable");
    ASSERT_TRUE(passwordOpen());
    beeps = 0;
  }
  // A failed stat() gives 0, which can't be mistaken for the expected 0600.
  static mode_t fileMode() {
    struct stat st {};
    return ::stat(kiosk::passwordFilePath().toLocal8Bit().constData(), &st) == 0
               ? (st.st_mode & 07777)
               : 0;
  }
};

TEST_F(PasswordWindow, ANewPasswordIsTypedTwiceLetterCaseAside) {
  struct Row {
    const char* first;
    const char* second;
    bool accepted;
  };
  // The accepted pair has to come last. It leaves kiosk mode on, and from then on openEnableForm()
  // would reach the unlocking form.
  const Row rows[] = {
      {"", "", false},       {"", "x", false},     {"abc", "", false},
      {"abc", "abd", false}, {"Abc", "aBC", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.first) + " / " + row.second);
    // Removed in each pass, so that the check for an absent file speaks about this row alone.
    QFile::remove(kiosk::passwordFilePath());
    openEnableForm();
    messages.clear();
    submit(QString::fromUtf8(row.first), QString::fromUtf8(row.second));
    if (!row.accepted) {
      EXPECT_EQ(messages, QStringList{"This password is wrong."});
      EXPECT_EQ(beeps, 1);
      ASSERT_TRUE(passwordOpen());
      // A refusal keeps the window open and both entries as typed, so the user can correct them.
      EXPECT_EQ(password().EditField1->text(), row.first);
      EXPECT_EQ(password().EditField2->text(), row.second);
      EXPECT_FALSE(kioskOn());
      EXPECT_FALSE(QFile::exists(kiosk::passwordFilePath()));
      continue;
    }
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(passwordOpen());
    EXPECT_TRUE(kioskOn());
    EXPECT_FALSE(keyboard().Tasto(69)->isEnabled());
    const QByteArray bytes = fileBytes();
    EXPECT_TRUE(bytes.startsWith("$argon2id$")) << bytes.toStdString();
    EXPECT_EQ(bytes.count('\n'), 1);
    EXPECT_TRUE(bytes.endsWith('\n'));
    EXPECT_EQ(fileMode(), mode_t(0600));
    // Memory and file hold the same hash; the file only adds the line end.
    EXPECT_EQ(kiosk::PasswordSafeMode().toUtf8() + '\n', bytes);
    EXPECT_TRUE(kiosk::checkPassword(kiosk::PasswordSafeMode(), "ABC"));
    EXPECT_FALSE(bytes.contains("abc") || bytes.contains("Abc"));
  }
}

// Return (or Enter) typed into a field presses OK once: the right password is taken and
// nothing is refused after it.
TEST_F(PasswordWindow, ReturnInAFieldPressesOKOnce) {
  struct Row {
    const char* form;
    Qt::Key key;
    bool secondField;  // typed into the second field, else into the first
  };
  const Row rows[] = {
      {"enable", Qt::Key_Return, true},
      {"enable", Qt::Key_Enter, true},
      {"disable", Qt::Key_Return, false},
      {"disable", Qt::Key_Enter, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.form) + (row.key == Qt::Key_Return ? ", Return" : ", Enter"));
    const bool enabling = std::string(row.form) == "enable";
    if (enabling)
      openEnableForm();
    else
      lockWith(kiosk::passwordHash("Secret"));
    messages.clear();
    // Both fields are filled directly and not through submit(), so that the key press alone is
    // what triggers OK.
    Password& window = password();
    window.EditField1->setText("Secret");
    if (enabling) window.EditField2->setText("secret");
    QLineEdit* field = row.secondField ? window.EditField2 : window.EditField1;
    QTest::keyClick(field, row.key);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
    EXPECT_EQ(beeps, 0);
    EXPECT_FALSE(passwordOpen());
    // Works for both forms: a correct entry turns kiosk mode on in the enabling one and off in the
    // other.
    EXPECT_EQ(kioskOn(), enabling);
    if (kioskOn()) {  // back to the start for the next row
      choose("SafeModeEnable");
      submit("secret");
    }
    // The next row relies on this, so the test stops here instead of running on from a wrong
    // state.
    ASSERT_FALSE(kioskOn());
  }
}

TEST_F(PasswordWindow, TheSecondFieldWaitsForTheFirst) {
  openEnableForm();
  EXPECT_FALSE(password().EditField2->isEnabled());
  EXPECT_FALSE(password().StaticText2->isEnabled());
  password().EditField1->setText("a");
  EXPECT_TRUE(password().EditField2->isEnabled());
  EXPECT_TRUE(password().StaticText2->isEnabled());
  password().EditField2->setText("kept");
  // Emptying the first field disables the second but doesn't erase it, so "kept" is still there
  // when the first is filled again.
  password().EditField1->clear();
  EXPECT_FALSE(password().EditField2->isEnabled());
  EXPECT_EQ(password().EditField2->text(), "kept");
  EXPECT_EQ(password().EditField1->echoMode(), QLineEdit::Password);
  EXPECT_EQ(password().EditField2->echoMode(), QLineEdit::Password);
}

TEST_F(PasswordWindow, AskedForByThePreferencesItStoresWithoutLocking) {
  // Set before the window is first reached, as its title depends on who asked for it.
  kiosk::PassPref() = true;
  Password& window = password();
  EXPECT_EQ(window.Title(), "Enable Safe Kiosk");
  EXPECT_EQ(window.Height(), 133);
  // With an option marked, kiosk mode could start; that it stays off is therefore due to PassPref
  // and not to a lack of options.
  tick({"SafeModeDisableFkey"});
  submit("pin", "PIN");
  EXPECT_FALSE(passwordOpen());
  EXPECT_FALSE(kioskOn());
  // The flag serves one request only. Left on, it would keep the next password from locking the
  // keyboard.
  EXPECT_FALSE(kiosk::PassPref());
  EXPECT_TRUE(kiosk::checkPassword(QString::fromUtf8(fileBytes().trimmed()), "pin"));
}

TEST_F(PasswordWindow, TheStoredPasswordUnlocksInEitherFormLetterCaseAside) {
  const QString hash = kiosk::passwordHash("Secret");
  struct Row {
    const char* typed;
    bool accepted;
  };
  const Row rows[] = {{"Secret", true}, {"sECRET", true}, {"wrong", false}, {"", false}};
  // Two stored forms with four entries each make eight passes, and both forms must give the same
  // answers.
  for (const QString& stored : {hash, QStringLiteral("Secret")}) {
    for (const Row& row : rows) {
      SCOPED_TRACE((kiosk::isHashForm(stored) ? "hash, " : "clear, ") + std::string(row.typed));
      lockWith(stored);
      EXPECT_EQ(password().Title(), "Disable Kiosk Mode");
      EXPECT_EQ(password().Height(), 97);
      messages.clear();
      password().EditField2->setText(row.typed);  // hidden, never read
      // A second entry that differs from the first would be refused by the enabling form; here it
      // must make no difference.
      submit(QString::fromUtf8(row.typed), "ignored");
      EXPECT_EQ(kioskOn(), !row.accepted);
      EXPECT_EQ(passwordOpen(), !row.accepted);
      EXPECT_EQ(keyboard().Tasto(69)->isEnabled(), row.accepted);
      if (row.accepted) {
        EXPECT_TRUE(messages.isEmpty());
      } else {
        EXPECT_EQ(messages, QStringList{"This password is wrong."});
        EXPECT_EQ(beeps, 1);
        // Cancel closes the window but leaves kiosk mode on, so the next pass opens a fresh
        // window.
        password().PushButton2->click();
      }
    }
  }
}

TEST_F(PasswordWindow, AnEmptyStoredPasswordOpensNothing) {
  tick({"SafeModeDisableFkey"});
  // Kiosk mode can't start without a password, so one is set for entering and taken away once the
  // lock is on.
  kiosk::PasswordSafeMode() = QStringLiteral("x");
  keyboard().AttivaKioskMode();
  kiosk::PasswordSafeMode().clear();
  choose("SafeModeEnable");
  // The empty entry equals the empty stored form, and must be refused all the same.
  submit("");
  EXPECT_TRUE(kioskOn());
  EXPECT_EQ(messages, QStringList{"This password is wrong."});
}

TEST_F(PasswordWindow, AClearTextFileIsRewrittenHashedAtTheFirstMatch) {
  writeFile("Secret\r\nsecond line\n");
  keyboard().ApriPasswordKioskMode();
  // Only the first line counts, without its CR LF.
  ASSERT_EQ(kiosk::PasswordSafeMode(), "Secret");
  lockWith(kiosk::PasswordSafeMode());
  // Typed in another case than the file's "Secret": the match both unlocks and replaces the clear
  // text with a hash.
  submit("SECRET");
  EXPECT_FALSE(kioskOn());
  const QByteArray bytes = fileBytes();
  EXPECT_TRUE(bytes.startsWith("$argon2id$")) << bytes.toStdString();
  EXPECT_EQ(bytes.count('\n'), 1);
  EXPECT_EQ(fileMode(), mode_t(0600));
  EXPECT_TRUE(kiosk::checkPassword(QString::fromUtf8(bytes.trimmed()), "secret"));
  // The copy in memory changes to the hash as well, so no clear password stays behind there.
  EXPECT_EQ(kiosk::PasswordSafeMode().toUtf8() + '\n', bytes);
}

TEST_F(PasswordWindow, CancelAndEveryCloseLeaveNothingBehind) {
  // Cancel while kiosk mode is off: no kiosk start next time.
  keyboard().settings.KioskMode = true;
  openEnableForm();
  kiosk::PassPref() = true;
  password().EditField1->setText("typed");
  password().EditField2->setText("typed");
  // The starting text tells "closed was never signalled" apart from "closed with empty fields".
  QString left = "not closed";
  Password* window = &password();
  // The fields are read while the window is closing, because it may no longer exist once click()
  // returns.
  QObject::connect(window, &Window::closed,
                   [&] { left = window->EditField1->text() + window->EditField2->text(); });
  password().PushButton2->click();
  EXPECT_EQ(left, "");
  EXPECT_FALSE(passwordOpen());
  EXPECT_FALSE(keyboard().settings.KioskMode);
  EXPECT_FALSE(kiosk::PassPref());

  // Cancel while kiosk mode is on keeps the kiosk start.
  keyboard().settings.KioskMode = true;
  lockWith(QStringLiteral("secret"));
  password().PushButton2->click();
  EXPECT_TRUE(kioskOn());
  EXPECT_TRUE(keyboard().settings.KioskMode);

  // A close from the window system is a Cancel; an accepted unlock clears PassPref too.
  choose("SafeModeEnable");
  kiosk::PassPref() = true;
  // The right password is in the field, yet closing must not act on it; the steps below still find
  // the keyboard locked.
  password().EditField1->setText("secret");
  password().close();
  EXPECT_FALSE(passwordOpen());
  EXPECT_FALSE(kiosk::PassPref());
  choose("SafeModeEnable");
  kiosk::PassPref() = true;
  submit("secret");
  EXPECT_FALSE(kioskOn());
  EXPECT_FALSE(kiosk::PassPref());
}

TEST_F(PasswordWindow, TheStatusItemIsRebuiltOnlyWhenSwitchedOn) {
  for (const bool wanted : {false, true}) {
    SCOPED_TRACE(wanted ? "status item on" : "status item off");
    // Dropped first, so that an item found afterwards must have been built while entering kiosk
    // mode.
    App().MenuTastiera.reset();
    SingleInstance<Finestra1>::get().settings.StatusItemOA = wanted;
    openEnableForm();
    submit("pw", "pw");
    ASSERT_TRUE(kioskOn());
    EXPECT_EQ(App().MenuTastiera != nullptr, wanted);
    EXPECT_EQ(fake().statusBar().shownItems().size(), wanted ? 1u : 0u);
    choose("SafeModeEnable");
    submit("pw");
    ASSERT_FALSE(kioskOn());
    // Unlocking neither adds a second item nor removes the one shown.
    EXPECT_EQ(fake().statusBar().shownItems().size(), wanted ? 1u : 0u);
  }
}

TEST_F(PasswordWindow, TheKeyboardDoesNotHideIntoTheMiniWindowWhileItIsOpen) {
  // The effect has to be on, or the two timers would have no reason to run again after Cancel.
  keyboard().settings.EffettoScomparsa = true;
  openEnableForm();
  EXPECT_FALSE(keyboard().TimerChiusuraKeyboard->Enabled());
  EXPECT_FALSE(keyboard().TimerAperturaKeyboard->Enabled());
  password().PushButton2->click();
  EXPECT_TRUE(keyboard().TimerChiusuraKeyboard->Enabled());
  EXPECT_TRUE(keyboard().TimerAperturaKeyboard->Enabled());
}

TEST_F(PasswordWindow, TakesTheFocusTheKeyboardNever) {
  fake().clear();
  openEnableForm();
  // Activation may arrive only after the event loop has turned, so this waits for it, for at most
  // 2000 ms, instead of checking at once.
  ORVANTA_WAIT_UNTIL(
      fake().effects().last(platform::FakeWindowEffects::Kind::Activate, &password()) == 1, 2000);
  EXPECT_EQ(fake().effects().last(platform::FakeWindowEffects::Kind::Activate, &keyboard()), -1);
  EXPECT_TRUE(keyboard().isNoFocusWindow());
  EXPECT_FALSE(password().isNoFocusWindow());
}

TEST_F(PasswordWindow, ItsLabelsShowTheirWholeText) {
  openEnableForm();
  EXPECT_EQ(password().StaticText1->text(), "Insert password:");
  EXPECT_EQ(password().StaticText2->text(), "Repeat password:");
  // A label narrower than its size hint would cut off its text, so each hint must fit the actual
  // width.
  for (const QLabel* label : {password().StaticText1, password().StaticText2})
    EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
}

TEST_F(PasswordWindow, AWindowStillOpenWhenTheProgramEndsIsDestroyed) {
  openEnableForm();
  // QPointer turns null when its object is destroyed; a plain pointer would dangle and prove
  // nothing.
  QPointer<Password> window = &password();
  program->teardown();
  EXPECT_TRUE(window.isNull());
  EXPECT_FALSE(passwordOpen());
}

}  // namespace
