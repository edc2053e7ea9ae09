// Keeping the keyboard window inside the main screen's available area after moves and
// resizes, and the zoom badge that nothing shows.
#include "BehaviourFixture.h"
#include "framework/Files.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/behaviour/FinestraSafeMode2.h"
#include "keyboard/behaviour/MiniWindow.h"
#include "keyboard/behaviour/TitleBar.h"

namespace {

class Screen : public BehaviourFixture {};

TEST_F(Screen, MovesArePulledBackInsideTheAvailableArea) {
  Finestra1& k = keyboard();
  k.Show();
  const QRect a = behaviour::availableArea();
  const int w = k.Width(), h = k.Height();
  struct Case {
    const char* name;
    bool setting;
    bool inMini;
    QPoint moveTo;
    QPoint expected;
  } const cases[] = {
      {"above and left", true, false, a.topLeft() - QPoint(40, 30), a.topLeft()},
      {"past the bottom right", true, false, QPoint(k.BordoDestro() - w + 50, k.BordoGiù() - h + 9),
       QPoint(k.BordoDestro() - w, k.BordoGiù() - h)},
      {"inside stays", true, false, a.topLeft() + QPoint(10, 20), a.topLeft() + QPoint(10, 20)},
      {"switch off", false, false, a.topLeft() - QPoint(40, 30), a.topLeft() - QPoint(40, 30)},
      {"hidden in the mini window", true, true, a.topLeft() - QPoint(40, 30),
       a.topLeft() - QPoint(40, 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    k.settings.TastieraDentroSchermo = c.setting;
    k.miniLink().setFinestraMINI(c.inMini);
    k.setLeft(c.moveTo.x());
    k.setTop(c.moveTo.y());
    EXPECT_EQ(QPoint(k.Left(), k.Top()), c.expected);
  }
}

TEST_F(Screen, WindowLargerThanTheAreaEndsOnTheBottomAndRightEdges) {
  Finestra1& k = keyboard();
  k.Show();
  k.settings.TastieraDentroSchermo = true;
  // Rolled up, so the resize keeps the size and is only clamped.
  k.titleBar().setFinestraCOLLASSATA(true);
  k.setSize(k.BordoDestro() + 100, k.BordoGiù() + 100);
  EXPECT_EQ(k.Left() + k.Width(), k.BordoDestro());
  EXPECT_EQ(k.Top() + k.Height(), k.BordoGiù());
}

// A keyboard stored wider than the screen (a window manager once made it so) starts as
// wide as the available area and inside it; one stored narrower keeps its place.
TEST_F(Screen, AStoredWidthLargerThanTheScreenStartsInside) {
  const QRect a = behaviour::availableArea();
  struct Case {
    const char* name;
    int storedWidth;
    bool movesInside;
  } const cases[] = {{"wider than the screen", a.width() + 900, true},
                     {"as wide as the screen allows", 600, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Finestra1& k = keyboard();
    QStringList lines = k.LinesPref();
    lines[4] = QString::number(a.left() + 150);  // line 5: the keyboard's left edge
    lines[5] = QString::number(c.storedWidth);   // line 6: its width
    ASSERT_TRUE(writeFileAtomically(prefs::filePath(), lines.join('\n').toUtf8() + '\n'));
    // The next start reads them.
    SingleInstance<Finestra1>::destroy();
    SingleInstance<Finestra2>::destroy();
    Finestra1& started = keyboard();
    EXPECT_LE(started.Width(), a.width());
    if (c.movesInside) {
      EXPECT_GE(started.Left(), a.left());
      EXPECT_LE(started.Left() + started.Width(), a.left() + a.width());
    } else {
      EXPECT_EQ(started.Left(), a.left() + 150);
    }
  }
}

TEST_F(Screen, ZoomBadgeIsBuiltHiddenAndNeverShown) {
  FinestraSafeMode2& badge = SingleInstance<FinestraSafeMode2>::get();
  EXPECT_FALSE(badge.Visible());
  EXPECT_EQ(&SingleInstance<FinestraSafeMode2>::get(), &badge);
  EXPECT_EQ(QSize(badge.Width(), badge.Height()), QSize(85, 40));
  SingleInstance<FinestraSafeMode2>::destroy();
}

}  // namespace
