// The preferences file as the keyboard window reads and writes it.
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <sys/resource.h>
#include <csignal>
#include <functional>

#include "framework/Timer.h"
#include "framework/WindowKit.h"
#include "keyboard/behaviour/Fading.h"
#include "support/AppFixture.h"

namespace {

using Effect = platform::FakeWindowEffects::Kind;

// Expected positions and widths are worked out from the screen the test runs on, not from fixed
// numbers.
QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The tests put a file in place with writePrefs and then call keyboard(), which opens the window
// on it. The order cannot be swapped, because the file is read as the window opens.
class PrefsFile : public AppFixture {};

TEST_F(PrefsFile, WritesBackExactlyTheFileItRead) {
  // The sample goes through reading, the window's state and writing, so a line that is lost, moved
  // or reworded on the way shows as a difference in the bytes.
  const QByteArray original = data("round-trip.prefs");
  writePrefs(original);
  ASSERT_TRUE(keyboard().RegistraPref());
  EXPECT_EQ(prefsBytes(), original);
}

// A first start (no file) writes the first-start values, byte for byte.
TEST_F(PrefsFile, FirstStartWritesTheFirstStartFile) {
  // No file was written before this, so the window opens on its built-in values; the call below
  // gets the same window.
  keyboard();
  ASSERT_TRUE(keyboard().RegistraPref());
  EXPECT_EQ(prefsBytes(), data("first-start.prefs"));
}

// How each on/off line reads "", "acceso", "Acceso", "spento" and a stray word, as the
// file written back shows it. Most lines are on only for "acceso"; the collapse box and
// the full-zoom button (46, 56) are on for an empty line too, except that line 46 is
// always off on this system version; the full-screen line (69) is off only for "spento".
TEST_F(PrefsFile, EveryFlagLineReadsItsWords) {
  enum Rule { OnlyAcceso, EmptyToo, UnlessSpento, AlwaysOff };
  // Line numbers count from 1, as in the file, so the check below subtracts 1 to index the split
  // lines.
  const struct {
    int line;
    Rule rule;
  } flags[] = {
      {7, OnlyAcceso},  {9, OnlyAcceso},    {10, OnlyAcceso}, {11, OnlyAcceso}, {14, OnlyAcceso},
      {16, OnlyAcceso}, {18, OnlyAcceso},   {22, OnlyAcceso}, {27, OnlyAcceso}, {28, OnlyAcceso},
      {30, OnlyAcceso}, {32, OnlyAcceso},   {37, OnlyAcceso}, {38, OnlyAcceso}, {40, OnlyAcceso},
      {42, OnlyAcceso}, {43, OnlyAcceso},   {44, OnlyAcceso}, {45, OnlyAcceso}, {46, AlwaysOff},
      {47, OnlyAcceso}, {50, OnlyAcceso},   {56, EmptyToo},   {65, OnlyAcceso}, {66, OnlyAcceso},
      {67, OnlyAcceso}, {69, UnlessSpento}, {70, OnlyAcceso},
  };
  const QByteArray words[] = {"", "acceso", "Acceso", "spento", "sometimes"};
  for (const auto& flag : flags) {
    for (const QByteArray& word : words) {
      SCOPED_TRACE("line " + std::to_string(flag.line) + " \"" + word.toStdString() + "\"");
      // Runs the fixture's own steps by hand, since one test covers all flags and words and each
      // pair needs a newly opened window.
      TearDown();
      SetUp();
      writePrefs(roundTripWith({{flag.line, word}}));
      ASSERT_TRUE(keyboard().RegistraPref());
      bool on = word == "acceso";
      if (flag.rule == EmptyToo) on = on || word.isEmpty();
      if (flag.rule == UnlessSpento) on = word != "spento";
      if (flag.rule == AlwaysOff) on = false;
      EXPECT_EQ(prefs::splitLines(prefsBytes())[flag.line - 1],
                on ? QStringLiteral("acceso") : QStringLiteral("spento"));
      // Kiosk mode switched on without a kiosk password says so in a message box.
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget)) delete box;
    }
  }
}

