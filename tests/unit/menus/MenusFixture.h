#pragma once
// The application as it starts: the application object with its menu bar and bound
// commands, then its open event (fonts, default marks, the keyboard window shown), with
// the recording fake of the desktop services and a fresh preferences folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStringList>

#include <memory>

#include "app/App.h"
#include "app/Finestra1.h"
#include "app/Finestra2.h"
#include "framework/Files.h"
#include "framework/Menu.h"
#include "framework/SingleInstance.h"
#include "menus/AltraDimensione.h"
#include "platform/fake/FakePlatform.h"

class MenusFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir(preferencesFolder()).removeRecursively();
    program = std::make_unique<app>();
    program->start();
    program->Event_Open();
    ASSERT_TRUE(keyboard().Visible());
    fake().clear();
  }

  void TearDown() override {
    SingleInstance<AltraDimensione>::destroy();
    SingleInstance<Finestra1>::destroy();
    SingleInstance<Finestra2>::destroy();
    program.reset();
  }

  static platform::FakePlatform& fake() { return platform::FakePlatform::current(); }
  static Finestra1& keyboard() { return SingleInstance<Finestra1>::get(); }
  static Finestra2& mini() { return SingleInstance<Finestra2>::get(); }

  static MenuItem* item(const char* name, int index = -1) {
    MenuItem* found = App().menuBar().item(QString::fromLatin1(name), index);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  static bool checked(const char* name) {
    const MenuItem* found = item(name);
    return found && found->Checked();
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

  std::unique_ptr<app> program;
};
