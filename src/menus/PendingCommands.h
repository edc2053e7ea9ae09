/*
 * Declares parameterless void commands, plus one that takes an index, under names that appmenu
 * also declares with a bool result. Since return type alone cannot tell overloads apart, an
 * unqualified call with both namespaces in scope is ambiguous, so keep the qualifier.
 */
#pragma once
// The menu commands, bound by name in bindMenuHandlers(). See PendingCommands.cpp.

namespace pending {

void _AppleInfo_Action();
void _ArchivioApri_Action();
void _ArchivioRegistra_Action();
void _ArchivioRegistracome_Action();
void _DimensioneAltra_Action();
void _StileNormale_Action();
void _StileGrassetto_Action();
void _StileSottolineato_Action();
void _StileCorsivo_Action();
void _FileQuit_Action();
void _AspettoTastieraEstesa_Action();
void _AspettoTastieraRidotta_Action();
void _AppuntiAttiva_Action();
// One function serves the whole Font submenu: fillFontMenu gives item 0 the first family and item
// i family i, so index 2 stands for the third.
void _FontNomeFont_Action(int index);
void _Dimensionepunti10_Action();
void _Dimensionepunti12_Action();
void _Dimensionepunti14_Action();
void _Dimensionepunti18_Action();
void _Dimensionepunti24_Action();
void _Dimensionepunti9_Action();
void _AspettoTastieraStandard_Action();
void _KeyboardSmallSize_Action();
void _KeyboardMidSize_Action();
void _KeyboardLargeSize_Action();
void _KeyboardOther_Action();
void _ApplePreferenze_Action();
void _ExtrasOpenLabelWindow_Action();
void _SafeModeLockKeyboard_Action();
void _SafeModeDisablePref_Action();
void _SafeModeDisableLabel_Action();
void _SafeModeDisableMinimize_Action();
void _SafeModeDisableNotes_Action();
void _SafeModeDisableToolbar_Action();
void _SafeModeEnable_Action();
void _SafeModeDisableFkey_Action();
void _AspettoTastieraMinima_Action();
// Screen names count from 1 but appmenu::showOnScreen from 0: the status menu's "Show on Screen 1"
// passes 0.
void _KeyboardShowonScreen1_Action();
void _KeyboardShowonScreen2_Action();
void _KeyboardNumericKeypad_Action();
void _SafeModeDisableModifierkeys_Action();
void _SafeModeDisableAll_Action();
void _KeyboardShowToolbar_Action();

}  // namespace pending
