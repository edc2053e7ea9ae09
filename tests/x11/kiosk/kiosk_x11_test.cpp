// Kiosk mode on a real X server, with and without a window manager: a start with "Disable
// F-keys" and "Disable Move" ticked, "Always start in Kiosk Mode" on and a kiosk password
// stored comes up locked: a click on F1 types nothing into the application being typed
// into, and the keyboard has no title strip. The password typed with the keyboard's own
// keys into the Password window unlocks it and gives the focus back to that application,
// and the same click then types F1 there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "app/App.h"
#include "framework/Files.h"
#include "framework/Menu.h"
#include "framework/SingleInstance.h"
#include "keyboard/window/Finestra1.h"
#include "kiosk/Password.h"
#include "kiosk/PasswordStore.h"
#include "support/Placement.h"
#include "support/ReceiverProcess.h"
#include "support/Wait.h"
#include "support/X11Program.h"

namespace {

QPoint centreOf(const QWidget& w) { return w.mapToGlobal(w.rect().center()); }

// The key lines the receiver printed within `ms`.
QStringList keysTyped(testsupport::ReceiverProcess& receiver, int ms) {
  QStringList keys;
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) {
    const std::optional<QString> line = receiver.nextLine(int(deadline.remainingTime()));
    if (!line) break;
    if (line->startsWith(QLatin1String("key "))) keys << *line;
  }
  return keys;
}

bool typedF1(const QStringList& keys) {
  for (const QString& key : keys)
    if (key.split(' ').value(3) == QLatin1String("F1")) return true;
  return false;
}

class KioskX11 : public ::testing::Test {
 public:
  void SetUp() override {
    QDir(preferencesFolder()).removeRecursively();
    QProcess::execute("xdotool", {"mousemove", "1270", "1010"});
    // The settings of an earlier run, as its quit wrote them, and its kiosk password.
    start();
    for (const char* name : {"SafeModeLockKeyboard", "SafeModeDisableFkey"})
      App().menuBar().item(QString::fromLatin1(name))->setChecked(true);
    keyboard().settings.KioskMode = true;
    keyboard().settings.AvvisoQuitDisattivato = true;
    keyboard().setLeft(40);
    keyboard().setTop(420);
    ASSERT_TRUE(keyboard().RegistraPref());
    stop();
    ASSERT_TRUE(kiosk::writePasswordFile(kiosk::passwordFilePath(),
                                         kiosk::passwordHash(QStringLiteral("sad"))));
  }
  void TearDown() override {
    QProcess::execute("xdotool", {"mousemove", "1270", "1010"});
    stop();
  }

  void start() {
    program = std::make_unique<app>();
    program->start();
    program->Event_Open();
  }
  void stop() {
    if (!program) return;
    SingleInstance<Password>::destroy();
    program->teardown();
    program.reset();
  }
  static Finestra1& keyboard() { return SingleInstance<Finestra1>::get(); }

  // The key of the array that types the virtual key code.
  static bottone* keyFor(int virtualKey) {
    for (int i = 0; i < 93; ++i)
      if (bottone* key = keyboard().Tasto(i); key && key->keycode == QString::number(virtualKey))
        return key;
    return nullptr;
  }

  // Types the password "sad" into the Password window by clicks on the keyboard's keys.
  static void typeThePasswordByClicks(const Password& window) {
    for (const int code : {1, 0, 2}) {  // s, a, d
      bottone* key = keyFor(code);
      ASSERT_NE(key, nullptr) << code;
      testsupport::clickAt(centreOf(*key));
      QTest::qWait(150);
    }
    ORVANTA_ASSERT_UNTIL(window.EditField1->text().size() == 3, 5000)
        << window.EditField1->text().size() << " characters typed";
  }

  std::unique_ptr<app> program;
};

TEST_F(KioskX11, StartsLockedAndThePasswordTypedWithItsOwnKeysUnlocksIt) {
  testsupport::ReceiverProcess receiver({"--geometry", "700,40,400,300"});
  ASSERT_NE(receiver.window(), 0u);
  start();
  Finestra1& k = keyboard();
  ASSERT_TRUE(testsupport::waitPlaced(k));
  EXPECT_FALSE(k.hasTitleStrip());
  EXPECT_EQ(k.titleStrip(), nullptr);
  bottone* f1 = k.Tasto(69);
  ASSERT_NE(f1, nullptr);
  EXPECT_FALSE(f1->isEnabled());

  testsupport::clickAt(centreOf(*f1));
  EXPECT_FALSE(typedF1(keysTyped(receiver, 1500))) << "a locked F1 typed";

  // A move asked of the window system leaves it where it was locked.
  const QPoint place(k.Left(), k.Top());
  QProcess::execute("xdotool", {"windowmove", QString::number(k.winId()), "300", "250"});
  QTest::qWait(500);
  EXPECT_EQ(QPoint(k.Left(), k.Top()), place);

  // "Disable Kiosk Mode", from the keyboard's menu: the Password window takes the focus.
  App().menuBar().dispatch(App().menuBar().item(QStringLiteral("SafeModeEnable")));
  Password* window = SingleInstance<Password>::existing();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(testsupport::waitPlaced(*window));
  ORVANTA_ASSERT_UNTIL(window->isActiveWindow() && window->EditField1->hasFocus(), 5000);

  ASSERT_NO_FATAL_FAILURE(typeThePasswordByClicks(*window));
  EXPECT_FALSE(k.isActiveWindow());
  testsupport::clickAt(centreOf(*window->PushButton1));
  ORVANTA_ASSERT_UNTIL(SingleInstance<Password>::existing() == nullptr, 5000);
  EXPECT_TRUE(f1->isEnabled());
  ORVANTA_WAIT_UNTIL(k.hasTitleStrip(), 2000);

  // The focus is back with the application being typed into: the same click types F1
  // there, without the user having to click that application first.
  keysTyped(receiver, 300);
  testsupport::clickAt(centreOf(*f1));
  EXPECT_TRUE(typedF1(keysTyped(receiver, 3000))) << "F1 typed nothing";
}

// The password typed and confirmed with the keyboard's own Return key: one press of OK,
// which unlocks, and no refusal after it.
TEST_F(KioskX11, TheKeyboardsReturnKeyConfirmsThePasswordOnce) {
  start();
  Finestra1& k = keyboard();
  ASSERT_TRUE(testsupport::waitPlaced(k));
  ASSERT_FALSE(k.Tasto(69)->isEnabled());
  App().menuBar().dispatch(App().menuBar().item(QStringLiteral("SafeModeEnable")));
  Password* window = SingleInstance<Password>::existing();
  ASSERT_NE(window, nullptr);
  QStringList refusals;
  window->ErrorMessage = [&refusals](QWidget*, const QString& text) { refusals << text; };
  ASSERT_TRUE(testsupport::waitPlaced(*window));
  ORVANTA_ASSERT_UNTIL(window->isActiveWindow() && window->EditField1->hasFocus(), 5000);

  ASSERT_NO_FATAL_FAILURE(typeThePasswordByClicks(*window));
  ASSERT_NE(k.TastoRet, nullptr);
  testsupport::clickAt(centreOf(*k.TastoRet));
  ORVANTA_ASSERT_UNTIL(SingleInstance<Password>::existing() == nullptr, 5000);
  QTest::qWait(300);
  EXPECT_TRUE(refusals.isEmpty()) << refusals.join(" | ").toStdString();
  EXPECT_TRUE(k.Tasto(69)->isEnabled());
}

}  // namespace
