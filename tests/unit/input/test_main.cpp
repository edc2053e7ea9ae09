// The input tests need a QApplication, the program's (fake) platform services and the
// application object, whose menu bar holds the notes check mark.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/App.h"
#include "app/Finestra2.h"
#include "framework/SingleInstance.h"
#include "platform/Platform.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const std::unique_ptr<platform::Platform> services = platform::Platform::create();
  platform::Platform::install(services.get());
  int status = 0;
  {
    app program;
    program.start();
    testing::InitGoogleTest(&argc, argv);
    status = RUN_ALL_TESTS();
    SingleInstance<Finestra2>::destroy();
  }
  platform::Platform::install(nullptr);
  return status;
}
