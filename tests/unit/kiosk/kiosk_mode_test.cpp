// Entering and leaving kiosk mode: what each option locks, what leaving gives back, the
// refusal without a kiosk password, and the ways around the lock that stay closed.

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QPoint>
#include <optional>

#include "KioskFixture.h"
#include "framework/Timer.h"
#include "framework/WindowKit.h"
#include "kiosk/KioskMode.h"
#include "menus/KeyboardMenu.h"
#include "menus/StatusItem.h"

namespace {

// What the user sees of the keyboard window.
struct Seen {
  // The defaults describe the keyboard as prepare() leaves it: toolbar row shown, notes open,
  // nothing locked. A test builds its expected value by starting from Seen{} and turning off just
  // what should differ, so changing a default here changes the meaning of each table row below.
  bool fKeys = true;  // F1, F15 and Esc
  bool keypadKey = true;
  bool modifiers = true;  // Control, Option, Command
  bool shift = true;
  bool mini = true, pref = true, label = true;
  bool toolbarRow = true;
  bool triangleVisible = true, triangleEnabled = true, notesOpen = true;
  bool strip = true, toolbarButton = true, closeBox = true, resizable = true;
  bool on = false;
};

// googletest uses this operator to print both values when a comparison fails. A field missing here
// would make two different values look the same in the failure message.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << "fKeys " << s.fKeys << " keypad " << s.keypadKey << " modifiers " << s.modifiers
             << " shift " << s.shift << " mini " << s.mini << " pref " << s.pref << " label "
             << s.label << " toolbarRow " << s.toolbarRow << " triangle " << s.triangleVisible
             << "/" << s.triangleEnabled << " notes " << s.notesOpen << " strip " << s.strip
             << " toolbarButton " << s.toolbarButton << " closeBox " << s.closeBox << " resizable "
             << s.resizable << " on " << s.on;
}

// A new field of Seen has to be added here as well; otherwise the tests would pass whatever value
// it had.
bool operator==(const Seen& a, const Seen& b) {
  return a.fKeys == b.fKeys && a.keypadKey == b.keypadKey && a.modifiers == b.modifiers &&
         a.shift == b.shift && a.mini == b.mini && a.pref == b.pref && a.label == b.label &&
         a.toolbarRow == b.toolbarRow && a.triangleVisible == b.triangleVisible &&
         a.triangleEnabled == b.triangleEnabled && a.notesOpen == b.notesOpen &&
         a.strip == b.strip && a.toolbarButton == b.toolbarButton && a.closeBox == b.closeBox &&
         a.resizable == b.resizable && a.on == b.on;
}

class KioskMode : public KioskFixture {
 protected:
  // The toolbar row shown and the notes area open, as a user would have them.
  void prepare() {
    Finestra1& k = keyboard();
    k.settings.ToolbarAttiva = true;
    // The layout is redone after the setting is changed, so that the row is really part of the
    // window before a height is measured.
    k.keyLayout().RidimensionaTastiera();
    // The click toggles the notes area, so it is sent only when the area is closed; a click on an
    // open one would close it.
    if (!k.FrecciaAppunti->Value()) k.FrecciaAppunti->click();
    // A failed ASSERT returns from prepare() alone. The calling test goes on, without the password
    // set below.
    ASSERT_TRUE(checked("AppuntiAttiva"));
    // Entering kiosk mode is refused while this string is empty, so each test that expects a lock
    // has to set it first.
    kiosk::PasswordSafeMode() = QStringLiteral("secret");
  }