TEST_F(PrefsFile, ReadingAppliesEveryKindOfLine) {
  writePrefs(data("round-trip.prefs"));
  Finestra1& w = keyboard();

  // The values differ from the defaults of 100, 100 and 616, so a line that was not read cannot
  // pass by chance.
  EXPECT_EQ(w.Top(), 200);
  EXPECT_EQ(w.Left(), 150);
  EXPECT_EQ(w.Width(), 720);
  EXPECT_EQ(w.LarghezzaTastiera(), QStringLiteral("720"));
  EXPECT_TRUE(AppFixture::checked("AspettoTastierastandard"));
  EXPECT_FALSE(AppFixture::checked("AspettoTastieraestesa"));
  EXPECT_FALSE(AppFixture::checked("AppuntiAttiva"));

  // One value of the file sets all five dwell timers checked below, while the other timers each
  // have their own period.
  EXPECT_EQ(w.TimerChiusuraKeyboard->Period(), 3000);
  for (const Timer* dwell :
       {w.TimerAutoClick, w.TimerAutoClickTastiSpeciali, w.TimerAutoClickTastiModificatori,
        w.TimerAutoClickPreferenze, w.TimerAutoClickCopyPaste})
    EXPECT_EQ(dwell->Period(), 1500);
  EXPECT_EQ(w.TimerRitardoInizioMultiClick->Period(), 1800);
  EXPECT_EQ(w.TimerMultiClick->Period(), 300);
  EXPECT_EQ(w.TimerAperturaKeyboard->Period(), 2500);

  EXPECT_TRUE(SingleInstance<Finestra1>::get().settings.StatusItemOA);
  EXPECT_EQ(w.settings.FunzioneCloseButton, CloseBoxAction::Hide);
  EXPECT_EQ(w.settings.GruppoSel, QStringLiteral("Lavoro"));
  EXPECT_EQ(w.settings.DashLeft, -44);

  EXPECT_EQ(w.settings.Finestra2size, 6);
  // Finestra2size is a step and not a pixel count: step 6 gives 126 by 64, where the default step
  // 4 gives 68 by 35.
  EXPECT_EQ(mini().Width(), 126);
  EXPECT_EQ(mini().Height(), 64);
  // The workspace option reaches both windows, so it is looked up for each one separately.
  EXPECT_EQ(fake().effects().last(Effect::AllWorkspaces, &w), 1);
  EXPECT_EQ(fake().effects().last(Effect::AllWorkspaces, &mini()), 1);
  EXPECT_TRUE(windowkit::hideOnFullScreen(w));
  EXPECT_FALSE(windowkit::fullScreenAuxiliary(mini()));

  // Kiosk marks: "spuntato" ticks the option and turns "Disable All" into "Enable All".
  EXPECT_TRUE(AppFixture::checked("SafeModeDisableFkey"));
  // One option among ticked ones stays unticked, which shows that the marks are read one by one.
  EXPECT_FALSE(AppFixture::checked("SafeModeDisableLabel"));
  EXPECT_TRUE(AppFixture::checked("SafeModeDisableMinimize"));
  EXPECT_TRUE(AppFixture::checked("SafeModeDisablePref"));
  EXPECT_EQ(App().menuBar().item(QStringLiteral("SafeModeDisableAll"))->Text(),
            QStringLiteral("Enable All"));

  // Transparency read as on is applied once the file is read.
  EXPECT_EQ(fake().effects().last(Effect::Transparency, &w), 120);
  EXPECT_EQ(w.fade().NTrasparenza(), 120);
  // Opening the window and reading the file do not show it; tests that need it on screen call Show
  // themselves.
  EXPECT_FALSE(w.Visible());
}

// The mini window's level (line 31) is the percentage its Preferences captions show; it
// is applied at start when line 30 switches it on.
TEST_F(PrefsFile, TheMiniWindowStartsAsTransparentAsItsSettingsSay) {
  // The percentage is scaled by 255 / 100: 40 gives 102, and 95 gives 242.25, cut to 242. A level
  // of 0 is still applied when the switch is on, which differs from -1, where nothing was applied
  // at all.
  const struct {
    const char* on;
    const char* percent;
    int transparency;  // on the window effects' 0-255 scale; -1: none applied
  } rows[] = {
      {"acceso", "40", 102}, {"acceso", "95", 242}, {"acceso", "0", 0}, {"spento", "40", -1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.on) + " " + row.percent);
    // Both windows go first and the fake is cleared after them. Effects are looked up by window
    // address, and a new window may land on an old address, so a leftover entry could answer for
    // it.
    SingleInstance<Finestra1>::destroy();
    SingleInstance<Finestra2>::destroy();
    fake().clear();
    writePrefs(roundTripWith({{30, row.on}, {31, row.percent}}));
    keyboard();
    EXPECT_EQ(fake().effects().last(Effect::Transparency, &mini()), row.transparency);
  }
}

