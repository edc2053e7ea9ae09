/*
 * Tests Window as program code, the window system and the user drive it, reading the results
 * mostly from the events that RecordingWindow notes down. Left(), Top(), Width() and Height()
 * describe the content; a title strip adds its height above it. A close asks Event_CancelClose
 * first, and if it goes ahead the window is hidden at once but destroyed later by a deferred
 * delete, which the tests flush by hand. The last parts cover the SingleInstance accessor and the
 * clicks and drags on a TitleStrip.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "framework/SingleInstance.h"
#include "framework/TitleStrip.h"
#include "framework/Window.h"
#include "qt_main.h"

namespace {

// Where a widget of a window shows, in global coordinates.
QRect onScreen(const QWidget& widget) {
  return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

// Records the events it receives, and can react inside them as program windows do.
class RecordingWindow : public Window {
 public:
  RecordingWindow() { testApp(); }
  QStringList events;
  std::function<void()> onResized;
  std::function<void()> onMoved;
  bool cancelClose = false;
  // The quitting argument of each question, so the length also tells how often the window was
  // asked.
  QList<bool> cancelAsked;
  QSize sizeSeenInResized;

 protected:
  void Event_Open() override { events << "open"; }
  void Event_Close() override { events << "close"; }
  // Returning true stops the close and keeps the window.
  bool Event_CancelClose(bool quitting) override {
    cancelAsked << quitting;
    return cancelClose;
  }
  void Event_Resized() override {
    events << "resized";
    // Noted before the hook runs, so it is the size the handler was called with, not one the hook
    // sets afterwards.
    sizeSeenInResized = QSize(Width(), Height());
    if (onResized) onResized();
  }
  void Event_Moved() override {
    events << "moved";
    if (onMoved) onMoved();
  }
};

TEST(WindowGeometry, CodeResizeOfAShownWindowRunsResizedOnceAndAtOnce) {
  RecordingWindow w;
  w.setSize(300, 200);
  w.Show();
  w.events.clear();
  struct Case {
    const char* what;
    std::function<void()> set;
    QSize expected;
  };
  // The cases build on each other: the height case expects the width of 320 left by the one before
  // it.
  const Case cases[] = {
      {"width", [&] { w.setWidth(320); }, {320, 200}},
      {"height", [&] { w.setHeight(180); }, {320, 180}},
      {"both", [&] { w.setSize(400, 250); }, {400, 250}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.events.clear();
    // The event must be there as soon as the setter returns. processEvents() then lets the window
    // system's own report of the same resize arrive, which must not count again.
    c.set();
    EXPECT_EQ(w.events, QStringList{"resized"});
    EXPECT_EQ(w.sizeSeenInResized, c.expected);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.events, QStringList{"resized"}) << "no second event from the window system";
  }
  w.events.clear();
  w.setWidth(400);  // unchanged
  EXPECT_TRUE(w.events.isEmpty());
}

TEST(WindowGeometry, SizeSetInsideResizedIsAppliedWithoutRunningItAgain) {
  RecordingWindow w;
  w.setSize(300, 200);
  w.Show();
  w.events.clear();
  // The keyboard trims its width to its grid from inside the handler.
  w.onResized = [&] { w.setWidth(w.Width() / 7 * 7); };
  // 505 is no multiple of 7, so the handler really changes the size: 505 / 7 is 72 in whole
  // numbers, and 72 * 7 gives 504.
  w.setWidth(505);
  EXPECT_EQ(w.events, QStringList{"resized"});
  EXPECT_EQ(w.Width(), 504);
}

TEST(WindowGeometry, HiddenWindowKeepsTheSizeAndRunsResizedOnceBeforeShowing) {
  RecordingWindow w;
  w.setWidth(616);
  w.setHeight(212);
  w.setLeft(40);
  EXPECT_EQ(w.Width(), 616);
  EXPECT_EQ(w.Height(), 212);
  // While the window is hidden the setters only keep the values; the handler has to wait for
  // Show().
  EXPECT_TRUE(w.events.isEmpty());
  // Starts as true so that the check below fails if the handler never runs.
  bool visibleInHandler = true;
  w.onResized = [&] {
    visibleInHandler = w.isVisible() && w.windowHandle() && w.windowHandle()->isExposed();
  };
  w.Show();
  EXPECT_EQ(w.events.count("resized"), 1);
  EXPECT_EQ(w.sizeSeenInResized, QSize(616, 212));
  EXPECT_FALSE(visibleInHandler) << "runs before the window is on screen";
  QCoreApplication::processEvents();
  EXPECT_EQ(w.events.count("resized"), 1);
  w.Hide();
  w.events.clear();
  w.Show();
  EXPECT_TRUE(w.events.isEmpty()) << "nothing changed while hidden";
}

TEST(WindowGeometry, SizeBelowTheMinimumIsAppliedButUserDragsAreLimited) {
  RecordingWindow w;
  w.setMinWidth(350);
  w.setMinHeight(150);
  w.setSize(400, 200);
  w.Show();
  // The minimum binds only the user's drags, so a width of 308 set by code is taken as it is
  // despite the limit of 350.
  w.setWidth(308);
  EXPECT_EQ(w.Width(), 308);
  w.setHeight(100);
  EXPECT_EQ(w.Height(), 100);
  EXPECT_EQ(w.MinWidth(), 350);  // the user's limit stays as set
  // Hidden too.
  RecordingWindow hidden;
  hidden.setMinWidth(350);
  hidden.setWidth(200);
  EXPECT_EQ(hidden.Width(), 200);
}

TEST(WindowGeometry, UserResizesRunResizedOnceWhenTheDragPauses) {
  RecordingWindow w;
  w.setMinWidth(200);
  w.setMinHeight(80);
  w.setSize(300, 120);
  w.setHasTitleStrip(true);
  w.Show();
  w.events.clear();
  // The window system resizes the window, strip included, several times during one drag.
  for (int width : {310, 320, 330}) w.resize(width, 120 + TitleStrip::kHeight);
  // A plain resize() counts as the user's, so it is only marked as pending. finishUserResize()
  // ends the pause at once, which spares the test a wait, and reports the last of the three sizes
  // without the strip's height.
  EXPECT_TRUE(w.events.isEmpty());
  EXPECT_TRUE(w.userResizePending());
  w.finishUserResize();
  EXPECT_EQ(w.events, QStringList{"resized"});
  EXPECT_EQ(w.sizeSeenInResized, QSize(330, 120));

  // The strip's grip: the user's limits hold.
  w.events.clear();
  TitleStrip* strip = w.titleStrip();
  const QPoint grip = strip->partRect(TitleStrip::Part::Grip).center();
  QTest::mousePress(strip, Qt::LeftButton, {}, grip);
  // Following the pointer would take the content from 330 by 120 down to 30 by 20; the limits stop
  // it at 200 by 80.
  const QPoint to = grip + QPoint(-300, -100);
  // Sent as an event of its own, with the left button held and a global position, which is the
  // state a drag has.
  QMouseEvent drag(QEvent::MouseMove, QPointF(to), QPointF(strip->mapToGlobal(to)), Qt::NoButton,
                   Qt::LeftButton, {});
  QCoreApplication::sendEvent(strip, &drag);
  QTest::mouseRelease(strip, Qt::LeftButton, {}, to);
  EXPECT_EQ(QSize(w.Width(), w.Height()), QSize(200, 80));
  w.finishUserResize();
  EXPECT_EQ(w.events, QStringList{"resized"});
}

TEST(WindowGeometry, ContentGeometryIsGlobalAndMovesRunMovedOnce) {
  RecordingWindow w;
  w.setSize(200, 100);
  w.setLeft(30);
  w.setTop(60);
  w.Show();
  // Two setters ran while the window was hidden, yet showing it reports a single move.
  EXPECT_EQ(w.events.count("moved"), 1);
  EXPECT_EQ(w.mapToGlobal(QPoint(0, 0)), QPoint(30, 60));
  w.events.clear();
  // A handler that moves its window again does not recurse.
  w.onMoved = [&] { w.setLeft(w.Left() + 1); };
  // The move to 100 runs the handler, which goes on to 101 without a second event.
  w.setLeft(100);
  EXPECT_EQ(w.events, QStringList{"moved"});
  EXPECT_EQ(w.Left(), 101);
  EXPECT_EQ(w.Top(), 60);
  w.onMoved = nullptr;
  w.events.clear();
  w.setLeft(101);
  EXPECT_TRUE(w.events.isEmpty());
}

TEST(WindowGeometry, TitleStripSitsAboveTheContentWhichKeepsItsNumbers) {
  RecordingWindow w;
  w.setLeft(50);
  w.setTop(80);
  w.setSize(300, 120);
  w.setFrameless(true);
  // Both children are made before the strip is switched on, so switching it on has to move them
  // into the content widget. One is hidden to show that the move does not reveal it.
  auto* control = new QWidget(&w);
  control->setGeometry(10, 20, 30, 40);
  auto* hiddenControl = new QWidget(&w);
  hiddenControl->hide();
  w.setHasTitleStrip(true);
  w.Show();
  ASSERT_NE(w.titleStrip(), nullptr);
  // A control made before the strip keeps its place in the content, and its visibility.
  EXPECT_EQ(control->parentWidget(), w.content());
  // The content starts at (50, 80) and the control sits at (10, 20) in it, which gives (60, 100).
  EXPECT_EQ(onScreen(*control), QRect(60, 100, 30, 40));
  EXPECT_TRUE(control->isVisible());
  EXPECT_FALSE(hiddenControl->isVisible());
  EXPECT_EQ(QRect(w.Left(), w.Top(), w.Width(), w.Height()), QRect(50, 80, 300, 120));
  // One top-level window: the strip is a child across its top, the content below it.
  EXPECT_TRUE(w.titleStrip()->isVisible());
  EXPECT_FALSE(w.titleStrip()->isWindow());
  // The strip is 16 high, so the window starts at 80 - 16 = 64 and is 120 + 16 = 136 high, while
  // the content numbers stay as they were set.
  EXPECT_EQ(w.geometry(), QRect(50, 64, 300, 136));
  EXPECT_EQ(onScreen(*w.titleStrip()), QRect(50, 64, 300, 16));
  EXPECT_EQ(onScreen(*w.content()), QRect(50, 80, 300, 120));
  // Both setters speak of the content: a top of 100 puts the strip at 84, and the new width
  // reaches strip and content alike.
  w.setWidth(280);
  w.setTop(100);
  EXPECT_EQ(onScreen(*w.titleStrip()), QRect(50, 84, 280, 16));
  EXPECT_EQ(onScreen(*w.content()), QRect(50, 100, 280, 120));
  w.Hide();
  EXPECT_FALSE(w.titleStrip()->isVisible());

  // Switched off, the window shrinks to its content, which stays in place.
  w.Show();
  w.setHasTitleStrip(false);
  EXPECT_EQ(w.geometry(), QRect(50, 100, 280, 120));
  EXPECT_EQ(onScreen(*w.content()), QRect(50, 100, 280, 120));
  EXPECT_EQ(QRect(w.Left(), w.Top(), w.Width(), w.Height()), QRect(50, 100, 280, 120));
}

TEST(WindowFlags, FlagChangesKeepAShownWindowShownWhereItWas) {
  RecordingWindow w;
  w.setLeft(20);
  w.setTop(40);
  w.setSize(250, 90);
  w.Show();
  w.events.clear();
  struct Case {
    const char* what;
    std::function<void()> set;
    Qt::WindowFlags on;
    Qt::WindowFlags off;
    bool showsWithoutActivating;
  };
  // The flags add up over the cases, so the last one still expects the frameless flag set by the
  // one before it.
  const Case cases[] = {
      {"no focus",
       [&] { w.setNoFocusWindow(true); },
       Qt::WindowDoesNotAcceptFocus | Qt::Tool | Qt::WindowStaysOnTopHint,
       {},
       true},
      {"frameless", [&] { w.setFrameless(true); }, Qt::FramelessWindowHint, {}, true},
      {"focus again", [&] { w.setNoFocusWindow(false); }, Qt::FramelessWindowHint,
       Qt::WindowDoesNotAcceptFocus, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Qt hides a widget when its window flags change, so a window that was shown has to be shown
    // again at its old place.
    c.set();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(QRect(w.Left(), w.Top(), w.Width(), w.Height()), QRect(20, 40, 250, 90));
    // Masking leaves only the bits in question: those in "on" must all be set, and those in "off"
    // all clear.
    EXPECT_EQ(w.windowFlags() & c.on, c.on);
    EXPECT_EQ(w.windowFlags() & c.off, Qt::WindowFlags());
    EXPECT_EQ(w.testAttribute(Qt::WA_ShowWithoutActivating), c.showsWithoutActivating);
  }
  EXPECT_TRUE(w.events.isEmpty()) << "re-creating the native window is no move or resize";
}

TEST(WindowClose, CloseAsksFirstAndTellsWhetherTheAppIsQuitting) {
  struct Case {
    const char* what;
    bool quitting;
    bool cancel;
  };
  const Case cases[] = {
      {"close", false, false},
      {"close cancelled", false, true},
      {"quit", true, false},
      {"quit cancelled", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // On the heap because a completed close destroys the window; the QPointer turns null when that
    // happens.
    auto* w = new RecordingWindow;
    QPointer<RecordingWindow> alive(w);
    w->cancelClose = c.cancel;
    w->Show();
    QSignalSpy closed(w, &Window::closed);
    const bool done = c.quitting ? w->closeForQuit() : w->Close();
    EXPECT_EQ(done, !c.cancel);
    EXPECT_EQ(w->cancelAsked, QList<bool>{c.quitting});
    EXPECT_EQ(w->events.contains("close"), !c.cancel);
    EXPECT_EQ(w->isVisible(), c.cancel);
    EXPECT_EQ(closed.count(), c.cancel ? 0 : 1);
    // Deferred deletes run only when they are delivered, so until here the closed window can still
    // be read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(alive.isNull(), !c.cancel) << "a closed window is destroyed";
    // Frees the window whose close was cancelled. After a completed close the pointer is null, and
    // deleting null does nothing.
    delete alive.data();
  }
}

TEST(WindowClose, WindowSystemCloseTakesTheSamePath) {
  auto* w = new RecordingWindow;
  QPointer<RecordingWindow> alive(w);
  w->Show();
  w->cancelClose = true;
  w->close();  // what the window manager's close request does
  EXPECT_TRUE(w->isVisible());
  w->cancelClose = false;
  w->close();
  // Each request asks anew, and neither counts as quitting, so the list holds two false values.
  EXPECT_EQ(w->cancelAsked, (QList<bool>{false, false}));
  EXPECT_FALSE(w->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
}

TEST(WindowClose, QuittingClosesEveryWindowUnlessOneCancels) {
  auto* a = new RecordingWindow;
  auto* b = new RecordingWindow;
  a->Show();
  b->Show();
  b->cancelClose = true;
  EXPECT_FALSE(Window::closeAllForQuit());
  EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(b->cancelAsked, QList<bool>{true});
  b->cancelClose = false;
  EXPECT_TRUE(Window::closeAllForQuit());
  EXPECT_FALSE(a->isVisible());
  EXPECT_FALSE(b->isVisible());
  // The counts span both attempts, so a window already closed by the first must not be closed
  // again by the second. They are read before the deferred deletes are delivered, while both
  // objects still exist.
  EXPECT_EQ(a->events.count("close"), 1);
  EXPECT_EQ(b->events.count("close"), 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window class reached through its single-instance accessor.
class Palette : public RecordingWindow {
 public:
  // Static because the test reads them across two windows, the first of which is destroyed in
  // between.
  static inline int opens = 0;
  static inline Palette* seenNested = nullptr;

 protected:
  // The accessor must know the window before this runs; otherwise the nested get() would build a
  // second one, which would open in turn and never come to an end.
  void Event_Open() override {
    ++opens;
    RecordingWindow::Event_Open();
    // The open sequence reaches its own window through the accessor.
    seenNested = &SingleInstance<Palette>::get();
  }
};

TEST(SingleInstanceAccess, BuildsOnceOpensInsideAndForgetsOnClose) {
  EXPECT_EQ(SingleInstance<Palette>::existing(), nullptr);
  Palette& first = SingleInstance<Palette>::get();
  EXPECT_EQ(Palette::opens, 1);
  EXPECT_EQ(Palette::seenNested, &first);
  EXPECT_EQ(first.events, QStringList{"open"});
  EXPECT_EQ(&SingleInstance<Palette>::get(), &first);
  EXPECT_EQ(SingleInstance<Palette>::existing(), &first);
  EXPECT_EQ(Palette::opens, 1);

  first.Hide();  // hiding keeps it
  EXPECT_EQ(SingleInstance<Palette>::existing(), &first);

  first.Close();
  // The accessor forgets the window on closing, before the object itself is destroyed.
  EXPECT_EQ(SingleInstance<Palette>::existing(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // The new window may land at the old one's address, so it is told apart by the open count and
  // its fresh event list, not by its pointer.
  Palette& second = SingleInstance<Palette>::get();
  EXPECT_EQ(Palette::opens, 2);
  EXPECT_EQ(second.events, QStringList{"open"});
  SingleInstance<Palette>::destroy();
  EXPECT_EQ(SingleInstance<Palette>::existing(), nullptr);
}

// A window whose open sequence gives up and closes it again.
class Refused : public RecordingWindow {
 protected:
  void Event_Open() override { Close(); }
};

TEST(SingleInstanceAccess, AWindowClosedByItsOwnOpenIsForgottenSafely) {
  // The window closes itself inside get(), yet the reference can still be read here, because its
  // destruction waits for the deferred deletes sent below.
  Refused& refused = SingleInstance<Refused>::get();
  EXPECT_TRUE(refused.events.contains("close"));
  EXPECT_EQ(SingleInstance<Refused>::existing(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_NE(&SingleInstance<Refused>::get(), nullptr);
  // The second window has closed itself as well, so destroy() must cope with an accessor that
  // holds none.
  SingleInstance<Refused>::destroy();
}

TEST(TitleStripClicks, BoxesReportTheirClicksAndTheTitleItsDoubleClick) {
  RecordingWindow w;
  w.setSize(300, 100);
  w.setHasTitleStrip(true);
  w.Show();
  TitleStrip* strip = w.titleStrip();
  strip->setHasCloseBox(true);
  strip->setHasCollapseBox(true);
  strip->setHasZoomBox(true);
  strip->setHasToolbarButton(true);
  strip->setHasMenuButton(true);
  using Part = TitleStrip::Part;
  // Signals are named by string so that one table can hold both those without arguments and
  // menuClicked, which carries a point.
  struct Case {
    Part part;
    const char* signal;
  };
  const Case cases[] = {
      {Part::Close, SIGNAL(closeClicked())},     {Part::Collapse, SIGNAL(collapseClicked())},
      {Part::Zoom, SIGNAL(zoomClicked())},       {Part::Toolbar, SIGNAL(toolbarClicked())},
      {Part::Menu, SIGNAL(menuClicked(QPoint))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signal);
    const QRect r = strip->partRect(c.part);
    // A box that is switched off has an empty rectangle, so a click at its centre would prove
    // nothing.
    ASSERT_FALSE(r.isEmpty());
    QSignalSpy spy(strip, c.signal);
    QTest::mouseClick(strip, Qt::LeftButton, {}, r.center());
    EXPECT_EQ(spy.count(), 1);
  }
  strip->setHasZoomBox(false);
  EXPECT_TRUE(strip->partRect(Part::Zoom).isEmpty());

  QSignalSpy doubles(strip, &TitleStrip::doubleClicked);
  QSignalSpy releases(strip, &TitleStrip::mouseReleased);
  const QPoint onTitle = strip->partRect(Part::Title).center();
  // What the window system delivers for a double click.
  QTest::mousePress(strip, Qt::LeftButton, {}, onTitle);
  QTest::mouseRelease(strip, Qt::LeftButton, {}, onTitle);
  QTest::mouseDClick(strip, Qt::LeftButton, {}, onTitle);
  QTest::mouseRelease(strip, Qt::LeftButton, {}, onTitle);
  ASSERT_EQ(doubles.count(), 1);
  EXPECT_EQ(doubles[0][0].toPoint(), onTitle);
  // The two clicks give one release each, and the second argument tells them apart: 1 after the
  // single press, 2 after the double click.
  ASSERT_EQ(releases.count(), 2);
  EXPECT_EQ(releases[0][1].toInt(), 1);
  EXPECT_EQ(releases[1][1].toInt(), 2);
  EXPECT_EQ(releases[1][0].toPoint(), onTitle);
}

TEST(TitleStripDrag, DraggingTheTitleMovesTheWindowWithoutAWindowManager) {
  RecordingWindow w;
  w.setLeft(100);
  w.setTop(100);
  w.setSize(300, 100);
  w.setHasTitleStrip(true);
  w.Show();
  w.events.clear();
  TitleStrip* strip = w.titleStrip();
  const QPoint start = strip->partRect(TitleStrip::Part::Title).center();
  QTest::mousePress(strip, Qt::LeftButton, {}, start);
  // The global position is worked out before the window moves, so it is the pointer's real target
  // on screen.
  QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(40, 25)),
                   QPointF(strip->mapToGlobal(start + QPoint(40, 25))), Qt::NoButton,
                   Qt::LeftButton, {});
  QCoreApplication::sendEvent(strip, &move);
  QTest::mouseRelease(strip, Qt::LeftButton, {}, start + QPoint(40, 25));
  // The drag of (40, 25) is added to the content's start at (100, 100).
  EXPECT_EQ(QPoint(w.Left(), w.Top()), QPoint(140, 125));
  EXPECT_TRUE(w.events.contains("moved"));
  // The strip sits 16 above the content, so its top is at 125 - 16 = 109.
  EXPECT_EQ(strip->mapToGlobal(QPoint(0, 0)), QPoint(140, 109));
}

}  // namespace
