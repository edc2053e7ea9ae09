// The menu bar as built: menus, items, separators, shortcuts, the handler binding, the
// Font submenu and the keyboard's menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <vector>

#include "framework/Menu.h"
#include "menus/MenuBarModel.h"

namespace {

// One expected child of a menu or submenu: "-" is a separator.
struct Expected {
  const char* name;
  const char* text;
  // Rows that give no shortcut take this default, and it goes through the same QKeySequence
  // comparison as the others.
  const char* shortcut = "";
};

// One row of the expected tree. The tree is kept flat: a submenu head is a child in its menu's row
// and the parent of a row of its own.
struct MenuCase {
  const char* parent;  // a menu name, or a submenu head
  std::vector<Expected> children;
};

// Order counts, since children are compared by position. Several tests walk this table, so an item
// added to the menu bar needs its entry here, and a new command also changes the total in
// EveryCommandItemHasAHandlerAndNothingElseHasOne. The Font row has a single member because
// fillFontMenu has not run on the bar it is compared with.
const std::vector<MenuCase> kLayout = {
    {"File",
     {{"ArchivioApri", "Open", "Ctrl+O"},
      {"ArchivioRegistra", "Save", "Ctrl+S"},
      {"ArchivioRegistracome", "Save as..."},
      {"FileQuit", "Quit", "Ctrl+Q"},
      {"ApplePreferenze", "Preferences..."}}},
    {"Edit",
     {{"EditUndo", "Undo", "Ctrl+Z"},
      {"UntitledMenu5", "-"},
      {"EditCut", "Cut", "Ctrl+X"},
      {"EditCopy", "Copy", "Ctrl+C"},
      {"EditPaste", "Paste", "Ctrl+V"}}},
    {"Aspetto",
     {{"AspettoTastieraMinima", "Mini Layout"},
      {"AspettoTastieraridotta", "Reduced Layout"},
      {"AspettoTastierastandard", "Standard Layout"},
      {"AspettoTastieraestesa", "Extended Layout"},
      {"UntitledSeparator0", "-"},
      {"KeyboardNumericKeypad", "Numeric Keypad"},
      {"UntitledMenu2", "-"},
      {"KeyboardSmallSize", "Small Size"},
      {"KeyboardMidSize", "Mid Size"},
      {"KeyboardLargeSize", "Large Size"},
      {"KeyboardOther", "Other..."},
      {"UntitledSeparator1", "-"},
      {"KeyboardShowToolbar", "Show Toolbar"},
      {"UntitledSeparator", "-"},
      {"KeyboardShowonScreen1", "Show on Screen 1"},
      {"KeyboardShowonScreen2", "Show on Screen 2"}}},
    {"Appunti",
     {{"AppuntiAttiva", "Active Notes"},
      {"UntitledMenu0", "-"},
      {"AppuntiFont", "Font"},
      {"AppuntiDimensione", "Size"},
      {"AppuntiStile", "Style"},
      {"UntitledMenu4", "-"},
      {"ExtrasOpenLabelWindow", "Open Labels Window"}}},
    {"AppuntiFont", {{"FontNomeFont", "NomeFont"}}},
    {"AppuntiDimensione",
     {{"Dimensionepunti9", "9 pt"},
      {"Dimensionepunti10", "10 pt"},
      {"Dimensionepunti12", "12 pt"},
      {"Dimensionepunti14", "14 pt"},
      {"Dimensionepunti18", "18 pt"},
      {"Dimensionepunti24", "24 pt"},
      {"DimensioneAltra", "Other..."}}},
    {"AppuntiStile",
     {{"StileNormale", "Normal"},
      {"StileGrassetto", "Bold"},
      {"StileCorsivo", "Italic"},
      {"StileSottolineato", "Underline"}}},
    {"SafeMode",
     {{"SafeModeEnable", "Enable Kiosk Mode"},
      {"UntitledMenu3", "-"},
      {"SafeModeDisableAll", "Disable All"},
      {"SafeModeLockKeyboard", "Disable Move"},
      {"SafeModeDisableMinimize", "Disable Iconizing"},
      {"SafeModeDisablePref", "Disable Pref"},
      {"SafeModeDisableLabel", "Disable Label"},
      {"SafeModeDisableFkey", "Disable F-keys"},
      {"SafeModeDisableToolbar", "Disable Toolbar"},
      {"SafeModeDisableModifierkeys", "Disable Modifier keys"},
      {"SafeModeDisableNotes", "Disable Notes"},
      {"AppleInfo", "About Orvanta..."},
      {"UntitledMenu7", "-"}}},
};

// The text decides, not the name: separators are called both "UntitledMenu5" and
// "UntitledSeparator0".
bool isSeparatorRow(const Expected& e) { return QString(e.text) == "-"; }
// A child is a submenu head when it has a row of its own in kLayout, as AppuntiFont,
// AppuntiDimensione and AppuntiStile do. The comparison is exact, so both spellings in the table
// must agree in case too.
bool isHead(const char* name) {
  for (const MenuCase& c : kLayout)
    if (QString(c.parent) == name) return true;
  return false;
}

class MenuBarTest : public testing::Test {
 protected:
  // Builds the items only. A test that needs the program's handlers calls bindMenuHandlers itself,
  // and others add handlers of their own.
  void SetUp() override { buildMenuBar(bar); }

