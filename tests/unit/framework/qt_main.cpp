/*
 * Builds one QApplication on first use and keeps it in a gtest environment, whose SetUp creates it
 * before the tests and whose TearDown destroys it.
 */
#include "qt_main.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { testApp(); }
  void TearDown() override { app.reset(); }
  std::unique_ptr<QApplication> app;
};

QtEnvironment* environment() {
  // gtest owns the environment once added.
  static QtEnvironment* const env = [] {
    auto* e = new QtEnvironment;
    ::testing::AddGlobalTestEnvironment(e);
    return e;
  }();
  return env;
}

const bool registered = (environment(), true);

}  // namespace

QApplication& testApp() {
  // QApplication refers to argc and argv for its whole life, so both are static.
  static int argc = 1;
  static char name[] = "framework_test";
  static char* argv[] = {name, nullptr};
  QtEnvironment* env = environment();
  if (!env->app) {
    env->app = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
  }
  return *env->app;
}
