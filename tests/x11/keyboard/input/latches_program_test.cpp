// The built program on a real X server, run as users start it (no preferences file),
// with latched modifiers: between keys nothing is held in the server, so a click with
// Alt latched still reaches the keyboard's own close box (window managers take
// Alt+click for themselves), and a program killed with latches set leaves no key down.
// The left Option key is Alt on every layout, the right one AltGr where there is one; a
// Caps Lock left on by a killed program is shown as latched by the next start.
//
// Where each key sits is taken from the program's own layout code, run here on the fake
// platform with the same default settings.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

#include "../../platform/XProbe.h"
#include "framework/SingleInstance.h"
#include "framework/TitleStrip.h"
#include "keyboard/window/Finestra1.h"
#include "support/ReceiverProcess.h"
#include "support/X11Program.h"

namespace {

constexpr int kTimeoutMs = 10000;

class LatchesProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config_.isValid());
    model_ = &SingleInstance<Finestra1>::get();
    // Away from where the keyboard opens.
    receiver_ = std::make_unique<testsupport::ReceiverProcess>(
        QStringList{QStringLiteral("--geometry"), QStringLiteral("700,600,400,300")});
    ASSERT_NE(receiver_->window(), 0u) << "the receiver did not start";
    start();
  }

  // Starts the program and waits until its window stands where it will stay.
  void start() {
    ASSERT_TRUE(
        testsupport::startProgram(program_, QStringLiteral(ORVANTA_PROGRAM), config_.path()));
    // The window, once the window manager (if any) has settled it.
    const QRect settled = testsupport::waitForWindow(QStringLiteral("^Orvanta$"));
    ASSERT_FALSE(settled.isEmpty()) << "no settled keyboard window";
    // The keys' area: the window below its title strip.
    keyboard_ = settled.adjusted(0, TitleStrip::kHeight, 0, 0);
    ASSERT_EQ(keyboard_.size(), QSize(model_->Width(), model_->Height()));
  }

  void TearDown() override {
    kill();
    xprobe::setCapsLocked(false);
    QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("us")});
    receiver_.reset();
    SingleInstance<Finestra1>::destroy();
  }

  // SIGKILL: the program ends without a word, as after a crash.
  void kill() {
    if (program_.state() == QProcess::NotRunning) return;
    program_.kill();
    program_.waitForFinished(5000);
  }

  void click(const QWidget* modelKey) {
    testsupport::clickAt(keyboard_.topLeft() + modelKey->geometry().center());
  }

  // The receiver's next key press that is not a modifier: "<state> <keysym> <text>".
  QString nextKey() {
    while (const auto line = receiver_->nextLine(kTimeoutMs)) {
      if (line->startsWith(QLatin1String("key 0 "))) return line->mid(6);
    }
    return QStringLiteral("<nothing>");
  }

  QTemporaryDir config_;
  Finestra1* model_ = nullptr;
  std::unique_ptr<testsupport::ReceiverProcess> receiver_;
  QProcess program_;
  QRect keyboard_;
};

TEST_F(LatchesProgram, WithAltLatchedTheCloseBoxStillAsksForTheQuit) {
  click(model_->TastoOpt1);
  click(model_->TastoCom1);
  // The close box sits at the title strip's left, 16 px above the content.
  testsupport::clickAt(QPoint(keyboard_.left() + 9, keyboard_.top() - 8));
  EXPECT_FALSE(testsupport::waitForWindow(QStringLiteral("^Warning!$")).isEmpty())
      << "the click on the close box did not reach it";
  EXPECT_EQ(program_.state(), QProcess::Running);
}

TEST_F(LatchesProgram, AProgramKilledWithLatchesSetLeavesNoKeyHeld) {
  // The clicks reach the keys: a latched Shift goes with the next key.
  click(model_->TastoShift1);
  click(model_->Tasto(26));
  EXPECT_EQ(nextKey().toStdString(), "1 A A");

  click(model_->TastoOpt1);
  click(model_->TastoCom1);
  click(model_->TastoContr1);
  // Let the program handle the clicks before it dies.
  QThread::msleep(500);
  program_.kill();
  ASSERT_TRUE(program_.waitForFinished(5000));

  QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("a")});
  EXPECT_EQ(nextKey().toStdString(), "0 a a") << "a modifier is still held";
}

// Alt+letter, Alt+Tab and Alt+F4 need Alt itself, whatever the layout: the left Option
// key posts it (Mod1, which leaves the letter as it is), the right one the layout's third
// level.
TEST_F(LatchesProgram, TheLeftAltKeyIsAltOnEveryLayoutAndTheRightOneAltGr) {
  struct Case {
    const char* layout;
    const char* variant;
    bottone* Finestra1::*option;
    int index;             // the key typed then
    const char* expected;  // "<state> <keysym>" at the receiver
  };
  const Case cases[] = {
      {"us", "", &Finestra1::TastoOpt1, 26, "8 a"},
      {"gb", "", &Finestra1::TastoOpt1, 26, "8 a"},
      {"de", "", &Finestra1::TastoOpt1, 26, "8 a"},
      {"us", "dvorak", &Finestra1::TastoOpt1, 26, "8 a"},
      {"de", "", &Finestra1::TastoOpt2, 16, "128 EuroSign"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layout << " " << c.variant << " key " << c.index);
    // The program starts on the layout, as a user's session does.
    kill();
    ASSERT_EQ(QProcess::execute(QStringLiteral("setxkbmap"),
                                {QStringLiteral("-layout"), QString::fromLatin1(c.layout),
                                 QStringLiteral("-variant"), QString::fromLatin1(c.variant)}),
              0);
    start();
    click(model_->*c.option);
    click(model_->Tasto(c.index));
    EXPECT_EQ(nextKey().section(' ', 0, 1).toStdString(), c.expected);
  }
}

TEST_F(LatchesProgram, AfterAKillWithCapsLockLatchedTheNextStartShowsItLatched) {
  click(model_->TastoLock);
  click(model_->Tasto(26));
  EXPECT_EQ(nextKey().toStdString(), "2 A A");
  QThread::msleep(500);
  kill();
  ASSERT_TRUE(xprobe::capsLocked());
  start();
  // The lock is still on, and the next start knows it: one click on Lock releases it.
  click(model_->Tasto(26));
  EXPECT_EQ(nextKey().toStdString(), "2 A A");
  click(model_->TastoLock);
  click(model_->Tasto(26));
  EXPECT_EQ(nextKey().toStdString(), "0 a a") << "the Lock key did not show the lock";
}

}  // namespace
