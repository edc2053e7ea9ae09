// The keyboard window's tests need a QApplication, the program's (fake) platform services
// (the tests run with ORVANTA_PLATFORM=fake) and the application object, whose menu bar
// the window's layout reads.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/App.h"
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
  }
  platform::Platform::install(nullptr);
  return status;
}
