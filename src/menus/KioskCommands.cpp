// The Kiosk Mode menu's commands. They come with the kiosk-mode feature (the password
// window and the locking of the keyboard's features), which registers its own handlers
// under the same item names (bindMenuCommand), in place of these; until then each does
// nothing.

#include "menus/MenuCommands.h"

namespace appmenu {

bool _SafeModeEnable_Action() { return false; }
bool _SafeModeDisableAll_Action() { return false; }
bool _SafeModeLockKeyboard_Action() { return false; }
bool _SafeModeDisableMinimize_Action() { return false; }
bool _SafeModeDisablePref_Action() { return false; }
bool _SafeModeDisableLabel_Action() { return false; }
bool _SafeModeDisableFkey_Action() { return false; }
bool _SafeModeDisableToolbar_Action() { return false; }
bool _SafeModeDisableModifierkeys_Action() { return false; }
bool _SafeModeDisableNotes_Action() { return false; }

}  // namespace appmenu