TEST_F(PrefsFile, KeyboardIsLaidOutWithTheWholeFileReadWhenShown) {
  // The width comes on line 6, the toolbar row on line 27: the layout must see both.
  writePrefs(roundTripWith({{27, "acceso"}}));
  Finestra1& w = keyboard();
  w.Show();
  EXPECT_EQ(w.Width(), 720);
  // The Standard style is 18 keys wide, counted as 36 halves: 720 / 36 is 20, so the pitch is 40.
  // Doubling after the integer division keeps the pitch even.
  EXPECT_EQ(w.keyLayout().Ltasto(), 2 * (720 / 36));
  EXPECT_EQ(w.Height(), 7 * 40 + 16);
}

TEST_F(PrefsFile, WriterRulesForStateDependentLines) {
  // The expected text of each case depends on the window's state when saving, not on the line that
  // was read.
  struct Case {
    const char* name;
    std::function<void(Finestra1&)> change;
    int line;
    const char* expected;
  } const cases[] = {
      {"empty group", [](Finestra1& w) { w.settings.GruppoSel.clear(); }, 17, "none"},
      {"hidden in the mini window: its top",
       [](Finestra1& w) { w.settings.EffettoScomparsa = true; }, 4, "300"},
      {"hidden in the mini window: its left",
       [](Finestra1& w) { w.settings.EffettoScomparsa = true; }, 5, "400"},
      {"notes open: the window height",
       [](Finestra1& w) {
         App().menuBar().item("AppuntiAttiva")->setChecked(true);
         w.setHeight(333);
       },
       1, "333"},
      {"style", [](Finestra1& w) { w.settings.style = KeyboardStyle::Minimal; }, 3, "minima"},
  };
  writePrefs(data("round-trip.prefs"));
  Finestra1& w = keyboard();
  // The cases share one window and their changes add up: self-hiding stays on once the second case
  // has set it. A new case has to allow for what those before it left behind.
  for (const Case& c : cases) {
    c.change(w);
    // Builds the lines without writing the file, so the file on disk stays the sample throughout.
    const QStringList lines = w.LinesPref();
    ASSERT_EQ(lines.size(), prefs::kLineCount);
    EXPECT_EQ(lines[c.line - 1], QString::fromUtf8(c.expected)) << c.name;
  }
}

struct BadInput {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // be unique in the list.
  const char* name;
  QByteArray bytes;
  std::function<void(const Finestra1&)> check;
};

// AppFixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second test base.
class PrefsBadInput : public AppFixture, public ::testing::WithParamInterface<BadInput> {};

TEST_P(PrefsBadInput, ReadsByTheRulesWithoutCrashing) {
  writePrefs(GetParam().bytes);
  GetParam().check(keyboard());
}

// A single line of 1,048,576 bytes, far longer than the reader keeps.
const QByteArray kHuge(1 << 20, 'g');

