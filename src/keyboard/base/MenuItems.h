#pragma once
// One accessor per named menu item, named after the item. Each searches the given
// menu bar afresh (at every depth, without regard to letter case) and
// gives the item, or nullptr when no item carries the name (or, for the font group,
// the index). Callers read and set only Checked, Text and Enabled.

#include "keyboard/settings/Style.h"

class MenuItem;
class MenuBar;

MenuItem* ArchivioApri(const MenuBar& menu);
MenuItem* ArchivioRegistra(const MenuBar& menu);
MenuItem* ArchivioRegistracome(const MenuBar& menu);
MenuItem* FileQuit(const MenuBar& menu);
MenuItem* ApplePreferenze(const MenuBar& menu);
MenuItem* KeyboardSmallSize(const MenuBar& menu);
MenuItem* KeyboardMidSize(const MenuBar& menu);
MenuItem* KeyboardLargeSize(const MenuBar& menu);
MenuItem* KeyboardOther(const MenuBar& menu);
MenuItem* KeyboardShowToolbar(const MenuBar& menu);
MenuItem* KeyboardShowonScreen1(const MenuBar& menu);
MenuItem* KeyboardShowonScreen2(const MenuBar& menu);
MenuItem* AppuntiAttiva(const MenuBar& menu);
MenuItem* AppuntiFont(const MenuBar& menu);
// The member of the font group with that index (0 to the number of fonts - 1).
MenuItem* FontNomeFont(const MenuBar& menu, int index);
MenuItem* AppuntiDimensione(const MenuBar& menu);
MenuItem* Dimensionepunti9(const MenuBar& menu);
MenuItem* Dimensionepunti10(const MenuBar& menu);
MenuItem* Dimensionepunti12(const MenuBar& menu);
MenuItem* Dimensionepunti14(const MenuBar& menu);
MenuItem* Dimensionepunti18(const MenuBar& menu);
MenuItem* Dimensionepunti24(const MenuBar& menu);
MenuItem* DimensioneAltra(const MenuBar& menu);
MenuItem* AppuntiStile(const MenuBar& menu);
MenuItem* StileNormale(const MenuBar& menu);
MenuItem* StileGrassetto(const MenuBar& menu);
MenuItem* StileCorsivo(const MenuBar& menu);
MenuItem* StileSottolineato(const MenuBar& menu);
MenuItem* ExtrasOpenLabelWindow(const MenuBar& menu);
MenuItem* SafeModeEnable(const MenuBar& menu);
MenuItem* SafeModeDisableAll(const MenuBar& menu);
MenuItem* SafeModeLockKeyboard(const MenuBar& menu);
MenuItem* SafeModeDisableMinimize(const MenuBar& menu);
MenuItem* SafeModeDisablePref(const MenuBar& menu);
MenuItem* SafeModeDisableLabel(const MenuBar& menu);
MenuItem* SafeModeDisableFkey(const MenuBar& menu);
MenuItem* SafeModeDisableToolbar(const MenuBar& menu);
MenuItem* SafeModeDisableModifierkeys(const MenuBar& menu);
MenuItem* SafeModeDisableNotes(const MenuBar& menu);
MenuItem* AppleInfo(const MenuBar& menu);

// Shows `style` in the Keyboard menu: checks its item and unchecks the other four. The
// five style items have no accessors of their own: the style table names them
// (settings::kStyleRows), and the style setting, not their marks, is read.
void checkStyleItem(const MenuBar& menu, KeyboardStyle style);
