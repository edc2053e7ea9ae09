/*
 * Builds the menu bar from static tables, binds commands to its items by name and makes the popup
 * menu that the keyboard window shows. The bar has to be built before the font list is filled in,
 * because the first font takes over an item from the table. The popup copies the bar's structure
 * when it is built but shares the items' actions, so later changes of text, mark or state show
 * through while items added later do not. Enabling is worked out afresh before a menu shows and
 * again before a bound command runs.
 */
#include "menus/MenuBarModel.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <utility>
#include <vector>

#include "framework/Menu.h"
#include "menus/FileTypeText.h"
#include "menus/KeyboardMenu.h"
#include "menus/MenuCommands.h"

namespace {

// One row of a menu: an item, a separator (text "-") or a submenu head. `under` names
// the submenu head that holds the row; nullptr puts it in the menu itself.
struct Row {
  const char* name;
  const char* text;
  const char* shortcut = nullptr;  // in QKeySequence's portable form
  // The head's row has to stand earlier in the table than the rows that name it, since
  // buildMenuBar looks it up while it is adding rows.
  const char* under = nullptr;
  // Only the font row sets it, to 0: that item becomes the first of the numbered font items.
  int index = -1;
};

// Menus and rows appear in the order of the table.
struct MenuSpec {
  const char* name;
  const char* title;
  std::initializer_list<Row> rows;
};

// Shared by a head's row and the rows under it, so that the two spellings cannot drift apart.
const char* const kFont = "AppuntiFont";
const char* const kSize = "AppuntiDimensione";
const char* const kStyle = "AppuntiStile";

// The names are keys: the commands, the enabling rules and the check marks find their items by
// them. Two of the texts are also compared in code, "Enable Kiosk Mode" by the enabling rules and
// "Disable All" by its command, so changing either here means changing it there too.
const MenuSpec kMenus[] = {
    {"File",
     "File",
     {
         {"ArchivioApri", "Open", "Ctrl+O"},
         {"ArchivioRegistra", "Save", "Ctrl+S"},
         {"ArchivioRegistracome", "Save as..."},
         {"FileQuit", "Quit", "Ctrl+Q"},
         {"ApplePreferenze", "Preferences..."},
     }},
    {"Edit",
     "Edit",
     {
         {"EditUndo", "Undo", "Ctrl+Z"},
         {"UntitledMenu5", "-"},
         {"EditCut", "Cut", "Ctrl+X"},
         {"EditCopy", "Copy", "Ctrl+C"},
         {"EditPaste", "Paste", "Ctrl+V"},
     }},
    {"Aspetto",
     "Keyboard",
     {
         {"AspettoTastieraMinima", "Mini Layout"},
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
         {"KeyboardShowonScreen2", "Show on Screen 2"},
     }},
    {"Appunti",
     "Extras",
     {
         {"AppuntiAttiva", "Active Notes"},
         {"UntitledMenu0", "-"},
         {kFont, "Font"},
         {"FontNomeFont", "NomeFont", nullptr, kFont, 0},
         {kSize, "Size"},
         {"Dimensionepunti9", "9 pt", nullptr, kSize},
         {"Dimensionepunti10", "10 pt", nullptr, kSize},
         {"Dimensionepunti12", "12 pt", nullptr, kSize},
         {"Dimensionepunti14", "14 pt", nullptr, kSize},
         {"Dimensionepunti18", "18 pt", nullptr, kSize},
         {"Dimensionepunti24", "24 pt", nullptr, kSize},
         {"DimensioneAltra", "Other...", nullptr, kSize},
         {kStyle, "Style"},
         {"StileNormale", "Normal", nullptr, kStyle},
         {"StileGrassetto", "Bold", nullptr, kStyle},
         {"StileCorsivo", "Italic", nullptr, kStyle},
         {"StileSottolineato", "Underline", nullptr, kStyle},
         {"UntitledMenu4", "-"},
         {"ExtrasOpenLabelWindow", "Open Labels Window"},
     }},
    {"SafeMode",
     "Kiosk Mode",
     {
         {"SafeModeEnable", "Enable Kiosk Mode"},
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
         // The application menu's items: the keyboard's menu shows them first.
         {"AppleInfo", "About Orvanta..."},
         {"UntitledMenu7", "-"},
     }},
};

// The items that the keyboard's menu shows at its top, as an application menu would,
// and the separator that goes with the About item.
const char* const kApplicationItems[] = {"AppleInfo", "ApplePreferenze", "FileQuit"};
// Left out of its submenu because buildKeyboardMenu puts a separator of its own after the top
// items.
const char* const kApplicationSeparator = "UntitledMenu7";

// Commands bound by name; the names are those of the commands, which match their items
// without regard to letter case ("AspettoTastieraEstesa" serves AspettoTastieraestesa).
struct Command {
  const char* name;
  // The result is dropped for the commands in this table; only the quit command, bound separately,
  // has its result read.
  bool (*run)();
};

// Each entry gets a handler of its own, so their order has no meaning.
const Command kCommands[] = {
    {"AppleInfo", appmenu::_AppleInfo_Action},
    {"ArchivioApri", appmenu::_ArchivioApri_Action},
    {"ArchivioRegistra", appmenu::_ArchivioRegistra_Action},
    {"ArchivioRegistracome", appmenu::_ArchivioRegistracome_Action},
    {"DimensioneAltra", appmenu::_DimensioneAltra_Action},
    {"StileNormale", appmenu::_StileNormale_Action},
    {"StileGrassetto", appmenu::_StileGrassetto_Action},
    {"StileSottolineato", appmenu::_StileSottolineato_Action},
    {"StileCorsivo", appmenu::_StileCorsivo_Action},
    // FileQuit is followed by the application's quit; bound on its own below.
    {"AspettoTastieraEstesa", appmenu::_AspettoTastieraEstesa_Action},
    {"AspettoTastieraRidotta", appmenu::_AspettoTastieraRidotta_Action},
    {"AppuntiAttiva", appmenu::_AppuntiAttiva_Action},
    // FontNomeFont takes the member's index; bound on its own below.
    {"Dimensionepunti10", appmenu::_Dimensionepunti10_Action},
    {"Dimensionepunti12", appmenu::_Dimensionepunti12_Action},
    {"Dimensionepunti14", appmenu::_Dimensionepunti14_Action},
    {"Dimensionepunti18", appmenu::_Dimensionepunti18_Action},
    {"Dimensionepunti24", appmenu::_Dimensionepunti24_Action},
    {"Dimensionepunti9", appmenu::_Dimensionepunti9_Action},
    {"AspettoTastieraStandard", appmenu::_AspettoTastieraStandard_Action},
    {"KeyboardSmallSize", appmenu::_KeyboardSmallSize_Action},
    {"KeyboardMidSize", appmenu::_KeyboardMidSize_Action},
    {"KeyboardLargeSize", appmenu::_KeyboardLargeSize_Action},
    {"KeyboardOther", appmenu::_KeyboardOther_Action},
    {"ApplePreferenze", appmenu::_ApplePreferenze_Action},
    {"ExtrasOpenLabelWindow", appmenu::_ExtrasOpenLabelWindow_Action},
    {"SafeModeLockKeyboard", appmenu::_SafeModeLockKeyboard_Action},
    {"SafeModeDisablePref", appmenu::_SafeModeDisablePref_Action},
    {"SafeModeDisableLabel", appmenu::_SafeModeDisableLabel_Action},
    {"SafeModeDisableMinimize", appmenu::_SafeModeDisableMinimize_Action},
    {"SafeModeDisableNotes", appmenu::_SafeModeDisableNotes_Action},
    {"SafeModeDisableToolbar", appmenu::_SafeModeDisableToolbar_Action},
    {"SafeModeEnable", appmenu::_SafeModeEnable_Action},
    {"SafeModeDisableFkey", appmenu::_SafeModeDisableFkey_Action},
    {"AspettoTastieraMinima", appmenu::_AspettoTastieraMinima_Action},
    {"KeyboardShowonScreen1", appmenu::_KeyboardShowonScreen1_Action},
    {"KeyboardShowonScreen2", appmenu::_KeyboardShowonScreen2_Action},
    {"KeyboardNumericKeypad", appmenu::_KeyboardNumericKeypad_Action},
    {"SafeModeDisableModifierkeys", appmenu::_SafeModeDisableModifierkeys_Action},
    {"SafeModeDisableAll", appmenu::_SafeModeDisableAll_Action},
    {"KeyboardShowToolbar", appmenu::_KeyboardShowToolbar_Action},
};

QString text(const char* s) { return QString::fromUtf8(s); }

// The text control that has the focus in one of the program's windows, if any.
struct FocusedText {
  QLineEdit* line = nullptr;
  QTextEdit* rich = nullptr;
  QPlainTextEdit* plain = nullptr;

