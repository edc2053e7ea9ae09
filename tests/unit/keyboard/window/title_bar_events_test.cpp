// The title-bar event source: which window events reach which handler, with what
// arguments, and what a handler's result does to the window.
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <memory>

#include "framework/TitleStrip.h"
#include "framework/Window.h"
#include "keyboard/window/TitleBarEvents.h"

namespace {

struct MouseUpCall {
  float x, y;
  int button, clickcount;
};

class TitleBarEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window->setHasTitleStrip(true);
    TitleStrip* strip = window->titleStrip();
    ASSERT_NE(strip, nullptr);
    strip->setHasCollapseBox(true);
    strip->setHasZoomBox(true);
    strip->setHasToolbarButton(true);
    window->setTop(200);
    window->setLeft(100);
    window->setSize(300, 120);
    window->Show();

    auto record = [this](const char* name, bool result) {
      return [this, name, result] {
        calls << QString::fromLatin1(name);
        return result;
      };
    };
    events.WindowToolbarButtonClicked = record("toolbar", false);
    events.WindowExpanded = record("expanded", false);
    events.WindowCollapse = [this] {
      calls << QStringLiteral("collapse");
      return collapseHandled;
    };
    events.WindowZoom = [this] {
      calls << QStringLiteral("zoom");
      return zoomHandled;
    };
    events.WindowRestoreFromDock = record("restore", false);
    events.MouseUp = [this](float x, float y, int, int button, int clickcount, int) {
      calls << QStringLiteral("mouseup");
      mouseUps.push_back({x, y, button, clickcount});
      return false;
    };
    events.WindowClickContentRgn = [this](int, int, float, float, float x, float y, int, int button,
                                          int, int) {
      calls << QStringLiteral("content %1,%2 button %3").arg(x).arg(y).arg(button);
      return false;
    };
  }
  void TearDown() override { window->Hide(); }

  TitleStrip& strip() const { return *window->titleStrip(); }

  std::unique_ptr<Window> window = std::make_unique<Window>();
  TitleBarEvents events;
  QStringList calls;
  std::vector<MouseUpCall> mouseUps;
  bool collapseHandled = false;
  bool zoomHandled = false;
};

TEST_F(TitleBarEventsTest, NothingIsReportedBeforeListen) {
  emit strip().toolbarClicked();
  emit strip().mouseReleased(QPoint(5, 5), 2);
  window->setWindowState(Qt::WindowMinimized);
  QCoreApplication::processEvents();
  EXPECT_TRUE(calls.isEmpty()) << calls.join(", ").toStdString();
  EXPECT_EQ(events.listenedWindow(), nullptr);
}

TEST_F(TitleBarEventsTest, StripButtonsReachTheirHandlers) {
  events.Listen(window.get());
  EXPECT_EQ(events.listenedWindow(), window.get());
  emit strip().toolbarClicked();
  emit strip().toolbarClicked();
  EXPECT_EQ(calls, QStringList({"toolbar", "toolbar"}));
}

TEST_F(TitleBarEventsTest, MouseUpInTheStripReportsGlobalPixelsAndClickCount) {
  events.Listen(window.get());
  const QPoint local(40, 8);
  const QPoint global = strip().mapToGlobal(local);
  emit strip().mouseReleased(local, 1);
  emit strip().mouseReleased(local, 2);
  ASSERT_EQ(mouseUps.size(), 2u);
  EXPECT_EQ(mouseUps[1].x, float(global.x()));
  EXPECT_EQ(mouseUps[1].y, float(global.y()));
  EXPECT_EQ(mouseUps[0].clickcount, 1);
  EXPECT_EQ(mouseUps[1].clickcount, 2);
  EXPECT_EQ(mouseUps[1].button, 1);
}

