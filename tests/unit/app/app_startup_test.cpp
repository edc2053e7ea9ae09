// The application object: its open event, its close event and the quit path.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTextEdit>

#include <csignal>

#include "framework/Controls.h"
#include "support/AppFixture.h"

namespace {

// Tests that loop over several starts call TearDown() and SetUp() themselves, because GoogleTest
// runs them once per test and not once per case.
class Startup : public AppFixture {};

TEST_F(Startup, OpenEventShowsTheKeyboardOrTheMiniWindow) {
  struct Case {
    const char* name;
    const char* effettoScomparsa;  // nullptr: no preferences file
    bool keyboardShown;
    bool miniShown;
  } const cases[] = {
      {"no preferences file", nullptr, true, false}, {"self-minimising off", "spento", true, false},
      {"self-minimising empty", "", true, false},    {"self-minimising on", "acceso", false, true},
      {"hand-edited value", "forse", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp() empties the preferences folder, so the file has to be written after it, and before
    // openProgram(), whose effect is what the case checks.
    TearDown();
    SetUp();
    if (c.effettoScomparsa) writePrefs(roundTripWith({{18, c.effettoScomparsa}}));
    openProgram();
    // The keyboard window has to exist in all the cases, also where it stays hidden and the mini
    // window shows instead.
    ASSERT_NE(SingleInstance<Finestra1>::existing(), nullptr);
    EXPECT_EQ(keyboard().Visible(), c.keyboardShown);
    EXPECT_EQ(mini().Visible(), c.miniShown);
    EXPECT_TRUE(checked("StileNormale"));
    EXPECT_TRUE(checked("Dimensionepunti14"));
  }
}

// A start builds the notes area only when the notes show: after a run that quit with
// the notes open, at once, in the place the layout gives it under the keys.
TEST_F(Startup, TheNotesAreaIsBuiltWhenTheNotesShow) {
  for (const bool notesOpen : {false, true}) {
    SCOPED_TRACE(notesOpen ? "notes open" : "notes closed");
    TearDown();
    SetUp();
    writePrefs(roundTripWith({{1, "400"}, {2, notesOpen ? "appunti" : "diretta"}, {18, "spento"}}));
    openProgram();
    Finestra1& k = keyboard();
    ASSERT_TRUE(k.Visible());
    if (!notesOpen) {
      EXPECT_EQ(k.CampoTesto, nullptr);
      continue;
    }
    ASSERT_NE(k.CampoTesto, nullptr);
    const QTextEdit& notes = *k.CampoTesto;
    EXPECT_TRUE(notes.isVisible());
    EXPECT_EQ(k.Height(), 400);
    EXPECT_EQ(notes.x(), 0);
    EXPECT_EQ(notes.width(), k.width());
    EXPECT_GT(notes.y(), k.FrecciaAppunti->y());
    // The notes end 15 pixels above the window's lower edge: at height 400, y plus height must be
    // 385.
    EXPECT_EQ(notes.y() + notes.height(), k.Height() - 15);
    EXPECT_EQ(notes.font().pixelSize(), 14);
  }
}

// Whatever the preferences file holds, a start shows a keyboard the user can reach: the
// keyboard itself, or the mini window when self-hiding is really on.
TEST_F(Startup, DamagedPreferencesStillShowAUsableKeyboard) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QByteArray shifted = roundTripWith({{18, "spento"}});
  // The inner search finds the first line end and the outer one the second; adding 1 removes that
  // line end too. With "a\nb\nc" the ends are at 1 and 3, so 4 bytes go and "c" is left. Each
  // remaining value is then read two lines too early.
  shifted.remove(0, shifted.indexOf('\n', shifted.indexOf('\n') + 1) + 1);  // two lines lost
  struct Case {
    const char* name;
    QByteArray bytes;  // empty: no file
    bool mini;         // the mini window is what shows
    QPoint topLeft;    // (-1, -1): anywhere inside the area
    int width;         // 0: any
  } const cases[] = {
      {"self-hiding \"Acceso\"", roundTripWith({{18, "Acceso"}}), false, {-1, -1}, 0},
      {"self-hiding \"spento \"", roundTripWith({{18, "spento "}}), false, {-1, -1}, 0},
      {"self-hiding garbage", roundTripWith({{18, "\xff\x01zz"}}), false, {-1, -1}, 0},
      {"self-hiding really on", roundTripWith({{18, "acceso"}}), true, {-1, -1}, 0},
      {"lines shifted up", shifted, false, {-1, -1}, 0},
      {"empty file", QByteArray("\n"), false, {100, 100}, 616},
      {"empty numbers",
       roundTripWith({{3, "estesa"}, {4, ""}, {5, ""}, {6, ""}}),
       false,
       {100, 100},
       616},
      {"numbers that are words",
       roundTripWith({{3, "estesa"}, {4, "top"}, {5, "x9"}, {6, "wide"}}),
       false,
       {100, 100},
       616},
      {"huge width", roundTripWith({{4, "120"}, {5, "0"}, {6, "99999"}}), false, {-1, -1}, 0},
      {"one pixel on screen",
       roundTripWith(
           {{4, QByteArray::number(area.bottom())}, {5, QByteArray::number(area.right())}}),
       false,
       {-1, -1},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    writePrefs(c.bytes);
    openProgram();
    EXPECT_EQ(keyboard().Visible(), !c.mini);
    EXPECT_EQ(mini().Visible(), c.mini);
    // The cast gives both branches the common base type Window, which the conditional operator
    // needs to yield one reference.
    const Window& shown = c.mini ? static_cast<Window&>(mini()) : keyboard();
    // The keyboard's title strip lies above its Top() and is not part of Height(), so it is added
    // by hand: a Top() of 100 makes the frame start at 84. The whole frame, strip included, must
    // be inside the area.
    const int strip = c.mini ? 0 : 16;
    const QRect frame(shown.Left(), shown.Top() - strip, shown.Width(), shown.Height() + strip);
    EXPECT_TRUE(area.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " "
                                      << frame.width() << "x" << frame.height();
    if (c.topLeft.x() >= 0) {
      // The expected point is that of the window itself, below the strip, not the frame's corner.
      EXPECT_EQ(QPoint(shown.Left(), shown.Top()), c.topLeft);
    }
    if (c.width) {
      EXPECT_EQ(shown.Width(), c.width);
    }
  }
}

TEST_F(Startup, FreeMiniWindowKeepsItsOwnPlaceAndTheKeyboardTakesItsOwn) {
  writePrefs(roundTripWith({{18, "acceso"}, {22, "acceso"}, {23, "250"}, {24, "260"}}));
  openProgram();
  EXPECT_FALSE(keyboard().Visible());
  EXPECT_TRUE(mini().Visible());
  EXPECT_EQ(keyboard().Top(), 250);
  EXPECT_EQ(keyboard().Left(), 260);
  EXPECT_EQ(mini().Top(), 300);
  EXPECT_EQ(mini().Left(), 400);
}

TEST_F(Startup, OpenEventAppliesTheStoredStyleAndStatusItem) {
  writePrefs(data("round-trip.prefs"));  // standard style, status-bar item on
  openProgram();
  EXPECT_TRUE(checked("AspettoTastierastandard"));
  EXPECT_FALSE(checked("AspettoTastieraestesa"));
  EXPECT_NE(program->MenuTastiera, nullptr);
}

TEST_F(Startup, FirstStartCreatesNoStatusItem) {
  // SetUp() has emptied the folder and no preferences are written, so this is a start without
  // stored settings.
  openProgram();
  EXPECT_EQ(program->MenuTastiera, nullptr);
}

TEST_F(Startup, QuitClosesTheKeyboardWindow) {
  openProgram();
  ASSERT_NE(SingleInstance<Finestra1>::existing(), nullptr);
  keyboard().settings.AvvisoQuitDisattivato = true;  // no confirmation to answer
  // No events are processed between quit() and the next check, so the window must be gone by the
  // time quit() returns.
  EXPECT_TRUE(program->quit());
  EXPECT_EQ(SingleInstance<Finestra1>::existing(), nullptr);
}

TEST_F(Startup, TerminationSignalTakesTheQuitPath) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    TearDown();
    SetUp();
    openProgram();
    ASSERT_NE(SingleInstance<Finestra1>::existing(), nullptr);
    // Without a handler installed by the program, the signal's default action would end the whole
    // test process here.
    std::raise(signal);
    // The passes are bounded, so a quit that does not happen fails the expectation below instead
    // of hanging the test.
    for (int i = 0; i < 100 && SingleInstance<Finestra1>::existing(); ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    EXPECT_EQ(SingleInstance<Finestra1>::existing(), nullptr);
  }
}

TEST_F(Startup, TheStartAfterARecoveryNamesTheRecoveredNotesOnce) {
  openProgram();
  keyboard().notesArea().setPlainText(QStringLiteral("unsaved words"));
  keyboard().notes().setTestoCambiato(true);
  keyboard().notes().SaveNotesOnQuit();
  const QDir folder(preferencesFolder());
  const QStringList recovered = folder.entryList({QStringLiteral("Recovered notes *.txt")});
  // Fatal, because recovered[0] is used from here on.
  ASSERT_EQ(recovered.size(), 1);
  QFile file(folder.filePath(recovered[0]));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "unsaved words");

  // Collects the texts of the visible message boxes that mention notes, so that an unrelated box
  // does not upset the count.
  const auto told = [] {
    QStringList texts;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(widget);
          box && box->isVisible() && box->text().contains("notes"))
        texts << box->text();
    return texts;
  };
  for (const int start : {1, 2}) {
    SCOPED_TRACE(start);
    // The restart is done by hand: SetUp() would delete the preferences folder, and the recovered
    // notes with it.
    SingleInstance<Finestra1>::destroy();
    SingleInstance<Finestra2>::destroy();
    program = std::make_unique<app>();
    program->start();
    openProgram();
    const QStringList texts = told();
    if (start == 1) {
      ASSERT_EQ(texts.size(), 1) << texts.join("|").toStdString();
      EXPECT_TRUE(texts[0].contains(folder.filePath(recovered[0]))) << texts[0].toStdString();
    } else {
      // The check covers all top-level windows, so the box from the first start must be gone by
      // now as well.
      EXPECT_TRUE(texts.isEmpty());
    }
  }
}

TEST_F(Startup, CloseEventRemovesTheStatusItemAndWaitsOnlyThen) {
  program->Event_Close();
  EXPECT_TRUE(fake().system().delays().empty());

  program->MenuTastiera = fake().statusBar().createItem();
  // The pointer is read after the close event, so the item has to outlive that call.
  platform::StatusItem* item = program->MenuTastiera.get();
  program->Event_Close();
  EXPECT_TRUE(item->isClosed());
  // Exactly one entry: the earlier close, without an item, must have added none.
  EXPECT_EQ(fake().system().delays(), std::vector<int>{200});
}

}  // namespace