  Seen seen() {
    Finestra1& k = keyboard();
    Seen s;
    // Three keys are folded into one flag, which turns false as soon as one of them is disabled.
    // The two checks that follow demand that all three agree: with key 69 disabled and key 84
    // still enabled, fKeys alone would read as a complete lock.
    s.fKeys = k.Tasto(69)->isEnabled() && k.Tasto(84)->isEnabled() && k.TastoEsc->isEnabled();
    EXPECT_EQ(k.Tasto(69)->isEnabled(), k.Tasto(84)->isEnabled());
    EXPECT_EQ(k.Tasto(69)->isEnabled(), k.TastoEsc->isEnabled());
    s.keypadKey = k.Tasto(76)->isEnabled();
    s.modifiers =
        k.TastoContr1->isEnabled() && k.TastoOpt2->isEnabled() && k.TastoCom1->isEnabled();
    // TastoCom2 is not part of the flag above, so it is compared here; a lock that missed it would
    // otherwise go unnoticed.
    EXPECT_EQ(k.TastoContr1->isEnabled(), k.TastoCom2->isEnabled());
    s.shift = k.TastoShift1->isEnabled() && k.TastoLock->isEnabled();
    s.mini = k.TastoMINI->isEnabled();
    s.pref = k.TastoPREF->isEnabled();
    s.label = k.TastoLabel->isEnabled();
    s.toolbarRow = k.settings.ToolbarAttiva;
    // isVisibleTo() asks whether the triangle would show if the keyboard were shown, so the answer
    // doesn't depend on the keyboard window itself being on screen.
    s.triangleVisible = k.FrecciaAppunti->isVisibleTo(&k);
    s.triangleEnabled = k.FrecciaAppunti->isEnabled();
    s.notesOpen = checked("AppuntiAttiva");
    // The menu mark and the triangle both tell whether the notes are open, and they have to agree
    // in each state that is looked at.
    EXPECT_EQ(s.notesOpen, k.FrecciaAppunti->Value());
    s.strip = k.hasTitleStrip();
    s.toolbarButton = windowkit::hasToolbarButton(k);
    // Without a strip titleStrip() is null; the test before the call turns that into "no close
    // box".
    s.closeBox = k.titleStrip() && k.titleStrip()->hasCloseBox();
    s.resizable = k.isResizable();
    s.on = kioskOn();
    return s;
  }
};