// The collapse and zoom boxes ask their handler first; a handler that handles the event
// keeps the window as it is, otherwise the window minimises or maximises.
TEST_F(TitleBarEventsTest, BoxesMinimiseAndMaximiseUnlessTheHandlerTakesThemOver) {
  struct Case {
    bool handled;
    bool changes;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.handled);
    collapseHandled = zoomHandled = c.handled;
    window->setWindowState(Qt::WindowNoState);
    events.Listen(window.get());
    calls.clear();

    emit strip().collapseClicked();
    QCoreApplication::processEvents();
    EXPECT_EQ(bool(window->windowState() & Qt::WindowMinimized), c.changes);
    EXPECT_EQ(calls.count(QStringLiteral("collapse")), 1);  // reported once, not again
    window->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();

    calls.clear();
    emit strip().zoomClicked();
    QCoreApplication::processEvents();
    EXPECT_EQ(bool(window->windowState() & Qt::WindowMaximized), c.changes);
    EXPECT_EQ(calls.count(QStringLiteral("zoom")), 1);
  }
}

// Minimising and maximising by the window system (a task bar, a key) are reported too.
TEST_F(TitleBarEventsTest, WindowStateChangesAreReported) {
  events.Listen(window.get());
  window->setWindowState(Qt::WindowMinimized);
  QCoreApplication::processEvents();  // reported once the change is through
  window->setWindowState(Qt::WindowNoState);
  EXPECT_EQ(calls, QStringList({"collapse", "expanded"}));

  // A zoom that the handler takes over leaves the window unmaximised.
  calls.clear();
  zoomHandled = true;
  window->setWindowState(Qt::WindowMaximized);
  QCoreApplication::processEvents();
  EXPECT_EQ(calls, QStringList({"zoom"}));
  EXPECT_FALSE(window->windowState() & Qt::WindowMaximized);
}

TEST_F(TitleBarEventsTest, ClickInTheContentIsReported) {
  events.Listen(window.get());
  QWidget* content = window->content();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 40),
                    content->mapToGlobal(QPointF(30, 40)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(content, &press);
  EXPECT_EQ(calls, QStringList({"content 30,40 button 1"}));
}

TEST_F(TitleBarEventsTest, ListeningToAnotherWindowStopsTheFirst) {
  Window other;
  other.setHasTitleStrip(true);
  events.Listen(window.get());
  events.Listen(&other);
  emit strip().toolbarClicked();
  EXPECT_TRUE(calls.isEmpty());
  ASSERT_NE(other.titleStrip(), nullptr);
  emit other.titleStrip()->toolbarClicked();
  EXPECT_EQ(calls, QStringList({"toolbar"}));
}

// A strip switched off and on again is a new strip; its clicks still arrive.
TEST_F(TitleBarEventsTest, FollowsARebuiltStrip) {
  events.Listen(window.get());
  window->setHasTitleStrip(false);
  window->setHasTitleStrip(true);
  ASSERT_NE(window->titleStrip(), nullptr);
  window->titleStrip()->setHasToolbarButton(true);
  QCoreApplication::processEvents();
  emit window->titleStrip()->toolbarClicked();
  EXPECT_EQ(calls, QStringList({"toolbar"}));
}

// A real double click on the strip's title: the mouse-up lands above the content, inside
// the window's width, which is where a roll-up looks for it.
TEST_F(TitleBarEventsTest, DoubleClickOnTheTitleReportsItsMouseUpAboveTheContent) {
  events.Listen(window.get());
  const QRect title = strip().partRect(TitleStrip::Part::Title);
  ASSERT_FALSE(title.isEmpty());
  // As a window system delivers it: click, then press, double click and release.
  QTest::mouseClick(&strip(), Qt::LeftButton, Qt::NoModifier, title.center());
  QTest::mouseDClick(&strip(), Qt::LeftButton, Qt::NoModifier, title.center());
  QTest::mouseRelease(&strip(), Qt::LeftButton, Qt::NoModifier, title.center());
  ASSERT_FALSE(mouseUps.empty());
  const MouseUpCall& last = mouseUps.back();
  EXPECT_EQ(last.clickcount, 2);
  EXPECT_GT(last.x, float(window->Left()));
  EXPECT_LT(last.x, float(window->Left() + window->Width()));
  EXPECT_GT(last.y, float(window->Top() - TitleStrip::kHeight));
  EXPECT_LT(last.y, float(window->Top()));
}

}  // namespace