  FocusedText() {
    QWidget* focus = QApplication::focusWidget();
    // The three classes do not derive from one another, so at most one pointer is set; without a
    // focused widget all three stay null.
    line = qobject_cast<QLineEdit*>(focus);
    rich = qobject_cast<QTextEdit*>(focus);
    plain = qobject_cast<QPlainTextEdit*>(focus);
  }
  bool any() const { return line || rich || plain; }
  bool editable() const {
    return (line && !line->isReadOnly()) || (rich && !rich->isReadOnly()) ||
           (plain && !plain->isReadOnly());
  }
  bool hasSelection() const {
    return (line && line->hasSelectedText()) || (rich && rich->textCursor().hasSelection()) ||
           (plain && plain->textCursor().hasSelection());
  }
  // A read-only control reports no undo even if its document still has steps to undo.
  bool canUndo() const {
    return editable() &&
           ((line && line->isUndoAvailable()) || (rich && rich->document()->isUndoAvailable()) ||
            (plain && plain->document()->isUndoAvailable()));
  }
  bool canPaste() const {
    if (!editable()) return false;
    if (rich) return rich->canPaste();
    if (plain) return plain->canPaste();
    // Only a line edit gets this far, because editable() needs one of the three controls. It takes
    // plain text alone, so clipboard text is what counts.
    return !QApplication::clipboard()->text().isEmpty();
  }
};

// The Edit commands are bound without the enabling check of bindMenuCommand, so each looks at the
// focus itself and does nothing when no text control has it.
void undo() {
  const FocusedText focus;
  if (!focus.editable()) return;
  if (focus.line) focus.line->undo();
  if (focus.rich) focus.rich->undo();
  if (focus.plain) focus.plain->undo();
}

void cut() {
  const FocusedText focus;
  if (!focus.editable()) return;
  if (focus.line) focus.line->cut();
  if (focus.rich) focus.rich->cut();
  if (focus.plain) focus.plain->cut();
}

// No editable() test here, unlike the other three: text can be copied from a read-only control.
void copy() {
  const FocusedText focus;
  if (focus.line) focus.line->copy();
  if (focus.rich) focus.rich->copy();
  if (focus.plain) focus.plain->copy();
}

void paste() {
  const FocusedText focus;
  if (!focus.editable()) return;
  if (focus.line) focus.line->paste();
  if (focus.rich) focus.rich->paste();
  if (focus.plain) focus.plain->paste();
}

// Keeps these items from appearing twice, at the top of the popup and again in their own submenus.
// The ordinary separators have other names and stay where they are.
bool isApplicationItem(const MenuItem* item) {
  if (item->Name().compare(text(kApplicationSeparator), Qt::CaseInsensitive) == 0) return true;
  for (const char* name : kApplicationItems)
    if (item->Name().compare(text(name), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Fills `menu` with the children of `title`, submenus included, leaving out the items
// that the keyboard's menu shows at its top. Before the menu shows, the enabling pass
// runs and the submenu heads take their items' texts and enabled states.
void fillMenu(MenuBar& bar, QMenu* menu, const MenuItem* title) {
  // Submenu heads at this level only; each recursive call collects and refreshes its own.
  std::vector<std::pair<const MenuItem*, QMenu*>> heads;
  for (MenuItem* item : title->items()) {
    if (isApplicationItem(item)) continue;
    if (item->isSeparator()) {
      menu->addSeparator();
    } else if (!item->items().empty()) {
      // A submenu is a new QMenu with an action of its own, not the item's, so it does not follow
      // the item's text or state. That is why the pair is remembered for the refresh below.
      QMenu* submenu = menu->addMenu(MenuBar::escapedText(item->Text()));
      fillMenu(bar, submenu, item);
      heads.emplace_back(item, submenu);
    } else {
      // The item's own action is shared, so its text, check mark and enabled state need no
      // copying.
      menu->addAction(item->action());
    }
  }
  // The list is captured by value because it has to outlive this call, while the bar is captured
  // by reference and must outlive the menu. With `menu` as the context object, the connection ends
  // when the menu is destroyed.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [&bar, heads] {
    // The pass has to come before the loop, which copies its results: with the notes closed it
    // leaves AppuntiFont disabled, and the Font submenu is then greyed.
    bar.runEnablePass();
    enableEditItems(bar);
    for (const auto& [head, submenu] : heads) {
      submenu->setTitle(MenuBar::escapedText(head->Text()));
      submenu->menuAction()->setEnabled(head->Enabled());
    }
  });
}

}  // namespace

// Call it once on an empty bar; it adds every row without looking for items already there.
void buildMenuBar(MenuBar& bar) {
  for (const MenuSpec& spec : kMenus) {
    MenuItem* title = bar.addMenu(text(spec.name), text(spec.title));
    for (const Row& row : spec.rows) {
      // The result is used unchecked, so `under` must name a head that has already been added.
      MenuItem* parent = row.under ? bar.item(text(row.under)) : title;
      MenuItem* item = nullptr;
      if (qstrcmp(row.text, "-") == 0) {
        item = parent->addSeparator();
        // addSeparator takes no name, so the row's name is set afterwards.
        item->setObjectName(text(row.name));
      } else {
        item = parent->addItem(text(row.name), text(row.text), row.index);
      }
      if (row.shortcut) item->setShortcut(QKeySequence(text(row.shortcut)));
    }
  }
}

// One name can serve several items, as FontNomeFont does; the command receives the chosen item and
// can tell them apart by index.
void bindMenuCommand(MenuBar& bar, const QString& name, std::function<void(MenuItem*)> command) {
  bar.AddMenuHandler(name, [command = std::move(command)](MenuItem* item) {
    // The rules decide as they would for a menu about to show; a shortcut reaches
    // the command only while they leave its item enabled.
    if (MenuBar* owner = item->menuBar()) owner->runEnablePass();
    // Read after the pass, so an old state does not count: Ctrl+S with unchanged notes finds
    // ArchivioRegistra disabled and runs nothing.
    if (item->Enabled()) command(item);
  });
}

// Call it once for a bar: each call installs another keyboard menu watch, which filters the whole
// application's events.
void bindMenuHandlers(MenuBar& bar) {
  // The notes file type exists before any command can open a dialog.
  FileTypeText();
  bar.EnableMenuItems = [&bar] { appmenu::Event_EnableMenuItems(bar); };

  for (const Command& command : kCommands) {
    // Copies the function pointer, so that the handler holds no reference to the table entry.
    auto* run = command.run;
    bindMenuCommand(bar, text(command.name), [run](MenuItem*) { run(); });
  }
  bindMenuCommand(bar, QStringLiteral("FontNomeFont"),
                  [](MenuItem* item) { appmenu::_FontNomeFont_Action(item->Index()); });
  // The command prepares the quit; the item's own action, the application's quit,
  // follows it.
  bindMenuCommand(bar, QStringLiteral("FileQuit"), [](MenuItem*) {
    // False from the command lets the quit go ahead; true stops it here.
    if (!appmenu::_FileQuit_Action()) appmenu::quit();
  });

  // Bound directly, because the enabling rules leave the Edit menu out; the functions check the
  // focused control themselves.
  bar.AddMenuHandler(QStringLiteral("EditUndo"), [](MenuItem*) { undo(); });
  bar.AddMenuHandler(QStringLiteral("EditCut"), [](MenuItem*) { cut(); });
  bar.AddMenuHandler(QStringLiteral("EditCopy"), [](MenuItem*) { copy(); });
  bar.AddMenuHandler(QStringLiteral("EditPaste"), [](MenuItem*) { paste(); });

  // The keyboard window shows the menus from its title strip and as its context menu.
  installKeyboardMenu(bar);
}

// Keeps each item's index equal to the family's place in `families`. The font command uses that
// index to look up QFontDatabase::families(), so the list passed in must have the same order. Call
// it once, after buildMenuBar and before the popup is built: a second call would add the fonts
// again, and a popup already built would not get them.
void fillFontMenu(MenuBar& bar, const QStringList& families) {
  MenuItem* first = bar.item(QStringLiteral("FontNomeFont"), 0);
  MenuItem* head = bar.item(text(kFont));
  // An empty list leaves the table's font item as it is.
  if (!first || !head || families.isEmpty()) return;
  // Of three families, the first renames the table's item 0 and the other two are added as items 1
  // and 2.
  first->setText(families.first());
  for (qsizetype i = 1; i < families.size(); ++i)
    head->addItem(QStringLiteral("FontNomeFont"), families[i], int(i));
}

void enableEditItems(MenuBar& bar) {
  // One reading of the focus serves all four items, so their states agree with one another.
  const FocusedText focus;
  const auto set = [&bar](const char* name, bool on) {
    if (MenuItem* item = bar.item(text(name))) item->setEnabled(on);
  };
  set("EditUndo", focus.canUndo());
  set("EditCut", focus.editable() && focus.hasSelection());
  set("EditCopy", focus.any() && focus.hasSelection());
  set("EditPaste", focus.canPaste());
}

// The menu belongs to `parent`; with a null parent the caller has to delete it.
QMenu* buildKeyboardMenu(MenuBar& bar, QWidget* parent) {
  auto* menu = new QMenu(parent);
  // The items placed directly in this menu, such as Quit, need current states too, and fillMenu
  // connects only the submenus.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [&bar] {
    bar.runEnablePass();
    enableEditItems(bar);
  });
  for (const char* name : kApplicationItems) {
    // These are the same actions that the bar's items hold, so choosing one here runs the handler
    // bound to its item.
    if (MenuItem* item = bar.item(text(name))) menu->addAction(item->action());
  }
  menu->addSeparator();
  for (MenuItem* title : bar.menus()) {
    // Titles are taken once, at build time; unlike the nested heads, they are not refreshed when
    // the menu shows.
    QMenu* submenu = menu->addMenu(MenuBar::escapedText(title->Text()));
    fillMenu(bar, submenu, title);
  }
  return menu;
}