// Each row runs a full cycle on the same keyboard: reset the marks, prepare, tick, enter, compare,
// leave, compare again.
TEST_F(KioskMode, EachOptionLocksWhatItNamesAndLeavingGivesItBack) {
  struct Row {
    const char* name;
    std::initializer_list<const char*> options;
    Seen locked;
  };
  // Every option but "Disable Move" keeps the strip, without its close box.
  auto lockedStrip = [](Seen s) {
    // The argument is a copy, so lockedStrip({}) starts from the defaults each time and the caller
    // can then turn off the one part its option names.
    s.closeBox = false;
    s.resizable = false;
    s.on = true;
    return s;
  };
  // "Disable Move" takes away the whole strip, and the toolbar row and the notes with it. The
  // triangle is hidden rather than disabled, so triangleEnabled keeps its default of true.
  Seen moveLocked;
  moveLocked.toolbarRow = false;
  moveLocked.triangleVisible = false;
  moveLocked.notesOpen = false;
  moveLocked.strip = false;
  moveLocked.closeBox = false;
  moveLocked.resizable = false;
  moveLocked.on = true;

  // The first row expects plain Seen{}, with on false: a password without any option marked
  // doesn't start kiosk mode. The third row expects the same as "Disable Move" alone, so Pref,
  // Label, Iconizing, Toolbar and Notes add nothing to it and those keys stay enabled. F-keys and
  // Modifier keys do add their locks, as the fourth row shows.
  const Row rows[] = {
      {"no option", {}, Seen{}},
      {"Disable Move", {"SafeModeLockKeyboard"}, moveLocked},
      {"Disable Move with Pref, Label, Iconizing, Toolbar and Notes",
       {"SafeModeLockKeyboard", "SafeModeDisablePref", "SafeModeDisableLabel",
        "SafeModeDisableMinimize", "SafeModeDisableToolbar", "SafeModeDisableNotes"},
       moveLocked},
      {"Disable Move with F-keys and Modifier keys",
       {"SafeModeLockKeyboard", "SafeModeDisableFkey", "SafeModeDisableModifierkeys"},
       [&] {
         // The lambda is called on the spot, which lets a table entry be a changed copy of
         // moveLocked without a named variable for each row.
         Seen s = moveLocked;
         s.fKeys = false;
         s.modifiers = false;
         return s;
       }()},
      {"Disable F-keys",
       {"SafeModeDisableFkey"},
       [&] {
         Seen s = lockedStrip({});
         s.fKeys = false;
         return s;
       }()},
      {"Disable Modifier keys",
       {"SafeModeDisableModifierkeys"},
       [&] {
         Seen s = lockedStrip({});
         s.modifiers = false;
         return s;
       }()},
      {"Disable Toolbar",
       {"SafeModeDisableToolbar"},
       [&] {
         Seen s = lockedStrip({});
         s.toolbarButton = false;
         // The button and the row go together: with the row alone hidden, the button would remain
         // as a way to ask for it.
         s.toolbarRow = false;
         return s;
       }()},
      {"Disable Notes",
       {"SafeModeDisableNotes"},
       [&] {
         Seen s = lockedStrip({});
         s.notesOpen = false;
         // Here the triangle stays visible but disabled, unlike under "Disable Move", where it is
         // hidden.
         s.triangleEnabled = false;
         return s;
       }()},
      {"Disable Pref",
       {"SafeModeDisablePref"},
       [&] {
         Seen s = lockedStrip({});
         s.pref = false;
         return s;
       }()},
      {"Disable Label",
       {"SafeModeDisableLabel"},
       [&] {
         Seen s = lockedStrip({});
         s.label = false;
         return s;
       }()},
      {"Disable Iconizing",
       {"SafeModeDisableMinimize"},
       [&] {
         Seen s = lockedStrip({});
         s.mini = false;
         return s;
       }()},
  };

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Marks outlive a row, so they are all cleared first; otherwise the options of earlier rows
    // would add up and lock more than this row names.
    for (int i = 0; i < kiosk::kOptionCount; ++i)
      kiosk::optionItem(App().menuBar(), i)->setChecked(false);
    // Needed in each pass, because a toolbar row or notes area closed by the row before stays
    // closed after leaving.
    prepare();
    tick(row.options);
    // Taken with the notes open and before the lock, since closing the notes changes the height
    // that is compared below.
    const int heightBefore = keyboard().Height();
    // Shown on purpose, so that its being hidden afterwards is the work of AttivaKioskMode(). This
    // is expected even of the row that locks nothing.
    mini().Show();

    keyboard().AttivaKioskMode();
    EXPECT_EQ(seen(), row.locked);
    EXPECT_FALSE(mini().Visible());
    EXPECT_TRUE(keyboard().Visible());
    if (!row.locked.notesOpen) {
      // Closing the notes keeps the earlier full height in the settings. Leaving has to set it
      // back to 0, which is checked further down.
      EXPECT_EQ(keyboard().settings.AltezzaFinAppunti, heightBefore);
    }
    // The row without options never entered kiosk mode, so there is nothing to leave.
    if (!row.locked.on) continue;

    const bool rowHidden = !row.locked.toolbarRow;
    KioskLock::of(keyboard()).DisattivaKioskMode();
    // Starting from the defaults means that everything not overridden below must be back: keys,
    // strip, close box, resizing, the triangle and the toolbar button.
    Seen back;
    back.toolbarRow = !rowHidden;           // a row hidden by kiosk mode stays hidden
    back.notesOpen = row.locked.notesOpen;  // and closed notes stay closed
    EXPECT_EQ(seen(), back);
    EXPECT_EQ(keyboard().settings.AltezzaFinAppunti, 0);
    EXPECT_EQ(kioskText(), "Enable Kiosk Mode");
    // A strip given back carries the menu button again, and it opens the keyboard's menu.
    ASSERT_NE(keyboard().titleStrip(), nullptr);
    EXPECT_TRUE(keyboard().titleStrip()->hasMenuButton());
    // The signal is emitted directly in place of a real click, at a point 5 to the right of the
    // keyboard's left edge and 8 above its top.
    emit keyboard().titleStrip()->menuClicked(QPoint(keyboard().Left() + 5, keyboard().Top() - 8));
    QMenu* menu = keyboardMenuOf(keyboard());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    // A menu left open would satisfy the visibility check of the next row even if its signal did
    // nothing.
    menu->hide();
  }
}

