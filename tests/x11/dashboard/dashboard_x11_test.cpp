// The dashboard keyboard really types: under a private X server (with and without a
// window manager), with a Qt text field in another process holding the focus, a real
// pointer clicks the keyboard's Dash key and the dashboard's keys, and the field
// receives the text. The field keeps the focus throughout.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>

#include <memory>

#include "dashboard/FinestraDashboard.h"
#include "framework/SingleInstance.h"
#include "framework/TitleStrip.h"
#include "keyboard/window/Finestra1.h"
#include "platform/Platform.h"
#include "support/TextFieldReceiver.h"
#include "support/Wait.h"
#include "support/X11Program.h"

namespace {

bool setLayout(const QString& layout) {
  return QProcess::execute(QStringLiteral("setxkbmap"), {layout}) == 0;
}

void moveAway() { QProcess::execute(QStringLiteral("xdotool"), {"mousemove", "1200", "20"}); }

Finestra1& keyboard() { return SingleInstance<Finestra1>::get(); }
FinestraDashboard* dashboard() { return SingleInstance<FinestraDashboard>::existing(); }

// The screen point at the centre of a widget, once the window system has placed its
// window. The place is the X server's (a window manager that reparents the window can
// leave Qt with a stale one for a moment): the window is viewable and stays put over two
// reads 50 ms apart.
QPoint placedCentre(const QWidget* widget) {
  QWidget* window = widget->window();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
  const QString id = QString::number(window->winId());
  QRect last = testsupport::windowInfo(id).rect;
  EXPECT_TRUE(testsupport::waitUntil(
      [&] {
        QTest::qWait(50);
        const testsupport::WindowInfo now = testsupport::windowInfo(id);
        const bool settled = now.viewable && now.rect == last;
        last = now.rect;
        return settled;
      },
      3000))
      << "the window did not settle";
  return last.topLeft() + widget->mapTo(window, widget->rect().center());
}

void clickOn(const QWidget* widget) { testsupport::clickAt(placedCentre(widget)); }

QString shows(const bottone* key) { return BevelButton::displayedText(key->Caption()); }

class DashboardX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(platform::Platform::instance().backendName(), "x11");
    ASSERT_TRUE(setLayout("us"));
    Finestra1& w = keyboard();
    w.settings.AutoClick = false;
    w.settings.MultiClick = false;
    w.settings.SuonoTasto = false;
    w.settings.ToolbarAttiva = true;
    w.settings.DashTop = 0;
    w.settings.DashLeft = 0;
    w.setLeft(40);
    w.setTop(120);
    w.Show();
    w.keyLayout().RidimensionaTastiera();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ORVANTA_ASSERT_UNTIL(w.input().LinguaTastiera() == QLatin1String("English (US)"), 5000);
    moveAway();
    receiver_ = std::make_unique<testsupport::TextFieldReceiver>();
    ASSERT_TRUE(receiver_->ready());
  }

  void TearDown() override {
    if (FinestraDashboard* d = dashboard()) d->Close();
    EXPECT_FALSE(receiver_->lostFocus()) << "the dashboard or the keyboard took the focus";
    receiver_.reset();
    moveAway();
    setLayout("us");
    // A test that failed with Caps Lock on leaves the next one unlocked.
    platform::Platform::instance().keys().pressKey(0, platform::VkCapsLock, false);
  }

  // Clicks the keyboard's Dash key and waits for the dashboard to be on screen.
  FinestraDashboard* openByDashKey() {
    Finestra1& w = keyboard();
    EXPECT_TRUE(w.TastoDashboard->isVisible()) << "the toolbar row is not shown";
    clickOn(w.TastoDashboard);
    if (!testsupport::waitUntil([&] { return !w.isVisible(); }, 5000)) {
      ADD_FAILURE() << "the keyboard did not hide";
      return nullptr;
    }
    if (!testsupport::waitUntil([] { return dashboard() && dashboard()->isVisible(); }, 5000)) {
      ADD_FAILURE() << "the dashboard did not show";
      return nullptr;
    }
    FinestraDashboard* d = dashboard();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
    return d;
  }

  // Clicks the dashboard's close box.
  static void clickCloseBox(FinestraDashboard& d) {
    TitleStrip* strip = d.titleStrip();
    ASSERT_NE(strip, nullptr);
    const QRect box = strip->partRect(TitleStrip::Part::Close);
    ASSERT_FALSE(box.isEmpty());
    testsupport::clickAt(placedCentre(strip) - strip->rect().center() + box.center());
  }

  ::testing::AssertionResult receives(const QString& text) {
    if (testsupport::waitUntil([&] { return receiver_->text() == text; }, 5000))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the field holds \"" << receiver_->text().toStdString()
                                         << "\", not \"" << text.toStdString() << "\"";
  }

  std::unique_ptr<testsupport::TextFieldReceiver> receiver_;
};

