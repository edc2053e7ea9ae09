/*
 * Maps each accessor to one shared search of the menu bar by item name, holding no pointers
 * between calls. The names are strings that are compared only when the search runs, so an item
 * renamed in the menu but not here still compiles and comes back as nullptr. The style marks go
 * through the same search, with names taken from the style table.
 */
#include "keyboard/base/MenuItems.h"

#include <QString>

#include "framework/Menu.h"

namespace {

// The index matters only for items that share a name; every other lookup leaves it at -1. The menu
// bar is const here, yet the item returned is not: callers change its mark through it.
MenuItem* find(const MenuBar& menu, const char* name, int index = -1) {
  return menu.item(QString::fromLatin1(name), index);
}

}  // namespace

MenuItem* ArchivioApri(const MenuBar& menu) { return find(menu, "ArchivioApri"); }
MenuItem* ArchivioRegistra(const MenuBar& menu) { return find(menu, "ArchivioRegistra"); }
MenuItem* ArchivioRegistracome(const MenuBar& menu) { return find(menu, "ArchivioRegistracome"); }
MenuItem* FileQuit(const MenuBar& menu) { return find(menu, "FileQuit"); }
MenuItem* ApplePreferenze(const MenuBar& menu) { return find(menu, "ApplePreferenze"); }
MenuItem* KeyboardSmallSize(const MenuBar& menu) { return find(menu, "KeyboardSmallSize"); }
MenuItem* KeyboardMidSize(const MenuBar& menu) { return find(menu, "KeyboardMidSize"); }
MenuItem* KeyboardLargeSize(const MenuBar& menu) { return find(menu, "KeyboardLargeSize"); }
MenuItem* KeyboardOther(const MenuBar& menu) { return find(menu, "KeyboardOther"); }
MenuItem* KeyboardShowToolbar(const MenuBar& menu) { return find(menu, "KeyboardShowToolbar"); }
MenuItem* KeyboardShowonScreen1(const MenuBar& menu) { return find(menu, "KeyboardShowonScreen1"); }
MenuItem* KeyboardShowonScreen2(const MenuBar& menu) { return find(menu, "KeyboardShowonScreen2"); }
// The close handler reads this mark to decide whether changed notes need the save prompt. If the
// item is missing, it treats the notes as closed and does not ask.
MenuItem* AppuntiAttiva(const MenuBar& menu) { return find(menu, "AppuntiAttiva"); }
MenuItem* AppuntiFont(const MenuBar& menu) { return find(menu, "AppuntiFont"); }
// The font items share one name, so the index picks among them. Passing -1 makes the same request
// as leaving the index out.
MenuItem* FontNomeFont(const MenuBar& menu, int index) { return find(menu, "FontNomeFont", index); }
MenuItem* AppuntiDimensione(const MenuBar& menu) { return find(menu, "AppuntiDimensione"); }
MenuItem* Dimensionepunti9(const MenuBar& menu) { return find(menu, "Dimensionepunti9"); }
MenuItem* Dimensionepunti10(const MenuBar& menu) { return find(menu, "Dimensionepunti10"); }
MenuItem* Dimensionepunti12(const MenuBar& menu) { return find(menu, "Dimensionepunti12"); }
MenuItem* Dimensionepunti14(const MenuBar& menu) { return find(menu, "Dimensionepunti14"); }
MenuItem* Dimensionepunti18(const MenuBar& menu) { return find(menu, "Dimensionepunti18"); }
MenuItem* Dimensionepunti24(const MenuBar& menu) { return find(menu, "Dimensionepunti24"); }
MenuItem* DimensioneAltra(const MenuBar& menu) { return find(menu, "DimensioneAltra"); }
MenuItem* AppuntiStile(const MenuBar& menu) { return find(menu, "AppuntiStile"); }
MenuItem* StileNormale(const MenuBar& menu) { return find(menu, "StileNormale"); }
MenuItem* StileGrassetto(const MenuBar& menu) { return find(menu, "StileGrassetto"); }
MenuItem* StileCorsivo(const MenuBar& menu) { return find(menu, "StileCorsivo"); }
MenuItem* StileSottolineato(const MenuBar& menu) { return find(menu, "StileSottolineato"); }
MenuItem* ExtrasOpenLabelWindow(const MenuBar& menu) { return find(menu, "ExtrasOpenLabelWindow"); }
MenuItem* SafeModeEnable(const MenuBar& menu) { return find(menu, "SafeModeEnable"); }
MenuItem* SafeModeDisableAll(const MenuBar& menu) { return find(menu, "SafeModeDisableAll"); }
MenuItem* SafeModeLockKeyboard(const MenuBar& menu) { return find(menu, "SafeModeLockKeyboard"); }
MenuItem* SafeModeDisableMinimize(const MenuBar& menu) {
  return find(menu, "SafeModeDisableMinimize");
}
MenuItem* SafeModeDisablePref(const MenuBar& menu) { return find(menu, "SafeModeDisablePref"); }
MenuItem* SafeModeDisableLabel(const MenuBar& menu) { return find(menu, "SafeModeDisableLabel"); }
MenuItem* SafeModeDisableFkey(const MenuBar& menu) { return find(menu, "SafeModeDisableFkey"); }
MenuItem* SafeModeDisableToolbar(const MenuBar& menu) {
  return find(menu, "SafeModeDisableToolbar");
}
MenuItem* SafeModeDisableModifierkeys(const MenuBar& menu) {
  return find(menu, "SafeModeDisableModifierkeys");
}
MenuItem* SafeModeDisableNotes(const MenuBar& menu) { return find(menu, "SafeModeDisableNotes"); }
MenuItem* AppleInfo(const MenuBar& menu) { return find(menu, "AppleInfo"); }

// Rewrites the mark of every style row instead of remembering the previous choice, so the result
// is right whatever was checked before. A style with no row in the table leaves all the found
// items unchecked.
void checkStyleItem(const MenuBar& menu, KeyboardStyle style) {
  for (const StyleRow& row : settings::kStyleRows) {
    // The false results matter as much as the true one: setting only the new mark could leave the
    // old one checked beside it. A row whose item is not in this menu bar is skipped, and the rest
    // are still set.
    if (MenuItem* item = find(menu, row.menuItem)) item->setChecked(row.style == style);
  }
}