// "Disable Move" is used because it removes the strip, so leaving has to build the boxes anew from
// the settings. Each box is checked twice, on the window and on the strip, as the two could
// differ.
TEST_F(KioskMode, LeavingGivesTheBoxesBackAsTheSettingsSay) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "boxes wanted" : "boxes not wanted");
    prepare();
    tick({"SafeModeLockKeyboard"});
    keyboard().settings.MostraMaximize = on;
    keyboard().settings.MostraCollapsebox = on;
    keyboard().AttivaKioskMode();
    KioskLock::of(keyboard()).DisattivaKioskMode();
    EXPECT_EQ(windowkit::hasFullZoomButton(keyboard()), on);
    EXPECT_EQ(windowkit::hasCollapseBox(keyboard()), on);
    EXPECT_EQ(keyboard().titleStrip()->hasZoomBox(), on);
    EXPECT_EQ(keyboard().titleStrip()->hasCollapseBox(), on);
  }
}

// An option is ticked here, so the missing password is the only reason left for the refusal.
TEST_F(KioskMode, WithoutAKioskPasswordNothingIsLockedAndTheUserIsTold) {
  tick({"SafeModeLockKeyboard", "SafeModeDisableFkey"});
  kiosk::PasswordSafeMode().clear();
  keyboard().AttivaKioskMode();
  EXPECT_FALSE(kioskOn());
  EXPECT_TRUE(keyboard().hasTitleStrip());
  EXPECT_TRUE(keyboard().Tasto(69)->isEnabled());
  // This has to be an ASSERT: front() on an empty list is undefined behaviour.
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told.front().contains("kiosk password must be set first"))
      << told.front().toStdString();
}

// The start-up reads the password file (when the keyboard is to start in kiosk mode) and
// then enters kiosk mode: only a file that some password can match locks the keyboard.
TEST_F(KioskMode, AtStartAPasswordFileThatNothingMatchesCountsAsNoPassword) {
  struct Row {
    const char* name;
    std::optional<QByteArray> bytes;  // none: no file
    bool locks;
  };
  // The odd bytes carry an explicit length of 5, because the zero byte in the middle would
  // otherwise end the array after two bytes.
  const Row rows[] = {
      {"hash form", kiosk::passwordHash("Secret").toLatin1() + '\n', true},
      {"clear line", QByteArray("Secret\n"), true},
      {"damaged hash", QByteArray("$argon2id$v=19$m=65536,t=2,p=1$broken\n"), false},
      {"odd bytes", QByteArray("\xff\xfe\0\x01\n", 5), false},
      {"empty", QByteArray(), false},
      {"missing", std::nullopt, false},
  };
  tick({"SafeModeDisableFkey"});
  keyboard().settings.KioskMode = true;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (kioskOn()) KioskLock::of(keyboard()).DisattivaKioskMode();  // left so by a failed row
    // The password in memory is cleared in each pass; one kept from the row before would lock the
    // keyboard whatever the file holds.
    kiosk::PasswordSafeMode().clear();
    told.clear();
    // The row without a file writes nothing, so the previous row's file has to go.
    QFile::remove(kiosk::passwordFilePath());
    if (row.bytes) writeFile(*row.bytes);
    keyboard().ApriPasswordKioskMode();
    keyboard().AttivaKioskMode();
    EXPECT_EQ(kioskOn(), row.locks);
    EXPECT_EQ(keyboard().Tasto(69)->isEnabled(), !row.locks);
    if (!row.locks) {
      EXPECT_EQ(told,
                QStringList{QStringLiteral(
                    "Kiosk Mode was not started: a kiosk password must be set first. "
                    "Choose \"Enable Kiosk Mode\" from the \"Kiosk Mode\" menu to set one.")});
      continue;
    }
    EXPECT_TRUE(told.isEmpty());
    // And the password it holds opens it again.
    choose("SafeModeEnable");
    // Typed in capitals while the file holds "Secret", so the match also shows that letter case is
    // set aside for both stored forms.
    submit("SECRET");
    EXPECT_FALSE(kioskOn());
    EXPECT_TRUE(messages.isEmpty());
  }
}

