// The title strip's events: the double click that rolls the window up and down, the
// toolbar button, and the zoom box's width switch.
#include "BehaviourFixture.h"
#include "framework/TitleStrip.h"
#include "keyboard/behaviour/MiniWindow.h"
#include "keyboard/behaviour/TitleBar.h"

namespace {

// Calls the keyboard's window event handlers directly, with chosen coordinates and click counts,
// and checks the size, timers, transparency and visibility that result. The title strip lies above
// the window's Top, so a point on it has a smaller y than Top. Rolling up and down is a toggle
// kept in FinestraCOLLASSATA, and several handlers act differently while it is set. Each test
// starts with the keyboard shown at 100, 200 and with rolling allowed; loops that change more than
// they restore rebuild the fixture for each case.
class TitleBar : public BehaviourFixture {
 public:
  void SetUp() override {
    BehaviourFixture::SetUp();
    Finestra1& k = keyboard();
    k.settings.FinestraCollassabile = true;
    k.setLeft(100);
    k.setTop(200);
    k.Show();
  }
  // The point is in screen coordinates. The result is the handler's own return value, which does
  // not tell whether the window rolled; ask FinestraCOLLASSATA for that.
  bool doubleClickAt(float x, float y, int clicks = 2) {
    return keyboard().WindowsEvents_MouseUp(x, y, 0, 1, clicks, 0);
  }
};

// All four edges are excluded. With Top at 200 the strip runs from 184 to 200: y = 185 rolls the
// window up, while 184 and 200 do not. A click count of 3 is refused too, so a triple click does
// not roll the window straight back.
TEST_F(TitleBar, OnlyADoubleClickStrictlyInsideTheStripRollsUp) {
  Finestra1& k = keyboard();
  const float left = float(k.Left()), right = float(k.Left() + k.Width());
  const float top = float(k.Top());
  struct Case {
    const char* name;
    float x, y;
    int clicks;
    bool rolls;
  } const cases[] = {
      {"middle of the strip", left + 50, top - 8, 2, true},
      {"just inside every edge", left + 1, top - 15, 2, true},
      {"strip's top edge", left + 50, top - 16, 2, false},
      {"content's top edge", left + 50, top, 2, false},
      {"left edge", left, top - 8, 2, false},
      {"right edge", right, top - 8, 2, false},
      {"single click", left + 50, top - 8, 1, false},
      {"third click", left + 50, top - 8, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(doubleClickAt(c.x, c.y, c.clicks));
    EXPECT_EQ(k.titleBar().FinestraCOLLASSATA(), c.rolls);
    // Rolling is a toggle, so a window left rolled up would turn the next case's result round. The
    // assertion below ends the test if that reset fails.
    if (k.titleBar().FinestraCOLLASSATA()) doubleClickAt(left + 50, top - 8);  // back down
    ASSERT_FALSE(k.titleBar().FinestraCOLLASSATA());
  }
}

TEST_F(TitleBar, SwitchOffLeavesDoubleClicksAlone) {
  Finestra1& k = keyboard();
  k.settings.FinestraCollassabile = false;
  doubleClickAt(float(k.Left() + 50), float(k.Top() - 8));
  EXPECT_FALSE(k.titleBar().FinestraCOLLASSATA());
}

TEST_F(TitleBar, RollingUpLeavesOnlyTheStripAndRollingDownRestores) {
  Finestra1& k = keyboard();
  for (bool notes : {true, false}) {
    SCOPED_TRACE(notes);
    setChecked("AppuntiAttiva", notes);
    if (notes) k.setHeight(400);
    // The height is read back after setHeight, since the layout may settle on something other than
    // 400.
    const int before = k.Height();
    doubleClickAt(float(k.Left() + 50), float(k.Top() - 8));
    ASSERT_TRUE(k.titleBar().FinestraCOLLASSATA());
    // Height counts the content alone, so 0 means that just the strip is left. Resizing and the
    // close box are taken away until the window is rolled down again.
    EXPECT_EQ(k.Height(), 0);
    EXPECT_FALSE(k.isResizable());
    EXPECT_FALSE(k.titleStrip()->hasCloseBox());
    doubleClickAt(float(k.Left() + 50), float(k.Top() - 8));
    EXPECT_FALSE(k.titleBar().FinestraCOLLASSATA());
    EXPECT_TRUE(k.isResizable());
    EXPECT_TRUE(k.titleStrip()->hasCloseBox());
    // With the notes area shown, the earlier height has to come back exactly; without it, the test
    // asks only that the content is visible again.
    if (notes)
      EXPECT_EQ(k.Height(), before);
    else
      EXPECT_GT(k.Height(), 0);
  }
}

TEST_F(TitleBar, RolledUpWindowIsNotHiddenIntoTheMiniWindow) {
  Finestra1& k = keyboard();
  k.settings.EffettoScomparsa = true;
  k.settings.TrasparenzaAttiva = true;
  k.settings.LivelloTrasparenza = 120;
  doubleClickAt(float(k.Left() + 50), float(k.Top() - 8));
  // Both timers are disabled while rolled up, so neither self-hiding nor reopening can swap the
  // strip for the mini window.
  EXPECT_FALSE(k.TimerChiusuraKeyboard->Enabled());
  EXPECT_FALSE(k.TimerAperturaKeyboard->Enabled());
  // A rolled-up window is made fully opaque although the level is 120; rolling down applies 120
  // again.
  EXPECT_EQ(fake().effects().last(platform::FakeWindowEffects::Kind::Transparency, &k), 0);
  // The toolbar button rolls it down, and the countdown starts again.
  k.WindowsEvents_WindowToolbarButtonClicked();
  EXPECT_FALSE(k.titleBar().FinestraCOLLASSATA());
  EXPECT_TRUE(k.TimerChiusuraKeyboard->Enabled());
  EXPECT_EQ(k.TimerChiusuraKeyboard->Mode(), 2);
  EXPECT_EQ(fake().effects().last(platform::FakeWindowEffects::Kind::Transparency, &k), 120);
}

// This is the button's other role: when the window is not rolled up, it flips ToolbarAttiva. The
// mini-window key stands for the whole row here.
TEST_F(TitleBar, ToolbarButtonTogglesTheToolbarRow) {
  Finestra1& k = keyboard();
  struct Case {
    bool before;
    bool after;
  } const cases[] = {{false, true}, {true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before ? "shown before" : "hidden before");
    k.settings.ToolbarAttiva = c.before;
    EXPECT_FALSE(k.WindowsEvents_WindowToolbarButtonClicked());
    EXPECT_EQ(k.settings.ToolbarAttiva, c.after);
    EXPECT_EQ(k.TastoMINI->isVisible(), c.after);
  }
}

// Widths above the pivot go to the narrow size and widths below it to the wide one. The pivot is
// 800 for a keyboard (900 becomes 600, 650 becomes 1200) and 400 for a keypad; a width exactly on
// the pivot is left alone.
TEST_F(TitleBar, ZoomSwitchesBetweenNarrowAndWide) {
  struct Case {
    const char* name;
    bool keypad;
    int width;
    int expected;  // before the layout trims it to the style's grid
  } const cases[] = {
      {"wide keyboard", false, 900, 600}, {"narrow keyboard", false, 650, 1200},
      {"at the pivot", false, 800, 800},  {"wide keypad", true, 450, 200},
      {"narrow keypad", true, 300, 600},  {"keypad at the pivot", true, 400, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Finestra1& k = keyboard();
    k.settings.style = c.keypad ? KeyboardStyle::Keypad : KeyboardStyle::Extended;
    // The width as it stands, without the layout's trim, so the pivot is tested exactly.
    k.titleBar().setFinestraCOLLASSATA(true);
    k.setWidth(c.width);
    EXPECT_TRUE(k.WindowsEvents_WindowZoom());
    EXPECT_EQ(k.Width(), c.expected);
  }
}

// A minimised keyboard would be lost where no task bar is: it hides into the mini window
// instead, and stays where kiosk mode disables iconizing or the desktop is shown.
TEST_F(TitleBar, MinimisingHidesIntoTheMiniWindowOrIsRefused) {
  struct Case {
    const char* name;
    bool kioskIconizingOff;
    bool showingDesktop;
    bool intoMini;
  } const cases[] = {
      {"asked by anybody", false, false, true},
      {"kiosk mode disables iconizing", true, false, false},
      {"the desktop is shown", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Finestra1& k = keyboard();
    k.settings.EffettoScomparsa = true;
    k.Show();
    if (c.kioskIconizingOff) {
      item("SafeModeEnable")->setText(QStringLiteral("Disable Kiosk Mode"));
      setChecked("SafeModeDisableMinimize", true);
    }
    fake().effects().setShowingDesktop(c.showingDesktop);
    // The handler returns true in the refused cases as well, so the window is not minimised
    // whichever way the case goes.
    EXPECT_TRUE(k.WindowsEvents_WindowCollapse()) << "never left minimised";
    // Delivers events still waiting in the queue before the windows are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(k.miniLink().FinestraMINI(), c.intoMini);
    EXPECT_EQ(k.Visible(), !c.intoMini);
    EXPECT_EQ(mini().Visible(), c.intoMini);
    // The mini window's own timers go on as after its key.
    EXPECT_TRUE(k.TimerAperturaKeyboard->Enabled());
    EXPECT_TRUE(k.TimerChiusuraKeyboard->Enabled());
    // Puts the fake desktop back to normal so that the state does not carry over into the next
    // case.
    fake().effects().setShowingDesktop(false);
  }
}

TEST_F(TitleBar, ExpandingEnablesTheMiniWindowTimers) {
  Finestra1& k = keyboard();
  k.settings.EffettoScomparsa = true;
  // Both timers are disabled by hand first, so the checks below can pass only if the handler
  // enables them.
  k.TimerChiusuraKeyboard->setEnabled(false);
  k.TimerAperturaKeyboard->setEnabled(false);
  EXPECT_FALSE(k.WindowsEvents_WindowExpanded());
  EXPECT_TRUE(k.TimerChiusuraKeyboard->Enabled());
  EXPECT_TRUE(k.TimerAperturaKeyboard->Enabled());
}

// A keyboard the user may not resize keeps its width when the zoom is asked for.
TEST_F(TitleBar, ZoomLeavesAKeyboardThatMayNotBeResizedAsItIs) {
  Finestra1& k = keyboard();
  k.setWidth(650);
  // Read back because the layout may trim 650. That is below the pivot of 800, so a resizable
  // keyboard would have been widened here.
  const int width = k.Width();
  k.setResizable(false);
  EXPECT_TRUE(k.WindowsEvents_WindowZoom());
  EXPECT_EQ(k.Width(), width);
}

TEST_F(TitleBar, CloseBoxRunsTheCloseHandler) {
  Finestra1& k = keyboard();
  k.settings.FunzioneCloseButton = CloseBoxAction::Hide;
  // Emitting the strip's signal tests the connection to the close handler as well; with the action
  // set to Hide, the keyboard goes into the mini window instead of closing.
  emit k.titleStrip()->closeClicked();
  EXPECT_FALSE(k.Visible());
  EXPECT_TRUE(k.miniLink().FinestraMINI());
  EXPECT_TRUE(mini().Visible());
}

}  // namespace
