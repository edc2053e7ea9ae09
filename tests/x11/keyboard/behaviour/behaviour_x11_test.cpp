// The keyboard window's behaviour on a real X server: hiding into the mini window when
// the pointer leaves and coming back on a click, the long-press secondary click reaching
// the window under the pointer, and a quit that leaves no key held.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include "app/App.h"
#include "dialogs/AvvisoQuit.h"
#include "framework/Files.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "framework/TitleStrip.h"
#include "keyboard/behaviour/MiniWindow.h"
#include "keyboard/behaviour/TitleBar.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "menus/KeyboardMenu.h"
#include "platform/Platform.h"
#include "support/OpenedProgram.h"
#include "support/Placement.h"
#include "support/ReceiverProcess.h"
#include "support/Wait.h"
#include "support/X11Program.h"

namespace {

// The window under the pointer and with the focus, in a process of its own: the shared
// receiver, placed clear of the keyboard. Its reports are read as
//   BUTTON <button> <x> <y>   a mouse button went down, at that screen point
//   KEY <text> <shift>        a key with a text went down; shift is 1 while Shift is held
class Receiver {
 public:
  Receiver() : process_({QStringLiteral("--geometry"), QStringLiteral("600,500,400,300")}) {}

  bool waitReady() const { return !geometry().isNull(); }
  QRect geometry() const { return process_.geometry(); }
  // The next report that starts with `prefix`, the ones before it skipped (empty after
  // 5 s).
  QByteArray waitFor(const QByteArray& prefix) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
      const auto line = process_.nextLine(5000 - int(clock.elapsed()));
      if (!line) break;
      if (const QByteArray report = translated(*line); report.startsWith(prefix)) return report;
    }
    return {};
  }

 private:
  // The receiver's "button <n> <x> <y>" and "key <modifier> <state> <keysym> <text>"
  // lines in the form above; an empty one for every other line.
  static QByteArray translated(const QString& line) {
    const QStringList f = line.split(' ');
    if (f.value(0) == QLatin1String("button")) return "BUTTON " + line.section(' ', 1).toUtf8();
    const QString text = line.section(' ', 4);
    if (f.value(0) != QLatin1String("key") || text.isEmpty()) return {};
    const bool shift = f.value(2).toUInt() & 1;  // ShiftMask
    return "KEY " + text.toUtf8().toPercentEncoding() + ' ' + (shift ? "1" : "0");
  }

  testsupport::ReceiverProcess process_;
};

int xdotool(const QStringList& arguments) {
  return QProcess::execute(QStringLiteral("xdotool"), arguments);
}

void moveTo(QPoint p) { xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())}); }

QPoint centreOf(const QWidget& w) { return w.mapToGlobal(w.rect().center()); }

// Timers that only the test fires.
constexpr int kNeverOnItsOwn = 1000000;

class BehaviourX11 : public OpenedProgram {
 public:
  static platform::Platform& services() { return platform::Platform::instance(); }
  // Shows the keyboard at 200,150 with self-hiding on, its delay fired only by the test.
  static bool showSelfHiding(Finestra1& k) {
    k.settings.EffettoScomparsa = true;
    k.TimerChiusuraKeyboard->setPeriod(kNeverOnItsOwn);
    k.setLeft(200);
    k.setTop(150);
    k.Show();
    return testsupport::waitPlaced(k);
  }
};

