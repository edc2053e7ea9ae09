#pragma once
// The commands of the menu bar, one per item, named after the item. bindMenuHandlers()
// registers them by name. Each returns false: the command is not marked as handled, so
// the item's own action (only Quit has one: the application's quit) goes on.

#include "keyboard/settings/Style.h"

class MenuBar;

namespace appmenu {

// Notes documents (File menu, Extras > Active Notes).
bool _ArchivioApri_Action();
bool _ArchivioRegistra_Action();
bool _ArchivioRegistracome_Action();
bool _AppuntiAttiva_Action();

// Notes formatting (Extras > Font, Size, Style).
bool _FontNomeFont_Action(int index);
bool _Dimensionepunti9_Action();
bool _Dimensionepunti10_Action();
bool _Dimensionepunti12_Action();
bool _Dimensionepunti14_Action();
bool _Dimensionepunti18_Action();
bool _Dimensionepunti24_Action();
bool _DimensioneAltra_Action();
bool _StileNormale_Action();
bool _StileGrassetto_Action();
bool _StileCorsivo_Action();
bool _StileSottolineato_Action();

// Keyboard styles, sizes, screens and toolbar (Keyboard menu).
bool _AspettoTastieraEstesa_Action();
bool _AspettoTastieraStandard_Action();
bool _AspettoTastieraRidotta_Action();
bool _AspettoTastieraMinima_Action();
bool _KeyboardNumericKeypad_Action();
bool _KeyboardSmallSize_Action();
bool _KeyboardMidSize_Action();
bool _KeyboardLargeSize_Action();
bool _KeyboardOther_Action();
bool _KeyboardShowonScreen1_Action();
bool _KeyboardShowonScreen2_Action();
bool _KeyboardShowToolbar_Action();

// Windows and quitting.
bool _AppleInfo_Action();
bool _ApplePreferenze_Action();
bool _ExtrasOpenLabelWindow_Action();
bool _FileQuit_Action();

// Kiosk Mode menu.
bool _SafeModeEnable_Action();
bool _SafeModeDisableAll_Action();
bool _SafeModeLockKeyboard_Action();
bool _SafeModeDisableMinimize_Action();
bool _SafeModeDisablePref_Action();
bool _SafeModeDisableLabel_Action();
bool _SafeModeDisableFkey_Action();
bool _SafeModeDisableToolbar_Action();
bool _SafeModeDisableModifierkeys_Action();
bool _SafeModeDisableNotes_Action();

// The application's menu-enabling event: decides which items of `bar` may be chosen
// from the windows' state and the state the menus record. Runs before every menu of the
// model shows and before a command bound with bindMenuCommand runs.
void Event_EnableMenuItems(MenuBar& bar);

// Keyboard styles as the two menus apply them. The menu bar's and the status-bar
// menu's versions differ in a few steps (see StyleCommands.cpp).
enum class From { MenuBar, StatusMenu };
void applyStyle(KeyboardStyle style, From from);

// Moves the keyboard and the mini window to the top-left corner of the available area
// of screen `index` (0 the main screen); does nothing when there is no such screen.
void showOnScreen(int index);

// True while kiosk mode is on: the text of the Kiosk Mode menu's first item says so.
bool kioskOn();

// The menu bar the commands serve: the one the keyboard's program gives the keyboard.
MenuBar& menu();

// The program's one way out, as the keyboard's program takes it; false when the quit was
// cancelled or there is no keyboard.
bool quit();

}  // namespace appmenu