  // The index picks one member of a group that shares a name, such as FontNomeFont; other items
  // are looked up by name alone.
  MenuItem* item(const char* name, int index = -1) { return bar.item(name, index); }

  MenuBar bar;
};

TEST_F(MenuBarTest, MenusInMenuBarOrder) {
  // Pairs of name and shown text. They differ for three menus, so lookups must use "Aspetto" while
  // the user sees "Keyboard".
  const std::vector<std::pair<QString, QString>> expected = {{"File", "File"},
                                                             {"Edit", "Edit"},
                                                             {"Aspetto", "Keyboard"},
                                                             {"Appunti", "Extras"},
                                                             {"SafeMode", "Kiosk Mode"}};
  // Has to stop the test on a mismatch, because the loop indexes both lists with the same i.
  ASSERT_EQ(bar.menus().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(bar.menus()[i]->Name(), expected[i].first);
    EXPECT_EQ(bar.menus()[i]->Text(), expected[i].second);
  }
}

TEST_F(MenuBarTest, EveryMenuHoldsItsItemsInOrder) {
  for (const MenuCase& menu : kLayout) {
    SCOPED_TRACE(menu.parent);
    MenuItem* parent = item(menu.parent);
    ASSERT_NE(parent, nullptr);
    const std::vector<MenuItem*>& children = parent->items();
    ASSERT_EQ(children.size(), menu.children.size());
    for (size_t i = 0; i < children.size(); ++i) {
      const Expected& e = menu.children[i];
      SCOPED_TRACE(e.name);
      EXPECT_EQ(children[i]->Name(), QString(e.name));
      EXPECT_EQ(children[i]->isSeparator(), isSeparatorRow(e));
      if (!isSeparatorRow(e)) {
        EXPECT_EQ(children[i]->Text(), QString(e.text));
      }
      EXPECT_EQ(children[i]->shortcut(), QKeySequence(QString(e.shortcut)));
      // A freshly built bar carries no check marks at all; the marks that other tests find at
      // start are set after buildMenuBar.
      EXPECT_FALSE(children[i]->Checked());
    }
  }
}

TEST_F(MenuBarTest, ItemsAreFoundByNameAtAnyDepthWhateverTheCase) {
  // Two levels below the menu bar (Extras, Style).
  ASSERT_NE(item("stilenormale"), nullptr);
  // Compares pointers: both spellings must lead to the same item, not to two that look alike.
  EXPECT_EQ(item("STILENORMALE"), item("StileNormale"));
  EXPECT_EQ(item("StileNormale")->Text(), "Normal");
  // The two "Other..." items are two items, told apart by name.
  ASSERT_NE(item("KeyboardOther"), nullptr);
  ASSERT_NE(item("DimensioneAltra"), nullptr);
  EXPECT_NE(item("KeyboardOther"), item("DimensioneAltra"));
  // A check mark set through one lookup is read back through the next.
  item("AspettoTastieraMinima")->setChecked(true);
  EXPECT_TRUE(item("AspettoTastieraMinima")->Checked());
}

TEST_F(MenuBarTest, EveryCommandItemHasAHandlerAndNothingElseHasOne) {
  bindMenuHandlers(bar);
  // In kiosk mode, with no keyboard window, the rules leave every command disabled, so
  // dispatching only finds the handlers and runs no command.
  item("SafeModeEnable")->setText("Disable Kiosk Mode");
  int commands = 0;
  for (const MenuCase& menu : kLayout) {
    for (const Expected& e : menu.children) {
      SCOPED_TRACE(e.name);
      MenuItem* child = nullptr;
      for (MenuItem* candidate : item(menu.parent)->items())
        if (candidate->Name() == e.name) child = candidate;
      ASSERT_NE(child, nullptr);
      const bool command = !isSeparatorRow(e) && !isHead(e.name);
      // dispatch() reports whether a handler was found, so it must give true for a command even
      // when disabled, and false for separators and submenu heads.
      EXPECT_EQ(bar.dispatch(child), command);
      // The Edit commands are checked for a handler like the rest but left out of the total.
      if (command && !QString(e.name).startsWith("Edit")) ++commands;
    }
  }
  // kLayout lists 58 children. Without 9 separators and 3 submenu heads 46 commands remain, and
  // without Undo, Cut, Copy and Paste 42. The fixed number catches rows that drop out of the loop
  // unnoticed.
  EXPECT_EQ(commands, 42);
  for (MenuItem* title : bar.menus())
    EXPECT_FALSE(bar.dispatch(title)) << title->Name().toStdString();
}

TEST_F(MenuBarTest, StyleItemsReachHandlersSpelledInOtherCase) {
  // The commands are registered as "AspettoTastieraEstesa", "...Ridotta", "...Standard";
  // the items are spelled "...estesa", "...ridotta", "...standard".
  MenuBar fresh;
  buildMenuBar(fresh);
  std::vector<QString> ran;
  for (const char* name : {"AspettoTastieraEstesa", "AspettoTastieraRidotta",
                           "AspettoTastieraStandard", "AspettoTastieraMinima"}) {
    // Each handler records the spelling it was registered under, not the item's, so the list shows
    // which registration an item reached. Capturing the pointer by value is enough, as it points
    // to a string literal.
    fresh.AddMenuHandler(name, [&ran, name](MenuItem*) { ran.push_back(name); });
  }
  for (const char* item : {"AspettoTastieraestesa", "AspettoTastieraridotta",
                           "AspettoTastierastandard", "AspettoTastieraMinima"}) {
    EXPECT_TRUE(fresh.dispatch(fresh.item(item))) << item;
  }
  const std::vector<QString> expected = {"AspettoTastieraEstesa", "AspettoTastieraRidotta",
                                         "AspettoTastieraStandard", "AspettoTastieraMinima"};
  EXPECT_EQ(ran, expected);
}

TEST_F(MenuBarTest, FontSubmenuListsTheFamiliesInOrder) {
  // The submenu is built with one member, so 1 fits what is there, while 5 and 300 need members
  // added. A fresh bar for each count keeps the members of the previous one out.
  for (const int count : {1, 5, 300}) {
    SCOPED_TRACE(count);
    MenuBar fresh;
    buildMenuBar(fresh);
    QStringList families;
    for (int i = 0; i < count; ++i) families << QString("Family %1").arg(i);
    fillFontMenu(fresh, families);

    const std::vector<MenuItem*>& members = fresh.item("AppuntiFont")->items();
    ASSERT_EQ(members.size(), size_t(count));
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(members[i]->Name(), "FontNomeFont");
      EXPECT_EQ(members[i]->Index(), i);
      EXPECT_EQ(members[i]->Text(), families[i]);
      // Name and index together must find the very member at that position, again whatever the
      // case of the name.
      EXPECT_EQ(fresh.item("fontnomefont", i), members[i]);
    }
  }
}

