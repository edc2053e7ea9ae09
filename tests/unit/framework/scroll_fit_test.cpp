// A window of fixed design on a screen lower than the design: it takes the room it has,
// its controls scroll and the buttons that close it stay in view at their distance to the
// bottom edge; where the design fits, nothing changes.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "framework/ScrollFit.h"
#include "framework/Window.h"

namespace {

// A design with a field at the top and OK 34 px above the bottom edge.
struct Design {
  explicit Design(int height) {
    window.setResizable(false);
    window.setSize(400, height);
    field = new QLineEdit(&window);
    field->setGeometry(10, 10, 100, 20);
    ok = new QPushButton(QStringLiteral("OK"), &window);
    ok->setGeometry(300, height - 34, 69, 20);
    ScrollFit::attach(window, {ok});
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
  }
  Window window;
  QLineEdit* field = nullptr;
  QPushButton* ok = nullptr;
};

int areaHeight() { return QGuiApplication::primaryScreen()->availableGeometry().height(); }

TEST(ScrollFit, ADesignThatFitsKeepsItsSizeAndItsControls) {
  Design d(300);
  ScrollFit* fit = ScrollFit::of(d.window);
  ASSERT_NE(fit, nullptr);
  EXPECT_FALSE(fit->scrolls());
  EXPECT_EQ(fit->scrollArea(), nullptr);
  EXPECT_EQ(QSize(d.window.Width(), d.window.Height()), QSize(400, 300));
  EXPECT_EQ(d.field->parentWidget(), &d.window);
  EXPECT_EQ(d.ok->pos(), QPoint(300, 266));
}

TEST(ScrollFit, ADesignTallerThanTheAreaScrollsWithItsButtonsInView) {
  const int tall = areaHeight() + 200;
  Design d(tall);
  ScrollFit* fit = ScrollFit::of(d.window);
  ASSERT_NE(fit, nullptr);
  EXPECT_TRUE(fit->scrolls());
  EXPECT_EQ(fit->designSize(), QSize(400, tall));
  EXPECT_LE(d.window.frameGeometry().height(), areaHeight());
  ASSERT_NE(fit->scrollArea(), nullptr);
  EXPECT_TRUE(fit->scrollArea()->isAncestorOf(d.field)) << "the controls scroll";
  EXPECT_EQ(d.ok->parentWidget(), &d.window) << "OK does not";
  EXPECT_TRUE(d.window.rect().contains(d.ok->geometry()));
  EXPECT_EQ(d.window.height() - d.ok->y(), 34) << "at its distance to the bottom edge";
  EXPECT_TRUE(fit->scrollArea()->verticalScrollBar()->isVisible());

  // The design shrinks below the area (another tab): shown whole again, OK where the
  // design puts it.
  d.window.setHeight(300);
  d.ok->move(300, 266);
  QCoreApplication::processEvents();
  EXPECT_FALSE(fit->scrolls());
  EXPECT_EQ(QSize(d.window.Width(), d.window.Height()), QSize(400, 300));
  EXPECT_EQ(d.ok->pos(), QPoint(300, 266));

  // And grows past it again.
  d.window.setHeight(tall);
  d.ok->move(300, tall - 34);
  QCoreApplication::processEvents();
  EXPECT_TRUE(fit->scrolls());
  EXPECT_LE(d.window.frameGeometry().height(), areaHeight());
  EXPECT_EQ(d.window.height() - d.ok->y(), 34);
}

}  // namespace
