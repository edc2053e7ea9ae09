// The commands that open the program's other windows, and Quit.
//
// The About window (Info) and the labels window (FinestraLabel) come with their own
// features; until they do, their commands do nothing, so that no command hides the keyboard without
// a window to bring it back. Those features register their own handlers under the same item names
// (bindMenuCommand), in place of these.

#include "app/App.h"
#include "menus/MenuCommands.h"
#include "preferences/Openers.h"

namespace appmenu {

bool _AppleInfo_Action() { return false; }

bool _ApplePreferenze_Action() {
  preferenceswindow::ApriDaMenu();
  return false;
}

bool _ExtrasOpenLabelWindow_Action() { return false; }

// Prepares the quit; the item's own action, the application's quit, carries it out and
// the keyboard window's close handler asks its questions anew.
bool _FileQuit_Action() {
  App().Chiudi = false;
  return false;
}

}  // namespace appmenu