INSTANTIATE_TEST_SUITE_P(
    Files, PrefsBadInput,
    ::testing::Values(
        BadInput{"EmptyFile", QByteArray(),
                 [](const Finestra1& w) {
                   // Each line's default, as a first start writes it.
                   EXPECT_EQ(w.Top(), 100);
                   EXPECT_EQ(w.Left(), 100);
                   EXPECT_EQ(w.Width(), 616);
                   EXPECT_TRUE(AppFixture::checked("AspettoTastieraestesa"));
                   EXPECT_EQ(w.settings.FunzioneCloseButton, CloseBoxAction::Close);
                   EXPECT_EQ(w.settings.Finestra2size, 4);
                   EXPECT_EQ(SingleInstance<Finestra2>::get().Width(), 68);
                   EXPECT_FALSE(w.settings.AvvisoQuitDisattivato);
                   EXPECT_TRUE(w.settings.MostraMaximize);
                   EXPECT_TRUE(w.settings.MostraInFullScreenMode);
                   // An empty file is not the same as no file: here the group reads as the word
                   // none, while a start without a file leaves it empty.
                   EXPECT_EQ(w.settings.GruppoSel, QStringLiteral("none"));
                   EXPECT_EQ(w.settings.TempoMenuContestuali, 5);
                   EXPECT_EQ(w.TimerChiusuraKeyboard->Period(), 4000);
                   EXPECT_EQ(w.keyLayout().SpazioTasti(), 0);
                 }},
        BadInput{"FortyLines", AppFixture::roundTripFirst(40),
                 [](const Finestra1& w) {
                   EXPECT_TRUE(w.settings.TastoZoomEnabled);
                   // The whole sample ticks this option, so its line lies beyond the fortieth and
                   // is lost in this input.
                   EXPECT_FALSE(AppFixture::checked("SafeModeDisableFkey"));
                   // Missing flag lines count as off.
                   EXPECT_FALSE(w.settings.KioskMode);
                   EXPECT_FALSE(w.settings.FinestraCollassabile);
                 }},
        BadInput{"ExtraLinesIgnored", AppFixture::roundTripWith({}) + "junk\n\0\xff\n",
                 [](const Finestra1& w) { EXPECT_TRUE(w.settings.FinestraCollassabile); }},
        BadInput{"NumbersOutOfRange",
                 AppFixture::roundTripWith({{4, "99999999999"},
                                            {5, "-99999999999"},
                                            {6, "99999999999"},
                                            {8, "99999999999"},
                                            {15, "-5"},
                                            {19, "99999999999"},
                                            {31, "500"},
                                            {12, "4294967297"}}),
                 [](const Finestra1& w) {
                   // A top position that cannot be used puts the window 16 below the upper edge of
                   // the available area, and a bad left position puts it at the left edge.
                   EXPECT_EQ(w.Top(), area().y() + 16);
                   EXPECT_EQ(w.Left(), area().x());
                   // No wider than the screen's available area.
                   EXPECT_LE(w.Width(), area().width());
                   // The width is cut to whole keys and so may fall short of the area: in an area
                   // 800 wide, 18 keys of 44 would give 792, which is above the 720 required here.
                   EXPECT_GT(w.Width(), area().width() * 9 / 10);
                   // A number beyond its range is moved to the nearest limit: the volume stops at
                   // 100 and the level of -5 becomes 0.
                   EXPECT_EQ(w.settings.volumeclick, 100);
                   EXPECT_EQ(w.settings.LivelloTrasparenza, 0);
                   EXPECT_EQ(w.TimerChiusuraKeyboard->Period(), 3600000);
                   EXPECT_EQ(w.settings.LivelloTrasparenzaFinRidotte, 95);
                   // 4294967297 is 2 to the power of 32, plus 1. Cut to 32 bits it would read as
                   // 1, so a result of 11 shows that the full number was compared with the limit.
                   EXPECT_EQ(w.settings.TempoMenuContestuali, 11);
                 }},
        BadInput{"NotNumbers", AppFixture::roundTripWith({{8, "loud"}, {19, "x1"}, {41, "big"}}),
                 [](const Finestra1& w) {
                   // Each line's default, not 0.
                   EXPECT_EQ(w.settings.volumeclick, 0);
                   // Text that is no number gives the default, not a limit, and x1 is not read as
                   // 1. The volume's default is itself 0, so this line and the next carry the
                   // proof.
                   EXPECT_EQ(w.TimerChiusuraKeyboard->Period(), 4000);
                   EXPECT_EQ(w.settings.Finestra2size, 4);
                 }},
        BadInput{
            "GroupWithSlash", AppFixture::roundTripWith({{17, "../../etc"}}),
            [](const Finestra1& w) { EXPECT_EQ(w.settings.GruppoSel, QStringLiteral("none")); }},
        BadInput{
            "GroupDotDot", AppFixture::roundTripWith({{17, ".."}}),
            [](const Finestra1& w) { EXPECT_EQ(w.settings.GruppoSel, QStringLiteral("none")); }},
        BadInput{
            "GroupWithNul", AppFixture::roundTripWith({{17, QByteArray("a\0b", 3)}}),
            [](const Finestra1& w) { EXPECT_EQ(w.settings.GruppoSel, QStringLiteral("none")); }},
        BadInput{"HugeAndInvalidLinesShiftNothing",
                 AppFixture::roundTripWith({{10, kHuge}, {17, "Gr\xff\xfeppo"}, {53, kHuge}}),
                 [](const Finestra1& w) {
                   EXPECT_FALSE(w.settings.Parla);  // a flag: anything else is off
                   // The long line is cut to the limit, and its remainder is not taken for further
                   // lines.
                   EXPECT_EQ(w.settings.SuonoONOFF.size(), prefs::kMaxLineBytes);
                   EXPECT_FALSE(w.settings.MenuContestualiAttivi);
                   EXPECT_EQ(w.settings.GruppoSel, QStringLiteral("Gr\uFFFD\uFFFDppo"));
                   EXPECT_FALSE(w.settings.EffettoScomparsa);
                   EXPECT_TRUE(w.settings.FinestraCollassabile);
                 }},
        BadInput{"WindowsLineEnds", AppFixture::roundTripWith({}).replace("\n", "\r\n"),
                 [](const Finestra1& w) {
                   // A carriage return left on the line would make the flag and the close action
                   // unknown words. A flag, a word and a number are checked, as each is read in
                   // its own way.
                   EXPECT_TRUE(w.settings.SuonoTasto);
                   EXPECT_EQ(w.settings.FunzioneCloseButton, CloseBoxAction::Hide);
                   EXPECT_EQ(w.Width(), 720);
                 }},
        BadInput{"PositionsOffTheMainScreen",
                 AppFixture::roundTripWith({{25, "99999"}, {26, "99999"}, {23, "-50"}}),
                 [](const Finestra1& w) {
                   // Coordinates beyond the screen fall back to the corner of the available area.
                   // The free top position below gets the extra 16 instead.
                   EXPECT_EQ(w.settings.Fin2Top, area().y());
                   EXPECT_EQ(w.settings.Fin2Left, area().x());
                   EXPECT_EQ(w.PrefTopFree(), area().y() + 16);
                 }},
        BadInput{"UnknownWords",
                 AppFixture::roundTripWith({{3, "gigante"}, {39, "Minimize"}, {41, "7"}}),
                 [](const Finestra1& w) {
                   EXPECT_TRUE(AppFixture::checked("AspettoTastieraestesa"));
                   EXPECT_FALSE(AppFixture::checked("AspettoTastierastandard"));
                   EXPECT_EQ(w.settings.FunzioneCloseButton, CloseBoxAction::Close);
                   // A number that is no known step becomes 5, neither the largest step, 6, nor
                   // the default, 4, which is kept for text that is not a number.
                   EXPECT_EQ(w.settings.Finestra2size, 5);
                   EXPECT_EQ(SingleInstance<Finestra2>::get().Height(), 45);
                 }},
        BadInput{"KeypadStyleClosesNotesOpenedAbove",
                 AppFixture::roundTripWith({{2, "appunti"}, {3, "numerico"}, {27, "acceso"}}),
                 [](const Finestra1& w) {
                   EXPECT_FALSE(AppFixture::checked("AppuntiAttiva"));
                   EXPECT_TRUE(AppFixture::checked("KeyboardNumericKeypad"));
                   EXPECT_TRUE(w.settings.ToolbarAttiva);
                 }}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return info.param.name; });

