// The application object: its open event, its close event and the quit path.
#include <QCoreApplication>

#include <csignal>

#include "AppFixture.h"

namespace {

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
      {"hand-edited value", "forse", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (c.effettoScomparsa) writePrefs(roundTripWith({{18, c.effettoScomparsa}}));
    program->Event_Open();
    ASSERT_NE(SingleInstance<Finestra1>::existing(), nullptr);
    EXPECT_EQ(keyboard().Visible(), c.keyboardShown);
    EXPECT_EQ(mini().Visible(), c.miniShown);
    EXPECT_TRUE(checked("StileNormale"));
    EXPECT_TRUE(checked("Dimensionepunti14"));
  }
}

TEST_F(Startup, FreeMiniWindowKeepsItsOwnPlaceAndTheKeyboardTakesItsOwn) {
  writePrefs(roundTripWith({{18, "acceso"}, {22, "acceso"}, {23, "250"}, {24, "260"}}));
  program->Event_Open();
  EXPECT_FALSE(keyboard().Visible());
  EXPECT_TRUE(mini().Visible());
  EXPECT_EQ(keyboard().Top(), 250);
  EXPECT_EQ(keyboard().Left(), 260);
  EXPECT_EQ(mini().Top(), 300);
  EXPECT_EQ(mini().Left(), 400);
}

TEST_F(Startup, OpenEventAppliesTheStoredStyleAndStatusItem) {
  writePrefs(data("round-trip.prefs"));  // standard style, status-bar item on
  program->Event_Open();
  EXPECT_TRUE(checked("AspettoTastierastandard"));
  EXPECT_FALSE(checked("AspettoTastieraestesa"));
  EXPECT_NE(program->MenuTastiera, nullptr);
}

TEST_F(Startup, FirstStartCreatesNoStatusItem) {
  program->Event_Open();
  EXPECT_EQ(program->MenuTastiera, nullptr);
}

TEST_F(Startup, QuitClosesTheKeyboardWindow) {
  program->Event_Open();
  ASSERT_NE(SingleInstance<Finestra1>::existing(), nullptr);
  keyboard().AvvisoQuitDisattivato = QStringLiteral("acceso");  // no confirmation to answer
  EXPECT_TRUE(app::Quit());
  EXPECT_EQ(SingleInstance<Finestra1>::existing(), nullptr);
}

TEST_F(Startup, TerminationSignalTakesTheQuitPath) {
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    TearDown();
    SetUp();
    program->Event_Open();
    ASSERT_NE(SingleInstance<Finestra1>::existing(), nullptr);
    std::raise(signal);
    for (int i = 0; i < 100 && SingleInstance<Finestra1>::existing(); ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    EXPECT_EQ(SingleInstance<Finestra1>::existing(), nullptr);
  }
}

TEST_F(Startup, CloseEventRemovesTheStatusItemAndWaitsOnlyThen) {
  program->Event_Close();
  EXPECT_TRUE(fake().system().delays().empty());

  program->MenuTastiera = fake().statusBar().createItem();
  platform::StatusItem* item = program->MenuTastiera.get();
  program->Event_Close();
  EXPECT_TRUE(item->isClosed());
  EXPECT_EQ(fake().system().delays(), std::vector<int>{200});
}

}  // namespace
