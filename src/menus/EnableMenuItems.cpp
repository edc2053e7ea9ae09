// The menu enabling rules. Every command item starts each update disabled; the rules
// only enable, from the windows' visibility, the state the menus record, two settings of
// the keyboard window and the number of screens. The Edit menu is left to the focused
// text control (enableEditItems).

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "framework/Menu.h"
#include "framework/SingleInstance.h"
#include "keyboard/base/MenuItems.h"
#include "keyboard/behaviour/KioskState.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "menus/MenuCommands.h"

namespace appmenu {
namespace {

// The whole text has to match and only letter case is ignored, so "EDIT" equals "Edit".
bool same(const QString& a, const char* b) {
  return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Whether a window of that class (or object name) is open and shown. Looking never
// builds the window: one that was never opened, or was closed, is not visible.
bool windowVisible(const char* name) {
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (const QWidget* window : windows) {
    // A top-level widget goes on existing while it is hidden, so existence alone does not count as
    // open.
    if (!window->isVisible()) continue;
    // className() gives the window's exact class, so a window of a derived class matches only
    // through its object name.
    if (qstrcmp(window->metaObject()->className(), name) == 0 ||
        window->objectName() == QLatin1String(name))
      return true;
  }
  return false;
}

// Goes down through the submenus and disables their heads as well as their items, so the rules
// have to enable a head such as AppuntiFont by name along with its entries.
void disableAll(const std::vector<MenuItem*>& items) {
  for (MenuItem* item : items) {
    if (item->isSeparator()) continue;
    item->setEnabled(false);
    disableAll(item->items());
  }
}

class Rules {
 public:
  explicit Rules(MenuBar& bar) : bar_(bar) {}

  // A name that the bar does not hold is passed over silently: a misspelt name here leaves its
  // item disabled and reports nothing.
  void enable(std::initializer_list<const char*> names) const {
    for (const char* name : names)
      if (MenuItem* item = bar_.item(QString::fromLatin1(name))) item->setEnabled(true);
  }
  MenuItem* item(const char* name) const { return bar_.item(QString::fromLatin1(name)); }

 private:
  MenuBar& bar_;
};

}  // namespace

bool kioskOn() { return kiosk::modeOn(menu()); }

MenuBar& menu() { return SingleInstance<Finestra1>::get().host().menuBar(); }

// Asks for the existing window, so quitting never builds a keyboard; with none the answer is
// false.
bool quit() {
  Finestra1* keyboard = SingleInstance<Finestra1>::existing();
  return keyboard && keyboard->host().quit();
}

void Event_EnableMenuItems(MenuBar& bar) {
  for (MenuItem* title : bar.menus()) {
    // These items keep their states through this pass; enableEditItems sets them from the focus.
    if (same(title->Name(), "Edit")) continue;
    disableAll(title->items());
  }
  const Rules rules(bar);

  // existing() again, because this pass runs before menus show and must not create the windows it
  // asks about.
  const Finestra1* keyboard = SingleInstance<Finestra1>::existing();
  const Finestra2* mini = SingleInstance<Finestra2>::existing();
  const bool keyboardPresent = (keyboard && keyboard->Visible()) || (mini && mini->Visible());
  const bool windowsFree =
      keyboardPresent && !windowVisible("Preferenze") && !windowVisible("Info");
  const MenuItem* kiosk = rules.item("SafeModeEnable");
  // The item's own text is the record of the mode: "Enable Kiosk Mode" means that it is off.
  // Rewording the item in the menu table without changing this comparison would make kiosk mode
  // look permanently on.
  const bool kioskOff = kiosk && same(kiosk->Text(), "Enable Kiosk Mode");
  const bool usable = windowsFree && kioskOff;
  const MenuItem* notesItem = rules.item("AppuntiAttiva");
  const bool notesOpen = notesItem && notesItem->Checked();
  const bool notesChanged = keyboard && keyboard->notes().TestoCambiato();
  // Without a keyboard window this is false, and the toolbar item then reads "Hide Toolbar".
  const bool toolbarHidden = keyboard && !keyboard->settings.ToolbarAttiva;
  const qsizetype screens = QGuiApplication::screens().size();

  if (usable) {
    rules.enable({"AppleInfo"});
    rules.enable({"ApplePreferenze", "AppuntiAttiva", "AspettoTastierastandard",
                  "AspettoTastieraestesa", "AspettoTastieraridotta", "AspettoTastieraMinima",
                  "KeyboardNumericKeypad", "KeyboardSmallSize", "KeyboardMidSize",
                  "KeyboardLargeSize", "KeyboardOther", "ExtrasOpenLabelWindow",
                  "KeyboardShowonScreen1", "KeyboardShowToolbar"});
    if (MenuItem* toolbar = rules.item("KeyboardShowToolbar"))
      toolbar->setText(toolbarHidden ? QStringLiteral("Show Toolbar")
                                     : QStringLiteral("Hide Toolbar"));
    if (screens != 1) rules.enable({"KeyboardShowonScreen2"});
  }
  // Quit depends on kiosk mode alone, so it stays available while the preferences are open or no
  // keyboard is visible.
  if (kioskOff) rules.enable({"FileQuit"});
  if (notesOpen && usable) {
    rules.enable({"AppuntiFont", "AppuntiDimensione", "Dimensionepunti9", "Dimensionepunti10",
                  "Dimensionepunti12", "Dimensionepunti14", "Dimensionepunti18",
                  "Dimensionepunti24", "DimensioneAltra", "AppuntiStile", "StileNormale",
                  "StileGrassetto", "StileCorsivo", "StileSottolineato", "ArchivioApri"});
    // Save needs changed notes; "Save as..." below does not.
    if (notesChanged) rules.enable({"ArchivioRegistra"});
    rules.enable({"ArchivioRegistracome"});
    // Walks the font items from index 0 to the first index with no item, so their indexes must run
    // without a gap.
    for (int i = 0; MenuItem* font = bar.item(QStringLiteral("FontNomeFont"), i); ++i)
      font->setEnabled(true);
  }
  // Does not ask for kioskOff, as the same item also has to leave kiosk mode.
  if (windowsFree) rules.enable({"SafeModeEnable"});
  const MenuItem* kioskNow = rules.item("SafeModeEnable");
  // Enabled() reflects the line above, so the options also need windowsFree: with the Preferenze
  // window showing, they stay disabled.
  if (kioskOff && kioskNow && kioskNow->Enabled()) {
    rules.enable({"SafeModeDisableAll", "SafeModeLockKeyboard", "SafeModeDisablePref",
                  "SafeModeDisableLabel", "SafeModeDisableMinimize", "SafeModeDisableNotes",
                  "SafeModeDisableToolbar", "SafeModeDisableFkey", "SafeModeDisableModifierkeys"});
  }
}

}  // namespace appmenu