TEST_F(PrefsFile, FailedWriteKeepsThePreviousFileWhole) {
  const QByteArray original = data("round-trip.prefs");
  writePrefs(original);
  Finestra1& w = keyboard();
  // Makes the new contents differ from the old ones; otherwise a file that was overwritten could
  // not be told from one that was kept.
  w.settings.volumeclick = 20;

  // A file-size limit makes the write fail part-way, as a full disk would.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write return an error that the program can handle.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  // Copied so that the hard limit stays as it was; only the soft limit is lowered, and a process
  // may raise that again without special rights.
  rlimit tiny = saved;
  tiny.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  // The result is only stored here. The limit and the signal handler must be restored before any
  // check, or a failure would leave them in force for the tests that follow.
  const bool written = w.RegistraPref();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(prefsBytes(), original);
  // The preferences file must also be alone in the folder: the failed attempt leaves no partial
  // file beside it.
  EXPECT_EQ(QDir(preferencesFolder()).entryList(QDir::Files), QStringList{prefs::fileName()});

  ASSERT_TRUE(w.RegistraPref());
  EXPECT_EQ(prefs::splitLines(prefsBytes())[7], QStringLiteral("20"));
}

TEST_F(PrefsFile, NoFileGivesTheDefaults) {
  Finestra1& w = keyboard();
  EXPECT_EQ(w.Top(), 100);
  EXPECT_EQ(w.Left(), 100);
  EXPECT_EQ(w.Width(), 616);
  EXPECT_EQ(w.keyLayout().Ltasto(), 28);
  // Seven rows of 28 plus 16, with the toolbar row counted, since it is on by default.
  EXPECT_EQ(w.Height(), 212);
  EXPECT_EQ(w.MinHeight(), 145);
  EXPECT_TRUE(AppFixture::checked("AspettoTastieraestesa"));
  EXPECT_TRUE(AppFixture::checked("KeyboardMidSize"));
  EXPECT_FALSE(AppFixture::checked("AppuntiAttiva"));
  EXPECT_FALSE(SingleInstance<Finestra1>::get().settings.StatusItemOA);
  EXPECT_EQ(w.settings.TempoMenuContestuali, 5);
  EXPECT_TRUE(w.settings.ToolbarAttiva);
  EXPECT_EQ(w.settings.FunzioneCloseButton, CloseBoxAction::Close);
  EXPECT_EQ(w.settings.TipoSpazioTasti, KeyGap::None);
  EXPECT_TRUE(w.settings.MostraInFullScreenMode);
  EXPECT_FALSE(w.settings.SuonoTasto);
  // Empty in memory, but the writer puts the word none in its place, as the last check of this
  // test shows.
  EXPECT_TRUE(w.settings.GruppoSel.isEmpty());
  EXPECT_EQ(w.settings.volumeclick, 0);
  EXPECT_EQ(w.settings.Finestra2size, 4);
  EXPECT_EQ(w.TimerAutoClick->Period(), 2000);
  EXPECT_EQ(w.TimerChiusuraKeyboard->Period(), 4000);
  EXPECT_FALSE(w.TastoZoom->isEnabled());
  EXPECT_TRUE(windowkit::fullScreenAuxiliary(w));
  EXPECT_EQ(mini().Width(), 68);
  EXPECT_EQ(mini().Height(), 35);
  EXPECT_FALSE(mini().Visible());
  // Opening the window leaves a folder for the groups in place, even with no preferences saved
  // yet.
  EXPECT_TRUE(QFileInfo(QDir(preferencesFolder()).filePath("Gruppi")).isDir());

  ASSERT_TRUE(w.RegistraPref());
  const QByteArray bytes = prefsBytes();
  // As many line ends as lines means that the last line is ended too, with no extra blank line
  // after it.
  EXPECT_EQ(bytes.count('\n'), prefs::kLineCount);
  EXPECT_TRUE(bytes.endsWith('\n'));
  const QStringList lines = prefs::splitLines(bytes);
  EXPECT_EQ(lines[2], QStringLiteral("estesa"));
  EXPECT_EQ(lines[5], QStringLiteral("616"));
  EXPECT_EQ(lines[16], QStringLiteral("none"));
}

