// The program under test runs in its own process; this one lays the keyboard out on the
// fake platform to know where the keys are, with the application object for the menus.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/App.h"
#include "platform/fake/FakePlatform.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  platform::FakePlatform services;
  platform::Platform::install(&services);
  int status = 0;
  {
    app program;
    program.start();
    testing::InitGoogleTest(&argc, argv);
    status = RUN_ALL_TESTS();
  }
  platform::Platform::install(nullptr);
  return status;
}