TEST_F(DashboardX11, TheDashKeyOpensTheDashboardAndShiftThen7TypesAnAmpersand) {
  FinestraDashboard* d = openByDashKey();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(keyboard().isVisible());
  EXPECT_EQ(shows(d->Tasto(8)), QStringLiteral("7"));
  clickOn(d->TastoShift1);
  ORVANTA_ASSERT_UNTIL(d->TastoShift2->Value(), 5000);
  EXPECT_EQ(shows(d->Tasto(8)), QStringLiteral("&"));
  clickOn(d->Tasto(8));
  EXPECT_TRUE(receives(QStringLiteral("&")));
  // Shift went with the key; the next key types unshifted.
  ORVANTA_ASSERT_UNTIL(!d->TastoShift1->Value(), 5000);
  clickOn(d->Tasto(26));
  EXPECT_TRUE(receives(QStringLiteral("&a")));
}

TEST_F(DashboardX11, AfterALayoutSwitchTheNextOpeningShowsItsCaptions) {
  FinestraDashboard* d = openByDashKey();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(shows(d->Tasto(14)), QStringLiteral("q"));
  EXPECT_EQ(shows(d->TastoOpt1), QStringLiteral("Alt"));
  EXPECT_EQ(shows(d->TastoOpt2), QStringLiteral("Alt"));
  clickCloseBox(*d);
  ORVANTA_ASSERT_UNTIL(dashboard() == nullptr && keyboard().isVisible(), 5000);

  ASSERT_TRUE(setLayout("fr"));
  ORVANTA_ASSERT_UNTIL(
      platform::Platform::instance().layout().layoutName().contains(QLatin1String("French")), 5000);
  moveAway();
  d = openByDashKey();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(shows(d->Tasto(14)), QStringLiteral("a"));
  EXPECT_EQ(shows(d->Tasto(15)), QStringLiteral("z"));
  EXPECT_EQ(shows(d->Tasto(26)), QStringLiteral("q"));
  EXPECT_EQ(shows(d->Tasto(35)), QStringLiteral("m"));
  EXPECT_EQ(shows(d->Tasto(2)), QStringLiteral("&"));
  // The left Option key is Alt on every layout; the right one chooses the third level.
  EXPECT_EQ(shows(d->TastoOpt1), QStringLiteral("Alt"));
  EXPECT_EQ(shows(d->TastoOpt2), QStringLiteral("AltGr"));
  clickOn(d->Tasto(14));
  EXPECT_TRUE(receives(QStringLiteral("a")));
}

// Caps Lock locked elsewhere (the hardware keyboard, another program) shows on the
// dashboard's Lock key and in its captions; closing leaves that lock as it is, and the
// keyboard shows it too.
TEST_F(DashboardX11, TheLockKeyAndTheCaptionsFollowTheServersCapsLock) {
  FinestraDashboard* d = openByDashKey();
  ASSERT_NE(d, nullptr);
  QProcess::execute(QStringLiteral("xdotool"), {"key", "Caps_Lock"});
  ORVANTA_ASSERT_UNTIL(d->TastoLock->Value() && shows(d->Tasto(26)) == "A", 5000);
  clickOn(d->Tasto(26));
  EXPECT_TRUE(receives(QStringLiteral("A")));
  clickCloseBox(*d);
  ORVANTA_ASSERT_UNTIL(dashboard() == nullptr && keyboard().isVisible(), 5000);
  EXPECT_TRUE(keyboard().TastoLock->Value());
  clickOn(keyboard().TastoLock);  // releases it
  ORVANTA_ASSERT_UNTIL(!keyboard().TastoLock->Value(), 5000);
  bottone* a = keyboard().Tasto(26);
  ORVANTA_ASSERT_UNTIL(shows(a) == "a", 5000);
  clickOn(a);
  EXPECT_TRUE(receives(QStringLiteral("Aa")));
}

TEST_F(DashboardX11, ClosingWithShiftLatchedLeavesTheNextKeyUnshifted) {
  FinestraDashboard* d = openByDashKey();
  ASSERT_NE(d, nullptr);
  clickOn(d->TastoShift1);
  ORVANTA_ASSERT_UNTIL(d->TastoShift2->Value(), 5000);
  // Where the X server shows the dashboard's content area.
  const QPoint shownAt = placedCentre(d->content()) - d->content()->rect().center();
  clickCloseBox(*d);
  ORVANTA_ASSERT_UNTIL(dashboard() == nullptr && keyboard().isVisible(), 5000);
  // The next opening finds it there.
  EXPECT_EQ(QPoint(keyboard().settings.DashLeft, keyboard().settings.DashTop), shownAt);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&keyboard()));
  // The keyboard's own key of "a" types a small letter: nothing stayed held.
  bottone* a = keyboard().Tasto(26);
  ASSERT_EQ(shows(a), QStringLiteral("a"));
  clickOn(a);
  EXPECT_TRUE(receives(QStringLiteral("a")));
}

}  // namespace
