// The window-behaviour tests run the real application object and keyboard window on
// Qt's offscreen platform, with the recording fake of the desktop services installed.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/fake/FakePlatform.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  platform::FakePlatform services;
  platform::Platform::install(&services);
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  platform::Platform::install(nullptr);
  return status;
}
