#pragma once
// The program on a real X server for one test: a fresh preferences folder, the
// application started and opened (its keyboard shown as at start), with the quit
// warning already answered so that closing never waits. After the test the pointer goes
// to the screen's far corner, away from our windows, and the program is torn down.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QString>

#include <memory>

#include "app/App.h"
#include "framework/Files.h"
#include "framework/Modal.h"
#include "framework/SingleInstance.h"
#include "keyboard/window/Finestra1.h"

class OpenedProgram : public ::testing::Test {
 public:
  void SetUp() override {
    QDir(preferencesFolder()).removeRecursively();
    resetDialogDismissal();  // a quit in an earlier test refused dialogs from then on
    program = std::make_unique<app>();
    program->start();
    program->Event_Open();
    keyboard().settings.AvvisoQuitDisattivato = true;
  }
  void TearDown() override {
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"),
                                                  QStringLiteral("1270"), QStringLiteral("1010")});
    program->teardown();
    program.reset();
  }
  static Finestra1& keyboard() { return SingleInstance<Finestra1>::get(); }

  std::unique_ptr<app> program;
};
