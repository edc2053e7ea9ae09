/*
 * Exercises the bevel button and the disclosure triangle through synthetic mouse events, and
 * checks which owner callbacks run, in what order and with which value. The fixture's callbacks
 * append to one shared string list, so a whole press and release is judged by comparing that list.
 * Timing tests count paint events instead, to show that an action runs before any redraw. The
 * remaining tests cover captions, drawing and the pop-up rows, partly on buttons of their own.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include "framework/BevelButton.h"
#include "framework/Controls.h"
#include "qt_main.h"

namespace {

struct ButtonFixture : ::testing::Test {
  void SetUp() override {
    testApp();
    window.resize(200, 100);
    // The window is the button's parent and deletes it, so the fixture keeps only a plain pointer.
    button = new BevelButton(&window);
    button->setGeometry(10, 10, 60, 30);
    button->Action = [this] { calls << "action"; };
    button->MouseUp = [this](int x, int y) {
      calls << QStringLiteral("up %1,%2").arg(x).arg(y);
      return true;
    };
    window.show();
  }
  QWidget window;
  BevelButton* button = nullptr;
  QStringList calls;
};

// The result of MouseDown picks the path of the release. True makes it a held press that ends in
// MouseUp, false or no handler makes it a click that ends in Action, and the two never both run.
TEST_F(ButtonFixture, MouseDownDecidesBetweenAClickAndAHeldPress) {
  struct Case {
    const char* what;
    std::function<bool(int, int)> down;
    QStringList expected;
  };
  const Case cases[] = {
      {"down takes the press", [](int, int) { return true; }, {"down 5,6", "up 7,8"}},
      {"down declines", [](int, int) { return false; }, {"down 5,6", "action"}},
      {"no down handler", nullptr, {"action"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    calls.clear();
    if (c.down) {
      button->MouseDown = [this, down = c.down](int x, int y) {
        calls << QStringLiteral("down %1,%2").arg(x).arg(y);
        return down(x, y);
      };
    } else {
      // All rows share one button, so the handler of the row before has to be removed. Otherwise
      // the last row would still log "down 5,6".
      button->MouseDown = nullptr;
    }
    // Press and release use different points so that the log shows each handler getting its own
    // position: 5,6 for the press and 7,8 for the release.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(7, 8));
    EXPECT_EQ(calls, c.expected);
    EXPECT_FALSE(button->isDown());
  }
}

TEST_F(ButtonFixture, QuickSecondClickIsASecondClick) {
  // The window system turns the second of two quick presses into a double click.
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 6));
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 6));
  // This event stands in for the second press. A button that reacted only to plain presses would
  // log one action here instead of two.
  QTest::mouseDClick(button, Qt::LeftButton, {}, QPoint(5, 6));
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 6));
  EXPECT_EQ(calls, (QStringList{"action", "action"}));
}

TEST_F(ButtonFixture, ReleaseOutsideIsNoClick) {
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 6));
  // The point is relative to the button, which is 60 by 30, so 150,80 lies well outside it.
  // MouseUp stays silent too, because no MouseDown handler took the press.
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(150, 80));
  EXPECT_TRUE(calls.isEmpty());
}

// Counts the paints of a widget.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // Returning false passes the event on, so the button still paints itself while it is being
    // counted.
    return false;
  }
};

TEST_F(ButtonFixture, AClickRunsTheActionBeforeTheButtonIsDrawnReleased) {
  // A key's keystroke goes out first; drawing waits for the next event-loop turn.
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 6));
  // Lets any paint caused by the press happen before counting starts, so that only paints after
  // this point are measured.
  QCoreApplication::processEvents();
  PaintCounter counter;
  button->installEventFilter(&counter);
  // Both start values are ones the checks reject, so an action that never ran fails the test
  // instead of passing by accident.
  int paintsBeforeAction = -1;
  bool downInAction = true;
  button->Action = [&] {
    paintsBeforeAction = counter.paints;
    downInAction = button->isDown();
  };
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 6));
  EXPECT_EQ(paintsBeforeAction, 0);
  EXPECT_FALSE(downInAction);
  QCoreApplication::processEvents();
  EXPECT_GE(counter.paints, 1) << "the released face is drawn afterwards";
  EXPECT_FALSE(button->isDown());
}

TEST_F(ButtonFixture, AQuickClickPaintsNothingBetweenThePressAndTheAction) {
  PaintCounter counter;
  // Here the counter is in place before the press, so a paint of the pressed face would count as
  // well.
  button->installEventFilter(&counter);
  int paintsBeforeAction = -1;
  button->Action = [&] { paintsBeforeAction = counter.paints; };
  // The loop turns between the press and the release: still no paint holds up the action.
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 6));
  QCoreApplication::processEvents();
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 6));
  EXPECT_EQ(paintsBeforeAction, 0);
  QCoreApplication::processEvents();
  EXPECT_GE(counter.paints, 1) << "the released face is drawn afterwards";
}

TEST_F(ButtonFixture, ToggleTypeFlipsValueBeforeActionAndPushTypeLeavesIt) {
  bool valueInAction = false;
  button->Action = [&] { valueInAction = button->Value(); };
  // With type 1 each click flips the value, and the action already sees the new one: the first
  // click gives true inside and after the action, the second gives false.
  button->setButtonType(1);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(button->Value());
  EXPECT_TRUE(valueInAction);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(button->Value());

  button->setButtonType(0);
  button->setValue(true);  // drawn pressed, kept through clicks
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(button->Value());
}

TEST_F(ButtonFixture, EnterAndExitReachTheOwnerAndKeysNeverTakeFocus) {
  button->MouseEnter = [this] { calls << "enter"; };
  button->MouseExit = [this] { calls << "exit"; };
  // The events are sent straight to the button, so the result does not depend on where the real
  // pointer is.
  QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(13, 13));
  QCoreApplication::sendEvent(button, &enter);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(button, &leave);
  EXPECT_EQ(calls, (QStringList{"enter", "exit"}));
  EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

// A single ampersand is dropped and a pair becomes one. In "&&&" the first two give "&" and the
// one left over vanishes, just as the trailing one in "x&" does.
TEST(BevelButtonCaption, AmpersandIsAMarkerAndDoubledShowsOnce) {
  struct Case {
    QString caption;
    QString shown;
  };
  const Case cases[] = {
      {"&1", "1"},     {"&&", "&"},
      {"A&&B", "A&B"}, {"&", ""},
      {"&&&", "&"},    {"x&", "x"},
      {"Esc", "Esc"},  {QString::fromUtf8("\u21E7"), QString::fromUtf8("\u21E7")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BevelButton::displayedText(c.caption), c.shown) << c.caption.toStdString();
  }
}

TEST(BevelButtonCaption, CaptionMakesNoShortcutAndTextSizeIsPixels) {
  testApp();
  QWidget window;
  BevelButton button(&window);
  button.setCaption("&1");
  button.setTextSize(17);
  EXPECT_EQ(button.captionFont().pixelSize(), 17);
  EXPECT_TRUE(button.text().isEmpty()) << "no text handed to Qt, so no Alt shortcut";
  EXPECT_EQ(button.shortcut(), QKeySequence());
}

TEST(BevelButtonLook, BevelAndValueChangeWhatIsDrawn) {
  testApp();
  BevelButton button;
  button.resize(40, 30);
  button.setCaption("Q");
  // Grabbing renders the widget into an image without showing it. The images are only compared
  // with each other, so no exact look is fixed here.
  const auto draw = [&] { return button.grab().toImage(); };
  const QImage flat = draw();
  button.setBevel(3);
  const QImage raised = draw();
  button.setValue(true);
  const QImage pressed = draw();
  EXPECT_NE(flat, raised);
  EXPECT_NE(raised, pressed);
}

TEST_F(ButtonFixture, PopUpRowsSetMenuValueAndRunAction) {
  button->setHasMenu(1);
  button->AddRow("Greeting");
  button->AddRow("Address & phone");
  EXPECT_EQ(button->ListCount(), 2);
  EXPECT_EQ(button->List(1), "Address & phone");
  // Starts at -2 because -1 is what MenuValue gives when no row is chosen, so a missing action
  // cannot be confused with an empty choice.
  int chosenInAction = -2;
  button->Action = [&] { chosenInAction = button->MenuValue(); };
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
  auto* menu = button->findChild<QMenu*>();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 2);
  // List returns the row as it was added, while the menu action needs the ampersand doubled, since
  // Qt would take a single one as a mnemonic marker.
  EXPECT_EQ(menu->actions()[1]->text(), "Address && phone");
  // Rows count from zero, so the second one gives 1, and MenuValue must be set by the time Action
  // runs.
  menu->actions()[1]->trigger();
  EXPECT_EQ(chosenInAction, 1);
  menu->close();
  button->DeleteAllRows();
  EXPECT_EQ(button->ListCount(), 0);
  // Deleting the rows also drops the earlier choice of 1, so no stale index outlives its row.
  EXPECT_EQ(button->MenuValue(), -1);
}

TEST(DisclosureTriangleValue, ValueFromCodeRunsNoActionButAClickDoes) {
  testApp();
  DisclosureTriangle triangle;
  int actions = 0;
  triangle.Action = [&] { ++actions; };
  triangle.setValue(true);
  EXPECT_TRUE(triangle.Value());
  EXPECT_EQ(actions, 0);
  triangle.resize(12, 12);
  triangle.show();
  // The value was set to true from code, so this click turns it back to false and brings the
  // action count from 0 to 1.
  QTest::mouseClick(&triangle, Qt::LeftButton, {}, QPoint(6, 6));
  EXPECT_FALSE(triangle.Value());
  EXPECT_EQ(actions, 1);
}

}  // namespace
