// The keyboard window's tests need a QApplication and the program's platform services
// (the fake ones: the tests run with ORVANTA_PLATFORM=fake).
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/Platform.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const std::unique_ptr<platform::Platform> services = platform::Platform::create();
  platform::Platform::install(services.get());
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  platform::Platform::install(nullptr);
  return status;
}
