#pragma once
// The application as it starts: the application object with its menu bar and bound
// commands, then its open event (fonts, default marks, the keyboard window shown), with
// the recording fake of the desktop services and a fresh preferences folder.

#include <QApplication>
#include <QStringList>

#include "menus/AltraDimensione.h"
#include "support/ProgramFixture.h"

class MenusFixture : public ProgramFixture {
 protected:
  void opened() override {
    openProgram();
    ASSERT_TRUE(keyboard().Visible());
  }

  void TearDown() override {
    SingleInstance<AltraDimensione>::destroy();
    ProgramFixture::TearDown();
  }

  // The user chooses the item: its command runs when the rules leave it enabled.
  static void choose(const char* name) { App().menuBar().dispatch(item(name)); }

  static void setKiosk(bool on) {
    item("SafeModeEnable")->setText(on ? "Disable Kiosk Mode" : "Enable Kiosk Mode");
  }

  // The one style item that carries the check mark ("" when none or several do).
  static QString checkedStyle() {
    QStringList marked;
    for (const char* name :
         {"AspettoTastieraestesa", "AspettoTastierastandard", "AspettoTastieraridotta",
          "AspettoTastieraMinima", "KeyboardNumericKeypad"})
      if (checked(name)) marked << name;
    return marked.size() == 1 ? marked.first() : QString();
  }
};
