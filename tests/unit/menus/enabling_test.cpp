// The menu enabling rules: which items may be chosen for the windows' state, kiosk mode,
// the notes state and the number of screens; and the toolbar item's text.

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

#include <set>
#include <string>

#include "MenusFixture.h"

namespace {

// The items the rules enable together.
const std::set<std::string> kUsable = {"AppleInfo",
                                       "ApplePreferenze",
                                       "AppuntiAttiva",
                                       "AspettoTastierastandard",
                                       "AspettoTastieraestesa",
                                       "AspettoTastieraridotta",
                                       "AspettoTastieraMinima",
                                       "KeyboardNumericKeypad",
                                       "KeyboardSmallSize",
                                       "KeyboardMidSize",
                                       "KeyboardLargeSize",
                                       "KeyboardOther",
                                       "ExtrasOpenLabelWindow",
                                       "KeyboardShowonScreen1",
                                       "KeyboardShowToolbar"};
// The font members all carry the name "FontNomeFont", so the set holds them as one entry. Whether
// each single member follows the rules is checked in a test of its own.
const std::set<std::string> kNotes = {
    "AppuntiFont",       "AppuntiDimensione", "Dimensionepunti9",  "Dimensionepunti10",
    "Dimensionepunti12", "Dimensionepunti14", "Dimensionepunti18", "Dimensionepunti24",
    "DimensioneAltra",   "AppuntiStile",      "StileNormale",      "StileGrassetto",
    "StileCorsivo",      "StileSottolineato", "ArchivioApri",      "ArchivioRegistracome",
    "FontNomeFont"};
// These can be set only while kiosk mode is off. The item that switches the mode is not among
// them, as it must stay enabled to switch it off again.
const std::set<std::string> kKioskOptions = {
    "SafeModeDisableAll",     "SafeModeLockKeyboard",    "SafeModeDisablePref",
    "SafeModeDisableLabel",   "SafeModeDisableMinimize", "SafeModeDisableNotes",
    "SafeModeDisableToolbar", "SafeModeDisableFkey",     "SafeModeDisableModifierkeys"};

enum class Shown { Keyboard, MiniOnly, None };

// The first fields set up the program's state; the flags at the end say which groups of items must
// then be enabled, and whatever is not flagged must be disabled.
struct Case {
  const char* name;
  bool kiosk;
  Shown shown;
  const char* openWindow;  // "Preferenze", "Info" or nullptr
  bool notesOpen;
  bool notesChanged;
  // Expected groups.
  bool usable, quit, notes, save, kioskItem, kioskOptions;
};

// Kiosk mode leaves only its own switch enabled, not even Quit, and that switch needs a keyboard
// or mini window shown and neither Preferences nor About open. Save needs the notes both open and
// changed: with changed but closed notes it stays disabled.
const Case kCases[] = {
    {"usable, notes closed", false, Shown::Keyboard, nullptr, false, false,  //
     true, true, false, false, true, true},
    {"notes open, unchanged", false, Shown::Keyboard, nullptr, true, false,  //
     true, true, true, false, true, true},
    {"notes open, changed", false, Shown::Keyboard, nullptr, true, true,  //
     true, true, true, true, true, true},
    {"notes closed, changed", false, Shown::Keyboard, nullptr, false, true,  //
     true, true, false, false, true, true},
    {"keyboard hidden in the mini window", false, Shown::MiniOnly, nullptr, true, true,  //
     true, true, true, true, true, true},
    {"kiosk mode", true, Shown::Keyboard, nullptr, true, true,  //
     false, false, false, false, true, false},
    {"kiosk mode, mini window only", true, Shown::MiniOnly, nullptr, false, false,  //
     false, false, false, false, true, false},
    {"Preferences open", false, Shown::None, "Preferenze", true, true,  //
     false, true, false, false, false, false},
    {"Preferences open over the keyboard", false, Shown::Keyboard, "Preferenze", true, true, false,
     true, false, false, false, false},
    {"About open", false, Shown::None, "Info", true, true,  //
     false, true, false, false, false, false},
    {"kiosk mode and About open", true, Shown::Keyboard, "Info", false, false,  //
     false, false, false, false, false, false},
    {"no keyboard window shown", false, Shown::None, nullptr, true, true,  //
     false, true, false, false, false, false},
    {"no keyboard window shown, kiosk mode", true, Shown::None, nullptr, false, false,  //
     false, false, false, false, false, false},
};

// Every command item that is enabled now, font members by their name.
std::set<std::string> enabledItems(const std::vector<MenuItem*>& items) {
  std::set<std::string> names;
  for (const MenuItem* i : items) {
    if (i->isSeparator()) continue;
    if (i->Enabled()) names.insert(i->Name().toStdString());
    // Goes down whether or not the parent is enabled, so an item left enabled under a disabled
    // submenu is still reported. Items sharing a name merge into one entry, which hides it when
    // only some of them are enabled.
    const std::set<std::string> below = enabledItems(i->items());
    names.insert(below.begin(), below.end());
  }
  return names;
}

class EnablingRules : public MenusFixture {
 protected:
  std::set<std::string> enabledNow() {
    // The states are brought up to date first, so callers see the effect of what they have just
    // set. Some tests call this function for that pass alone and drop the result.
    App().menuBar().runEnablePass();
    std::set<std::string> names;
    for (MenuItem* title : App().menuBar().menus()) {
      // The items of this menu are left out of the comparison, so the expected sets do not mention
      // them.
      if (title->Name() == "Edit") continue;
      const std::set<std::string> items = enabledItems(title->items());
      names.insert(items.begin(), items.end());
    }
    return names;
  }
};

// The two-screen run really has two screens (its platform reads them from a file).
TEST(Desktop, HasTheScreensTheRunAsksFor) {
  // An unset variable reads as 0, and then the number of screens is not checked.
  const int wanted = qEnvironmentVariableIntValue("ORVANTA_TEST_SCREENS");
  if (wanted > 0) {
    EXPECT_EQ(QGuiApplication::screens().size(), wanted);
  }
}

TEST_F(EnablingRules, FollowTheWindowsKioskModeAndTheNotes) {
  const bool twoScreens = QGuiApplication::screens().size() != 1;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    setKiosk(c.kiosk);
    // Both windows are set in every case because the program lives on through the loop and would
    // otherwise keep the state of the case before.
    keyboard().setVisible(c.shown == Shown::Keyboard);
    mini().setVisible(c.shown == Shown::MiniOnly);
    // Owned by this turn of the loop, so the extra window is gone before the next case starts.
    std::unique_ptr<QWidget> other;
    if (c.openWindow) {
      other = std::make_unique<QWidget>();
      // A plain widget with the right object name takes the place of the real window, so the name
      // has to match the one the rules look for.
      other->setObjectName(c.openWindow);
      other->show();
    }
    item("AppuntiAttiva")->setChecked(c.notesOpen);
    keyboard().notes().setTestoCambiato(c.notesChanged);

    std::set<std::string> expected;
    const auto add = [&expected](const std::set<std::string>& group) {
      expected.insert(group.begin(), group.end());
    };
    if (c.usable) add(kUsable);
    if (c.usable && twoScreens) add({"KeyboardShowonScreen2"});
    if (c.quit) add({"FileQuit"});
    if (c.notes) add(kNotes);
    if (c.save) add({"ArchivioRegistra"});
    if (c.kioskItem) add({"SafeModeEnable"});
    if (c.kioskOptions) add(kKioskOptions);
    // The sets must be equal, so an item enabled by mistake fails the case just as a missing one
    // does.
    EXPECT_EQ(enabledNow(), expected);
  }
}

