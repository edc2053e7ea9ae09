// The main of the test programs. Each variant is an object library of its own
// (tests/support/CMakeLists.txt), chosen by four definitions:
//   ORVANTA_TEST_GUI       0: a QCoreApplication; 1: a QApplication (widgets)
//   ORVANTA_TEST_SERVICES  0: no desktop services; 1: the recording fake installed;
//                          2: the services ORVANTA_PLATFORM selects (the fake in the unit
//                          tests, the X11 backend on the tests' private X server)
//   ORVANTA_TEST_PROGRAM   1: the application object started around all the tests, for
//                          the tests that read its menu bar; 2: also opened before them
//                          and closed after them, as the program opens and closes it
//   ORVANTA_TEST_WINDOW_MANAGER  1: with --openbox or --xfwm4 on the command line,
//                          everything runs under that window manager, started first
#include <gtest/gtest.h>

#if ORVANTA_TEST_GUI
#include <QApplication>
#else
#include <QCoreApplication>
#endif

#include <cstdio>
#include <memory>
#include <optional>

#if ORVANTA_TEST_PROGRAM
#include "app/App.h"
#endif
#if ORVANTA_TEST_SERVICES == 1
#include "platform/fake/FakePlatform.h"
#elif ORVANTA_TEST_SERVICES == 2
#include "platform/Platform.h"
#endif
#if ORVANTA_TEST_WINDOW_MANAGER
#include "support/WindowManager.h"
#endif

int main(int argc, char** argv) {
#if ORVANTA_TEST_GUI
  QApplication application(argc, argv);
#else
  QCoreApplication application(argc, argv);
#endif

#if ORVANTA_TEST_WINDOW_MANAGER
  std::optional<testsupport::WindowManager> windowManager;
  if (const auto kind = testsupport::requestedWindowManager(argc, argv)) {
    if (!windowManager.emplace(*kind).managing()) {
      std::fprintf(stderr, "the window manager did not start managing windows\n");
      return 1;
    }
  }
#endif

#if ORVANTA_TEST_SERVICES == 1
  const auto services = std::make_unique<platform::FakePlatform>();
#elif ORVANTA_TEST_SERVICES == 2
  const std::unique_ptr<platform::Platform> services = platform::Platform::create();
  if (!services) {
    std::fprintf(stderr, "no desktop services for ORVANTA_PLATFORM on this display\n");
    return 1;
  }
#endif
#if ORVANTA_TEST_SERVICES
  platform::Platform::install(services.get());
#endif

  int status = 0;
  {
#if ORVANTA_TEST_PROGRAM
    app program;
    program.start();
#endif
#if ORVANTA_TEST_PROGRAM == 2
    program.Event_Open();
#endif
    testing::InitGoogleTest(&argc, argv);
    status = RUN_ALL_TESTS();
#if ORVANTA_TEST_PROGRAM == 2
    program.Event_Close();
    program.teardown();
#endif
  }

#if ORVANTA_TEST_SERVICES
  platform::Platform::install(nullptr);
#endif
  return status;
}
