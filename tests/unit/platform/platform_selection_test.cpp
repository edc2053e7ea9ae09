/*
 * Checks how the program's single platform is chosen, installed and removed. Platform::create()
 * only builds a platform; Platform::install() makes one the shared instance without taking
 * ownership, so the tests install objects from their own stack. That instance and the environment
 * variable are both process-wide, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/Platform.h"
#include "platform/fake/FakePlatform.h"

namespace platform {
namespace {

// Restores ORVANTA_PLATFORM however a test leaves it.
class PlatformSelection : public testing::Test {
 protected:
  void SetUp() override { saved_ = qgetenv("ORVANTA_PLATFORM"); }
  void TearDown() override {
    qputenv("ORVANTA_PLATFORM", saved_);
    Platform::install(nullptr);
  }

 private:
  QByteArray saved_;
};

TEST_F(PlatformSelection, OffscreenGivesTheFakeWhateverTheVariableSays) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
  for (const char* value : {"", "fake", "x11"}) {
    SCOPED_TRACE(value);
    // The empty entry stands for a variable that is not set at all, which is why it is removed and
    // not set to an empty value.
    if (*value) {
      qputenv("ORVANTA_PLATFORM", value);
    } else {
      qunsetenv("ORVANTA_PLATFORM");
    }
    const std::unique_ptr<Platform> created = Platform::create();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->backendName(), QStringLiteral("fake"));
    EXPECT_NE(dynamic_cast<FakePlatform*>(created.get()), nullptr);
  }
}

TEST_F(PlatformSelection, InstallMakesThePlatformTheInstanceUntilUninstalled) {
  EXPECT_FALSE(Platform::hasInstance());
  FakePlatform first;
  FakePlatform second;

  Platform::install(&first);
  EXPECT_TRUE(Platform::hasInstance());
  EXPECT_EQ(&Platform::instance(), &first);
  EXPECT_EQ(&FakePlatform::current(), &first);

  // A second install replaces the first directly; nothing has to be uninstalled in between.
  Platform::install(&second);
  EXPECT_EQ(&Platform::instance(), &second);

  Platform::install(nullptr);
  EXPECT_FALSE(Platform::hasInstance());
}

TEST_F(PlatformSelection, AnInstalledFakeUninstallsItselfWhenDestroyed) {
  {
    FakePlatform fake;
    Platform::install(&fake);
    ASSERT_TRUE(Platform::hasInstance());
  }
  EXPECT_FALSE(Platform::hasInstance());
}

TEST_F(PlatformSelection, InstanceWithoutPlatformAborts) {
  Platform::install(nullptr);
  // The death test runs the call in a child process, so the abort does not end the test run.
  EXPECT_DEATH(Platform::instance(), "no platform");
}

}  // namespace
}  // namespace platform
