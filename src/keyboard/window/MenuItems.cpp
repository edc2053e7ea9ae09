/*
 * Turns item names into menu items for the rest of the program. Each named accessor hands a fixed
 * string to one lookup helper, which asks the menu bar obtained from the application object; no
 * pointer is kept here between calls. The style items take the same route, but their names come
 * from the style table.
 */
#include "keyboard/window/MenuItems.h"

#include <QString>

#include "framework/Menu.h"
#include "keyboard/window/Program.h"

namespace {

// Names are matched at run time, so a misspelt string still compiles and shows up only as nullptr.
// The default index of -1 marks a lookup by name alone; font indexes start at 0, so the two cannot
// collide.
MenuItem* find(const char* name, int index = -1) {
  return Menu().item(QString::fromLatin1(name), index);
}

}  // namespace

MenuBar& Menu() { return App().menuBar(); }

MenuItem* ArchivioApri() { return find("ArchivioApri"); }
MenuItem* ArchivioRegistra() { return find("ArchivioRegistra"); }
MenuItem* ArchivioRegistracome() { return find("ArchivioRegistracome"); }
MenuItem* FileQuit() { return find("FileQuit"); }
MenuItem* ApplePreferenze() { return find("ApplePreferenze"); }
MenuItem* KeyboardSmallSize() { return find("KeyboardSmallSize"); }
MenuItem* KeyboardMidSize() { return find("KeyboardMidSize"); }
MenuItem* KeyboardLargeSize() { return find("KeyboardLargeSize"); }
MenuItem* KeyboardOther() { return find("KeyboardOther"); }
MenuItem* KeyboardShowToolbar() { return find("KeyboardShowToolbar"); }
MenuItem* KeyboardShowonScreen1() { return find("KeyboardShowonScreen1"); }
MenuItem* KeyboardShowonScreen2() { return find("KeyboardShowonScreen2"); }
MenuItem* AppuntiAttiva() { return find("AppuntiAttiva"); }
MenuItem* AppuntiFont() { return find("AppuntiFont"); }
// The one accessor that passes an index: FontNomeFont(2) looks for that name with index 2, as the
// fonts share one name.
MenuItem* FontNomeFont(int index) { return find("FontNomeFont", index); }
MenuItem* AppuntiDimensione() { return find("AppuntiDimensione"); }
MenuItem* Dimensionepunti9() { return find("Dimensionepunti9"); }
MenuItem* Dimensionepunti10() { return find("Dimensionepunti10"); }
MenuItem* Dimensionepunti12() { return find("Dimensionepunti12"); }
MenuItem* Dimensionepunti14() { return find("Dimensionepunti14"); }
MenuItem* Dimensionepunti18() { return find("Dimensionepunti18"); }
MenuItem* Dimensionepunti24() { return find("Dimensionepunti24"); }
MenuItem* DimensioneAltra() { return find("DimensioneAltra"); }
MenuItem* AppuntiStile() { return find("AppuntiStile"); }
MenuItem* StileNormale() { return find("StileNormale"); }
MenuItem* StileGrassetto() { return find("StileGrassetto"); }
MenuItem* StileCorsivo() { return find("StileCorsivo"); }
MenuItem* StileSottolineato() { return find("StileSottolineato"); }
MenuItem* ExtrasOpenLabelWindow() { return find("ExtrasOpenLabelWindow"); }
MenuItem* SafeModeEnable() { return find("SafeModeEnable"); }
MenuItem* SafeModeDisableAll() { return find("SafeModeDisableAll"); }
MenuItem* SafeModeLockKeyboard() { return find("SafeModeLockKeyboard"); }
MenuItem* SafeModeDisableMinimize() { return find("SafeModeDisableMinimize"); }
MenuItem* SafeModeDisablePref() { return find("SafeModeDisablePref"); }
MenuItem* SafeModeDisableLabel() { return find("SafeModeDisableLabel"); }
MenuItem* SafeModeDisableFkey() { return find("SafeModeDisableFkey"); }
MenuItem* SafeModeDisableToolbar() { return find("SafeModeDisableToolbar"); }
MenuItem* SafeModeDisableModifierkeys() { return find("SafeModeDisableModifierkeys"); }
MenuItem* SafeModeDisableNotes() { return find("SafeModeDisableNotes"); }
MenuItem* AppleInfo() { return find("AppleInfo"); }

void checkStyleItem(KeyboardStyle style) {
  // The loop does not stop at the match, because the previous style's mark has to be cleared too.
  // A row whose item is not found is skipped, and the rest are still set.
  for (const StyleRow& row : settings::kStyleRows) {
    if (MenuItem* item = find(row.menuItem)) item->setChecked(row.style == style);
  }
}
