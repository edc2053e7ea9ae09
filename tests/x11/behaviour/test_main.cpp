// The X11 behaviour tests run the program's real platform services on the X server that
// tests/with-xvfb started; each test opens the application object itself.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/Platform.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const std::unique_ptr<platform::Platform> services = platform::Platform::create();
  if (!services) return 1;
  platform::Platform::install(services.get());
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  platform::Platform::install(nullptr);
  return status;
}