TEST_F(EnablingRules, EveryFontMemberFollowsTheNotes) {
  // Without at least one font the loop below would end at once and the test would pass without
  // checking anything.
  ASSERT_NE(item("FontNomeFont", 0), nullptr);
  for (const bool open : {true, false}) {
    item("AppuntiAttiva")->setChecked(open);
    enabledNow();
    for (int i = 0; MenuItem* font = App().menuBar().item("FontNomeFont", i); ++i)
      EXPECT_EQ(font->Enabled(), open) << i;
  }
}

TEST_F(EnablingRules, ToolbarItemTextFollowsTheToolbarSettingWhileUsable) {
  struct Row {
    bool setting;
    bool kiosk;
    const char* before;
    const char* after;
  };
  // In the first two rows the old text is the opposite of the expected one, so the pass has to
  // change it. In the third the setting alone would give "Show Toolbar", but kiosk mode keeps the
  // pass from touching the text.
  const Row rows[] = {
      {false, false, "Hide Toolbar", "Show Toolbar"},
      {true, false, "Show Toolbar", "Hide Toolbar"},
      // Not usable: the text stays as it was.
      {false, true, "Hide Toolbar", "Hide Toolbar"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.setting ? "on" : "off") + (row.kiosk ? " in kiosk mode" : ""));
    setKiosk(row.kiosk);
    keyboard().settings.ToolbarAttiva = row.setting;
    item("KeyboardShowToolbar")->setText(row.before);
    enabledNow();
    EXPECT_EQ(item("KeyboardShowToolbar")->Text(), row.after);
  }
}

TEST_F(EnablingRules, ADisabledCommandDoesNotRunThroughItsShortcut) {
  // Save with the notes closed: the rules leave it disabled, so no save dialog opens.
  int dialogs = 0;
  // Counts the calls and returns an empty name, so no real dialog opens and the test does not have
  // to wait for a user.
  keyboard().notes().SaveDialog = [&dialogs](QWidget*, const QString&) {
    ++dialogs;
    return QString();
  };
  keyboard().notes().setTestoCambiato(true);
  item("AppuntiAttiva")->setChecked(false);
  // Qt ignores trigger() on a disabled action. Enabling it by hand lets the call get through, so
  // the count stays at 0 only if the rules are applied again before the command runs.
  item("ArchivioRegistra")->setEnabled(true);  // as a stale menu state would leave it
  item("ArchivioRegistra")->action()->trigger();
  EXPECT_EQ(dialogs, 0);

  // Opened since: before the shortcut is matched the rules enable Save again.
  item("AppuntiAttiva")->setChecked(true);
  // Qt sends this event to the focused widget before it matches a shortcut. Sending it by hand
  // shows that the enable pass runs at that moment, without a call to enabledNow().
  QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_S, Qt::ControlModifier);
  QApplication::sendEvent(&keyboard(), &shortcut);
  EXPECT_TRUE(item("ArchivioRegistra")->action()->isEnabled());
  item("ArchivioRegistra")->action()->trigger();
  EXPECT_EQ(dialogs, 1);
}

}  // namespace