TEST_F(BehaviourX11, LeavingHidesIntoTheMiniWindowAndAClickBringsItBackInPlace) {
  Finestra1& k = keyboard();
  ASSERT_TRUE(showSelfHiding(k));
  const QPoint place(k.Left(), k.Top());

  moveTo(centreOf(k));
  ORVANTA_ASSERT_UNTIL(k.underMouse(), 5000);
  moveTo({1200, 900});
  // The pointer's leaving arms the self-hiding delay; its end hides the keyboard.
  ORVANTA_ASSERT_UNTIL(k.TimerChiusuraKeyboard->Mode() == 1, 5000);
  k.TimerChiusuraKeyboard->fire();
  Finestra2& mini = SingleInstance<Finestra2>::get();
  EXPECT_FALSE(k.isVisible());
  ASSERT_TRUE(testsupport::waitPlaced(mini));
  EXPECT_EQ(QPoint(mini.Left(), mini.Top()), place);

  moveTo(centreOf(mini));
  xdotool({"click", "1"});
  ORVANTA_ASSERT_UNTIL(k.isVisible(), 5000);
  ASSERT_TRUE(testsupport::waitPlaced(k));
  EXPECT_FALSE(mini.isVisible());
  EXPECT_FALSE(k.miniLink().FinestraMINI());
  EXPECT_EQ(QPoint(k.Left(), k.Top()), place);
  // Where the X server shows it: the strip on top of the keys, the keys at their place.
  const QRect shown = testsupport::windowInfo(QString::number(k.winId())).rect;
  EXPECT_EQ(shown.topLeft(), place - QPoint(0, TitleStrip::kHeight));
  EXPECT_EQ(shown.size(), QSize(k.Width(), k.Height() + TitleStrip::kHeight));
}

TEST_F(BehaviourX11, TheStripAndAnOpenMenuCountAsInsideTheKeyboard) {
  Finestra1& k = keyboard();
  ASSERT_TRUE(showSelfHiding(k));
  moveTo(centreOf(k));
  ORVANTA_ASSERT_UNTIL(k.underMouse(), 5000);

  // Resting on the strip is resting on the keyboard.
  TitleStrip* strip = k.titleStrip();
  ASSERT_NE(strip, nullptr);
  moveTo(strip->mapToGlobal(strip->partRect(TitleStrip::Part::Title).center()));
  ORVANTA_ASSERT_UNTIL(strip->underMouse(), 5000);
  QTest::qWait(200);
  EXPECT_EQ(k.TimerChiusuraKeyboard->Mode(), 0);

  // So is using the keyboard's menu, opened from the strip's menu button.
  QMenu* menu = keyboardMenuOf(k);
  ASSERT_NE(menu, nullptr);
  moveTo(strip->mapToGlobal(strip->partRect(TitleStrip::Part::Menu).center()));
  xdotool({"click", "1"});
  ORVANTA_ASSERT_UNTIL(menu->isVisible(), 5000);
  const QList<QAction*> actions = menu->actions();
  ASSERT_FALSE(actions.isEmpty());
  moveTo(menu->mapToGlobal(menu->actionGeometry(actions.first()).center()));
  QTest::qWait(200);
  EXPECT_EQ(k.TimerChiusuraKeyboard->Mode(), 0) << "the open menu counted as leaving";

  // The menu closed with the pointer away from the keyboard: now it has left.
  moveTo({1200, 900});
  menu->hide();
  ORVANTA_ASSERT_UNTIL(k.TimerChiusuraKeyboard->Mode() == 1, 5000);
  EXPECT_TRUE(k.isVisible());
}

TEST_F(BehaviourX11, LongPressGivesTheWindowUnderThePointerASecondaryClick) {
  Receiver receiver;
  ASSERT_TRUE(receiver.waitReady());
  Finestra1& k = keyboard();
  k.settings.MenuContestualiAttivi = true;
  k.settings.TempoMenuContestuali = 3;
  k.settings.TolleranzaMenu = 5;
  k.TimerMenu1->setPeriod(kNeverOnItsOwn);
  k.TimerMenu2->setPeriod(kNeverOnItsOwn);
  k.TimerMenu1->setMode(2);

  const QPoint at = receiver.geometry().center();
  moveTo(at);
  xdotool({"mousedown", "1"});
  ASSERT_FALSE(receiver.waitFor("BUTTON 1").isEmpty());
  ASSERT_TRUE(services().system().pointerButtonDown());

  k.TimerMenu1->fire();  // sees the press
  for (int i = 0; i < 3; ++i) k.TimerMenu2->fire();
  const QByteArray click = receiver.waitFor("BUTTON 3");
  xdotool({"mouseup", "1"});
  EXPECT_EQ(click, "BUTTON 3 " + QByteArray::number(at.x()) + ' ' + QByteArray::number(at.y()));
}