TEST_F(MenuBarTest, FontHandlerGetsTheChosenMembersIndex) {
  fillFontMenu(bar, {"A", "B", "C", "D", "E", "F"});
  int chosen = -1;
  // One handler registered under the shared name serves the whole group; only the index of the
  // item passed in tells the members apart. Index 4 is the fifth family, "E".
  bar.AddMenuHandler("FontNomeFont", [&chosen](MenuItem* item) { chosen = item->Index(); });
  ASSERT_TRUE(bar.dispatch(bar.item("FontNomeFont", 4)));
  EXPECT_EQ(chosen, 4);
  EXPECT_EQ(bar.item("FontNomeFont", 4)->Text(), "E");
}

// The texts of a built menu's entries: separators as "-", submenus by their title.
QStringList entries(const QMenu* menu) {
  QStringList out;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      out << "-";
    } else {
      QString text = action->text();
      // Qt takes a single ampersand in an action's text as the mark of a mnemonic, so a literal
      // one is written doubled. Undoing that lets the tests compare with the plain text.
      text.replace("&&", "&");
      out << text;
    }
  }
  return out;
}

// Looks only at the direct entries of the menu and gives null when none matches, so callers assert
// the result before using it.
const QMenu* submenu(const QMenu* menu, const QString& title) {
  for (const QAction* action : menu->actions())
    if (action->menu() && action->text() == title) return action->menu();
  return nullptr;
}

TEST_F(MenuBarTest, KeyboardMenuShowsTheApplicationItemsFirst) {
  QWidget owner;
  QMenu* menu = buildKeyboardMenu(bar, &owner);
  // About, Preferences and Quit move to the top level and must not show up twice: File keeps three
  // of its five children.
  EXPECT_EQ(entries(menu), QStringList({"About Orvanta...", "Preferences...", "Quit", "-", "File",
                                        "Edit", "Keyboard", "Extras", "Kiosk Mode"}));
  const QMenu* file = submenu(menu, "File");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(entries(file), QStringList({"Open", "Save", "Save as..."}));
  const QMenu* kiosk = submenu(menu, "Kiosk Mode");
  ASSERT_NE(kiosk, nullptr);
  // In the model About and a separator follow "Disable Notes". With About moved up, the separator
  // must not be left dangling at the end.
  EXPECT_EQ(entries(kiosk).last(), "Disable Notes");
  const QMenu* extras = submenu(menu, "Extras");
  ASSERT_NE(extras, nullptr);
  EXPECT_EQ(entries(extras),
            QStringList({"Active Notes", "-", "Font", "Size", "Style", "-", "Open Labels Window"}));
}

