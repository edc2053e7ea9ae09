#pragma once
// One accessor per named menu item, named after the item. Each searches the
// application's menu bar afresh (at every depth, without regard to letter case) and
// gives the item, or nullptr when no item carries the name (or, for the font group,
// the index). Callers read and set only Checked, Text and Enabled.

#include "keyboard/settings/Style.h"

class MenuItem;
class MenuBar;

// The application's one menu bar.
MenuBar& Menu();

MenuItem* ArchivioApri();
MenuItem* ArchivioRegistra();
MenuItem* ArchivioRegistracome();
MenuItem* FileQuit();
MenuItem* ApplePreferenze();
MenuItem* KeyboardSmallSize();
MenuItem* KeyboardMidSize();
MenuItem* KeyboardLargeSize();
MenuItem* KeyboardOther();
MenuItem* KeyboardShowToolbar();
MenuItem* KeyboardShowonScreen1();
MenuItem* KeyboardShowonScreen2();
MenuItem* AppuntiAttiva();
MenuItem* AppuntiFont();
// The member of the font group with that index (0 to the number of fonts - 1).
MenuItem* FontNomeFont(int index);
MenuItem* AppuntiDimensione();
MenuItem* Dimensionepunti9();
MenuItem* Dimensionepunti10();
MenuItem* Dimensionepunti12();
MenuItem* Dimensionepunti14();
MenuItem* Dimensionepunti18();
MenuItem* Dimensionepunti24();
MenuItem* DimensioneAltra();
MenuItem* AppuntiStile();
MenuItem* StileNormale();
MenuItem* StileGrassetto();
MenuItem* StileCorsivo();
MenuItem* StileSottolineato();
MenuItem* ExtrasOpenLabelWindow();
MenuItem* SafeModeEnable();
MenuItem* SafeModeDisableAll();
MenuItem* SafeModeLockKeyboard();
MenuItem* SafeModeDisableMinimize();
MenuItem* SafeModeDisablePref();
MenuItem* SafeModeDisableLabel();
MenuItem* SafeModeDisableFkey();
MenuItem* SafeModeDisableToolbar();
MenuItem* SafeModeDisableModifierkeys();
MenuItem* SafeModeDisableNotes();
MenuItem* AppleInfo();

// Shows `style` in the Keyboard menu: checks its item and unchecks the other four. The
// five style items have no accessors of their own: the style table names them
// (settings::kStyleRows), and the style setting, not their marks, is read.
void checkStyleItem(KeyboardStyle style);
