// The commands that open the program's other windows, and Quit.

#include "dialogs/Info.h"
#include "framework/SingleInstance.h"
#include "keyboard/window/Finestra1.h"
#include "labels/FinestraLabel.h"
#include "menus/MenuCommands.h"
#include "preferences/Openers.h"

namespace appmenu {

bool _AppleInfo_Action() {
  OpenInfo();
  return false;
}

bool _ApplePreferenze_Action() {
  preferenceswindow::OpenFromMenu();
  return false;
}

bool _ExtrasOpenLabelWindow_Action() {
  FinestraLabel::OpenFromMenu();
  return false;
}

// Prepares the quit; the item's own action, the application's quit, carries it out and
// the keyboard window's close handler asks its questions anew.
bool _FileQuit_Action() {
  SingleInstance<Finestra1>::get().host().setQuitConfirmed(false);
  return false;
}

}  // namespace appmenu
