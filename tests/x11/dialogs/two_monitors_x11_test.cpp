// Two monitors side by side (RandR monitors on the test's X server, see two-monitors),
// without a window manager, under openbox and under xfwm4: the start keeps the keyboard
// where it was on whichever monitor that is, brings it inside the nearest one from a place
// on none, and our windows open on the keyboard's monitor. (xfwm4's work area covers the
// first monitor only, so Qt gives the second no available area: its whole area counts.)
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <memory>
#include <string>

#include "framework/Placement.h"
#include "x11/dialogs/DialogWindows.h"

namespace {

using namespace dialogtest;

QScreen* screenOf(const QRect& rect) { return QGuiApplication::screenAt(rect.center()); }

class TwoMonitors : public ::testing::Test {
 public:
  void SetUp() override {
    QDir(preferencesFolder()).removeRecursively();
    DialogFixture::moveAway();
    ORVANTA_ASSERT_UNTIL(QGuiApplication::screens().size() == 2, 5000)
        << "the X server shows no two monitors";
    start();
  }
  void TearDown() override {
    DialogFixture::moveAway();
    stop();
  }

  void start() { program = testsupport::startQuietProgram(); }
  void stop() { stopProgram(program); }

  // The keyboard's content area put at `at`, kept in the preferences file, and the
  // program started again.
  void restartWithKeyboardAt(QPoint at) {
    Finestra1& k = keyboard();
    k.setLeft(at.x());
    k.setTop(at.y());
    ASSERT_TRUE(k.RegistraPref());
    stop();
    start();
  }

  QScreen* left() const { return QGuiApplication::screens().value(0); }
  QScreen* right() const { return QGuiApplication::screens().value(1); }

  std::unique_ptr<app> program;
};

TEST_F(TwoMonitors, TheStartKeepsThePlaceOnAConnectedMonitor) {
  ASSERT_EQ(left()->geometry(), QRect(0, 0, 1280, 800));
  ASSERT_EQ(right()->geometry(), QRect(1280, 0, 1280, 800));
  const struct {
    const char* name;
    QPoint stored;
    QPoint expected;  // where it starts; none: anywhere inside the right monitor
    QScreen* (TwoMonitors::*monitor)() const;
  } cases[] = {
      {"on the second monitor", {1500, 224}, {1500, 224}, &TwoMonitors::right},
      {"on the first monitor", {300, 224}, {300, 224}, &TwoMonitors::left},
      {"beyond the second monitor's right edge", {2700, 224}, {}, &TwoMonitors::right},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restartWithKeyboardAt(c.stored);
    Finestra1& k = keyboard();
    ASSERT_TRUE(testsupport::waitPlaced(k));
    const QRect frame = k.frameGeometry();
    SCOPED_TRACE(testing::Message() << "keyboard at " << frame.x() << "," << frame.y());
    if (!c.expected.isNull()) {
      EXPECT_EQ(QPoint(k.Left(), k.Top()), c.expected);
    }
    EXPECT_TRUE(availableAreaOf(*(this->*c.monitor)()).contains(frame))
        << "the keyboard does not lie on the monitor it was left on";
  }
}

struct Opening {
  const char* name;
  Opened window;
};

const Opening kOpenings[] = {
    {"Preferences", Opened::Preferences}, {"About", Opened::About},
    {"Labels", Opened::Labels},           {"Password", Opened::Password},
    {"OtherSize", Opened::OtherSize},     {"SaveAs", Opened::SaveAs},
};

void PrintTo(const Opening& o, std::ostream* os) { *os << o.name; }

class EachWindowOnTheKeyboardsMonitor : public TwoMonitors,
                                        public ::testing::WithParamInterface<Opening> {};

TEST_P(EachWindowOnTheKeyboardsMonitor, OpensThere) {
  const Opening o = GetParam();
  for (const QPoint at : {QPoint(1500, 224), QPoint(200, 224)}) {
    SCOPED_TRACE(testing::Message() << "keyboard at " << at.x() << "," << at.y());
    restartWithKeyboardAt(at);
    Finestra1& k = keyboard();
    ASSERT_TRUE(testsupport::waitPlaced(k));
    QScreen* monitor = screenOf(k.frameGeometry());
    ASSERT_NE(monitor, nullptr);
    prepareFor(o.window);
    EXPECT_TRUE(openAndCheck(o.window, [&](QWidget& window) {
      EXPECT_TRUE(testsupport::waitPlaced(window));
      const QRect frame = window.frameGeometry();
      EXPECT_TRUE(availableAreaOf(*monitor).contains(frame))
          << "the window lies at " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
          << frame.height() << ", off the keyboard's monitor";
    })) << "the window did not show";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, EachWindowOnTheKeyboardsMonitor, ::testing::ValuesIn(kOpenings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