TEST_F(BehaviourX11, QuittingWithShiftLatchedLeavesNoKeyHeld) {
  Receiver receiver;
  ASSERT_TRUE(receiver.waitReady());
  Finestra1& k = keyboard();
  k.Show();
  // Shift latched as its key does it: the key-down stays posted until the next key.
  ASSERT_TRUE(services().keys().pressShiftKey(true));
  k.input().ScriviTastiModificatori(QStringLiteral("56"));
  ASSERT_TRUE(services().keys().pressKey('a', 0));
  EXPECT_EQ(receiver.waitFor("KEY "), "KEY A 1");

  ASSERT_TRUE(program->requestQuit());
  EXPECT_EQ(SingleInstance<Finestra1>::existing(), nullptr);

  // What the user types next arrives without Shift.
  ASSERT_TRUE(services().keys().pressKey('a', 0));
  EXPECT_EQ(receiver.waitFor("KEY "), "KEY a 0");
}

TEST_F(BehaviourX11, DoubleClickOnTheTitleStripRollsTheWindowUpAndDown) {
  Finestra1& k = keyboard();
  k.settings.FinestraCollassabile = true;
  k.setLeft(150);
  k.setTop(120);
  k.Show();
  ASSERT_TRUE(testsupport::waitPlaced(k));
  const int height = k.Height();
  // The middle of the strip's title, 8 px above the content.
  const QPoint title(k.Left() + k.Width() / 2, k.Top() - 8);
  moveTo(title);
  xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
  ORVANTA_ASSERT_UNTIL(k.titleBar().FinestraCOLLASSATA(), 5000);
  // Rolled up, only the strip shows.
  ORVANTA_WAIT_UNTIL(k.Height() <= 1, 5000);
  xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
  ORVANTA_ASSERT_UNTIL(!k.titleBar().FinestraCOLLASSATA(), 5000);
  ASSERT_TRUE(testsupport::waitPlaced(k));
  EXPECT_EQ(k.Height(), height);
}

// The quit confirmation that is showing, or nullptr.
AvvisoQuit* shownConfirmation() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<AvvisoQuit*>(w); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

TEST_F(BehaviourX11, KeyboardStaysClickableWhileTheQuitConfirmationWaits) {
  Finestra1& k = keyboard();
  k.settings.AvvisoQuitDisattivato = false;
  k.settings.ToolbarAttiva = true;
  k.setLeft(100);
  k.setTop(100);
  k.Show();
  k.keyLayout().RidimensionaTastiera();
  ASSERT_TRUE(testsupport::waitPlaced(k));
  ASSERT_TRUE(k.TastoMINI->isVisible());

  bool clickedMeanwhile = false;
  bool answered = false;
  // The user, while the confirmation waits: a click on the keyboard's mini-window key,
  // then on "Cancel".
  QTimer::singleShot(0, [&] {
    AvvisoQuit* dialog = nullptr;
    for (int i = 0; i < 100 && !(dialog = shownConfirmation()); ++i) QTest::qWait(50);
    if (!dialog || !QTest::qWaitForWindowExposed(dialog)) return;
    moveTo(centreOf(*k.TastoMINI));
    xdotool({"click", "1"});
    for (int i = 0; i < 100 && !k.miniLink().FinestraMINI(); ++i) QTest::qWait(20);
    clickedMeanwhile = k.miniLink().FinestraMINI();
    moveTo(centreOf(*dialog->PushButton2));
    xdotool({"click", "1"});
    answered = true;
  });
  EXPECT_FALSE(program->requestQuit());
  EXPECT_TRUE(answered);
  EXPECT_TRUE(clickedMeanwhile);
  EXPECT_NE(SingleInstance<Finestra1>::existing(), nullptr);
  EXPECT_FALSE(App().Chiudi);
}

}  // namespace