TEST_F(KioskMode, WhileLockedTheKeyboardCannotBeClosedMovedOrResized) {
  kiosk::PasswordSafeMode() = QStringLiteral("secret");
  tick({"SafeModeLockKeyboard"});
  keyboard().AttivaKioskMode();
  // Read after entering, because removing the strip may change the geometry that the lock then
  // holds.
  const QPoint place(keyboard().Left(), keyboard().Top());
  const int width = keyboard().Width();

  keyboard().close();  // as the window system asks
  EXPECT_TRUE(keyboard().Visible());
  // The window must neither hide nor be destroyed; existing() would be null if the close had ended
  // the single instance.
  EXPECT_NE(SingleInstance<Finestra1>::existing(), nullptr);

  keyboard().move(place + QPoint(60, 40));
  // A move by 60 and 40 has to leave the keyboard where it was.
  EXPECT_EQ(QPoint(keyboard().Left(), keyboard().Top()), place);
  EXPECT_FALSE(keyboard().isResizable());
  // Equal minimum and maximum widths leave no room for a resize, even one that doesn't ask
  // isResizable().
  EXPECT_EQ(keyboard().minimumWidth(), width);
  EXPECT_EQ(keyboard().maximumWidth(), width);
}

TEST_F(KioskMode, RestingThePointerOnALockedKeyTypesNothing) {
  kiosk::PasswordSafeMode() = QStringLiteral("secret");
  tick({"SafeModeDisableFkey", "SafeModeDisableModifierkeys"});
  Finestra1& k = keyboard();
  k.settings.AutoClick = true;
  k.AttivaKioskMode();
  // Drops what was recorded so far, so the final check counts only what the pointer causes.
  fake().clear();
  for (bottone* key : {k.Tasto(69), k.TastoEsc, k.TastoContr1, k.TastoOpt1, k.TastoCom1}) {
    ASSERT_FALSE(key->isEnabled());
    // A disabled key still hears the pointer come in.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(key, &enter);
    // Firing the timers by hand stands in for the pointer resting long enough, without a real
    // wait. A timer whose Mode is 0 is skipped, so a dwell that was never started isn't forced.
    for (Timer* dwell :
         {k.TimerAutoClick, k.TimerAutoClickTastiSpeciali, k.TimerAutoClickTastiModificatori})
      if (dwell->Mode() != 0) dwell->fire();
    EXPECT_FALSE(key->Value()) << key->Caption().toStdString();
    QEvent leave(QEvent::Leave);
    // The pointer leaves before the next key, so each key starts its own dwell.
    QCoreApplication::sendEvent(key, &leave);
  }
  EXPECT_TRUE(fake().keys().calls().empty()) << fake().keys().calls().size() << " posted";
}

