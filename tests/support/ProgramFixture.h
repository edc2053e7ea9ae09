#pragma once
// A fresh application object and preferences folder for every test, with the recording
// fake of the desktop services (installed by the test main) cleared once the program has
// started. The keyboard window and the mini window are destroyed after each test.
//
// A fixture that opens more (the open event, dialogs) overrides opened(), which runs
// between the start and the clearing of the fake; one that destroys more does so in its
// TearDown before calling this one's.
#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include <memory>

#include "app/App.h"
#include "framework/Files.h"
#include "framework/Menu.h"
#include "framework/Modal.h"
#include "framework/SingleInstance.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "platform/fake/FakePlatform.h"
#include "support/Wait.h"

class ProgramFixture : public ::testing::Test {
 public:
  void SetUp() override {
    // Never QDir("") here: that is the working directory.
    const QString folder = preferencesFolder();
    ASSERT_FALSE(folder.isEmpty());
    QDir(folder).removeRecursively();
    resetDialogDismissal();  // a quit by the system in an earlier test refused dialogs
    program = std::make_unique<app>();
    program->start();
    opened();
    if (HasFatalFailure()) return;
    fake().clear();
  }

  void TearDown() override {
    SingleInstance<Finestra1>::destroy();
    SingleInstance<Finestra2>::destroy();
    program.reset();
  }

  // What the fixture does once the program has started; nothing here.
  virtual void opened() {}

  // The open event, through its last part, which runs once the keyboard window is on screen.
  void openProgram() {
    program->Event_Open();
    ORVANTA_WAIT_UNTIL(program->openFinished(), 5000);
  }

  static platform::FakePlatform& fake() { return platform::FakePlatform::current(); }
  static Finestra1& keyboard() { return SingleInstance<Finestra1>::get(); }
  static Finestra2& mini() { return SingleInstance<Finestra2>::get(); }

  // The menu-bar item of that name (the index-th of several); a test failure when none.
  static MenuItem* item(const char* name, int index = -1) {
    MenuItem* found = App().menuBar().item(QString::fromLatin1(name), index);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  static bool checked(const char* name) {
    const MenuItem* found = item(name);
    return found && found->Checked();
  }

  std::unique_ptr<app> program;
};