TEST_F(PrefsFile, NoPreferencesFolderGivesTheDefaultsAndTellsTheUser) {
  // A file where the folder should be: no folder can be formed.
  const QString folder = preferencesFolder();
  ASSERT_TRUE(QDir(folder).removeRecursively());
  QFile blocker(folder);
  // Opening for writing creates an empty file under the folder's name, which keeps a folder from
  // being made there.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // Confirms the setup: an empty path is how preferencesFolder says that there is no folder.
  // Without this the checks below could pass for the wrong reason.
  ASSERT_TRUE(preferencesFolder().isEmpty());

  Finestra1& w = keyboard();
  EXPECT_EQ(w.Top(), 100);
  EXPECT_EQ(w.Left(), 100);
  EXPECT_EQ(w.Width(), 616);
  EXPECT_EQ(w.Height(), 212);
  EXPECT_TRUE(w.settings.ToolbarAttiva);
  EXPECT_TRUE(SingleInstance<Finestra1>::get().CartellaGruppi().isEmpty());
  QStringList told;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
      told << box->text();
  // Exactly one open message is expected, so the missing folder is not reported again for the
  // groups, which cannot have a folder either.
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].contains(folder)) << told[0].toStdString();
  EXPECT_TRUE(told[0].contains("will not be kept")) << told[0].toStdString();
  // Saving has nowhere to go and says so through its result, while the window itself keeps working
  // on the defaults.
  EXPECT_FALSE(w.RegistraPref());

  // The blocking file must go, or later tests could not form their preferences folder.
  ASSERT_TRUE(QFile::remove(folder));
}

TEST_F(PrefsFile, ExistingGruppiFileIsLeftAlone) {
  QFile gruppi(QDir(preferencesFolder()).filePath("Gruppi"));
  ASSERT_TRUE(gruppi.open(QIODevice::WriteOnly));
  // Some contents of its own, so that the file is not an empty one.
  gruppi.write("keep");
  gruppi.close();
  // Opening the window would normally provide a folder of this name; here a regular file already
  // holds it.
  keyboard();
  EXPECT_TRUE(QFileInfo(gruppi.fileName()).isFile());
  // The path is still given although it leads to a file, so a caller cannot take a non-empty path
  // as proof of a folder.
  EXPECT_EQ(SingleInstance<Finestra1>::get().CartellaGruppi(), gruppi.fileName());
}

}  // namespace