TEST_F(KioskMode, TheStatusMenuRunsOnlyItsKioskEntryWhileLocked) {
  kiosk::PasswordSafeMode() = QStringLiteral("secret");
  tick({"SafeModeDisablePref"});
  keyboard().AttivaKioskMode();
  App().CreaStatusitemOA();
  // These two values are the baseline: a command that got through would flip a setting or mark,
  // hide the keyboard, start quitting or open the password window.
  const bool toolbar = keyboard().settings.ToolbarAttiva;
  const bool standard = checked("AspettoTastierastandard");
  MyCocoaMenuItemMBS entry(nullptr);
  // Tag 12 is the kiosk entry and is run by itself after the loop.
  for (const int tag : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14}) {
    SCOPED_TRACE(tag);
    runStatusMenuCommand(tag, entry);
    EXPECT_EQ(keyboard().settings.ToolbarAttiva, toolbar);
    EXPECT_EQ(checked("AspettoTastierastandard"), standard);
    EXPECT_TRUE(keyboard().Visible());
    EXPECT_FALSE(App().Chiudi);
    EXPECT_FALSE(passwordOpen());
  }
  runStatusMenuCommand(12, entry);
  ASSERT_TRUE(passwordOpen());
  EXPECT_EQ(password().Title(), "Disable Kiosk Mode");
  EXPECT_EQ(password().Height(), 97);
  // Choosing the entry only asks for the password; the lock holds until the right one is given.
  EXPECT_TRUE(kioskOn());
}

TEST_F(KioskMode, OptionTogglesAndTheBulkCommandOnlyChangeMarks) {
  choose("SafeModeDisablePref");
  EXPECT_TRUE(checked("SafeModeDisablePref"));
  choose("SafeModeDisablePref");
  EXPECT_FALSE(checked("SafeModeDisablePref"));
  EXPECT_EQ(item("SafeModeDisableAll")->Text(), "Disable All");

  tick({"SafeModeDisableNotes", "SafeModeLockKeyboard"});
  // With only some options marked the command marks the rest rather than clearing. Once all are
  // marked its text changes to "Enable All", and the next choice clears them all.
  choose("SafeModeDisableAll");
  for (int i = 0; i < kiosk::kOptionCount; ++i)
    EXPECT_TRUE(kiosk::optionItem(App().menuBar(), i)->Checked()) << i;
  EXPECT_EQ(item("SafeModeDisableAll")->Text(), "Enable All");
  choose("SafeModeDisableAll");
  for (int i = 0; i < kiosk::kOptionCount; ++i)
    EXPECT_FALSE(kiosk::optionItem(App().menuBar(), i)->Checked()) << i;
  EXPECT_EQ(item("SafeModeDisableAll")->Text(), "Disable All");
  EXPECT_FALSE(kioskOn());
  EXPECT_FALSE(passwordOpen());
}

TEST_F(KioskMode, TheSwitchAsksForAPasswordOrWarns) {
  // No option is marked at this point, so the command warns instead of asking for a password that
  // would lock nothing.
  choose("SafeModeEnable");
  EXPECT_FALSE(passwordOpen());
  AvvisoSafeMode* warning = SingleInstance<AvvisoSafeMode>::existing();
  ASSERT_NE(warning, nullptr);
  EXPECT_TRUE(warning->Visible());
  EXPECT_EQ(warning->Title(), "Warning!");
  EXPECT_EQ(warning->StaticText1->text(),
            "Before enabling the \"Kiosk Mode\", you must select from the \"Kiosk Mode\" menu "
            "the functions you want to disable.");
  warning->PushButton1->click();
  EXPECT_EQ(SingleInstance<AvvisoSafeMode>::existing(), nullptr);

  tick({"SafeModeDisableNotes"});
  choose("SafeModeEnable");
  ASSERT_TRUE(passwordOpen());
  EXPECT_EQ(password().Title(), "Enable Kiosk Mode");
  // This form needs room for the repeat field, hence 133 against 97 for the form that asks for the
  // stored password once.
  EXPECT_EQ(password().Height(), 133);
  EXPECT_TRUE(password().EditField2->isVisibleTo(&password()));
  EXPECT_TRUE(password().StaticText2->isVisibleTo(&password()));
  EXPECT_FALSE(kioskOn());
}

}  // namespace