TEST_F(MenuBarTest, EnablingPassRunsBeforeTheKeyboardMenuAndItsSubmenusShow) {
  int passes = 0;
  // Replaces the enabling rules with a counter that also disables one item, so the test sees both
  // when the pass runs and that its result reaches the menu.
  bar.EnableMenuItems = [this, &passes] {
    ++passes;
    item("AppuntiStile")->setEnabled(false);
  };
  QWidget owner;
  QMenu* menu = buildKeyboardMenu(bar, &owner);
  emit menu->aboutToShow();
  EXPECT_EQ(passes, 1);
  const QMenu* extras = submenu(menu, "Extras");
  ASSERT_NE(extras, nullptr);
  emit const_cast<QMenu*>(extras)->aboutToShow();
  // Opening the top menu ran one pass and opening Extras a second: every opening runs its own, so
  // the state is fresh at each level.
  EXPECT_EQ(passes, 2);
  // The submenu head follows its item's enabled state.
  const QMenu* style = submenu(extras, "Style");
  ASSERT_NE(style, nullptr);
  EXPECT_FALSE(style->menuAction()->isEnabled());
}

// The Edit items act on the focused text control of the program's own windows.
class EditItemsTest : public MenuBarTest {
 protected:
  void SetUp() override {
    // The bar must be built before the handlers are bound to it.
    MenuBarTest::SetUp();
    bindMenuHandlers(bar);
  }
  bool enabled(const char* name) { return item(name)->Enabled(); }
};

TEST_F(EditItemsTest, DisabledWithoutAFocusedTextControl) {
  // With text on the clipboard, Paste can only be disabled for want of a focused control.
  QApplication::clipboard()->setText("clip");
  enableEditItems(bar);
  for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste"})
    EXPECT_FALSE(enabled(name)) << name;
}

TEST_F(EditItemsTest, KeyboardMenuSetsThemBeforeItShows) {
  QApplication::clipboard()->setText("clip");
  // Starts from the wrong state on purpose: the items can only end up disabled if opening the Edit
  // submenu runs the rules, as the test never calls enableEditItems itself.
  for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste"})
    item(name)->setEnabled(true);
  QWidget owner;
  QMenu* menu = buildKeyboardMenu(bar, &owner);
  const QMenu* edit = submenu(menu, "Edit");
  ASSERT_NE(edit, nullptr);
  emit const_cast<QMenu*>(edit)->aboutToShow();
  for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste"})
    EXPECT_FALSE(enabled(name)) << name;
}

TEST_F(EditItemsTest, ActOnTheFocusedTextControl) {
  QWidget window;
  auto* field = new QLineEdit(&window);
  window.show();
  // A widget gets the application's focus only in the active window, and the Edit items look for
  // the focused control. The assertion below stops the test if the focus did not arrive.
  QApplication::setActiveWindow(&window);
  field->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), field);

  // Typed rather than set with setText(), which clears the undo history and would leave Undo
  // nothing to do.
  QTest::keyClicks(field, "hello world");
  field->setSelection(0, 5);
  enableEditItems(bar);
  for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste"})
    EXPECT_TRUE(enabled(name)) << name;

  bar.dispatch(item("EditCut"));
  EXPECT_EQ(field->text(), " world");
  EXPECT_EQ(QApplication::clipboard()->text(), "hello");

  // The cut left the cursor at the start. Moved behind " world", the paste gives " worldhello".
  field->setCursorPosition(field->text().size());
  bar.dispatch(item("EditPaste"));
  EXPECT_EQ(field->text(), " worldhello");

  // Takes back the last step only: the paste goes, the cut stays.
  bar.dispatch(item("EditUndo"));
  EXPECT_EQ(field->text(), " world");

  // Nothing selected: nothing to cut or copy.
  field->deselect();
  enableEditItems(bar);
  EXPECT_FALSE(enabled("EditCut"));
  EXPECT_FALSE(enabled("EditCopy"));

  // A read-only control can be copied from, not changed.
  field->setReadOnly(true);
  // Selecting everything makes Copy possible, and the clipboard still holds "hello", so Cut and
  // Paste can only be off because the control is read-only.
  field->selectAll();
  enableEditItems(bar);
  EXPECT_TRUE(enabled("EditCopy"));
  EXPECT_FALSE(enabled("EditCut"));
  EXPECT_FALSE(enabled("EditPaste"));
  EXPECT_FALSE(enabled("EditUndo"));
}

}  // namespace
