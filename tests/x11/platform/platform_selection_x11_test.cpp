// The backend chosen on a real X server (a private Xvfb with XTEST and XKEYBOARD).
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>

#include "platform/Platform.h"

namespace platform {
namespace {

TEST(PlatformSelectionOnX11, XcbGivesTheX11BackendUnlessTheFakeIsAsked) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  struct Case {
    const char* variable;  // nullptr: unset
    const char* backend;
  };
  const Case cases[] = {{nullptr, "x11"}, {"", "x11"}, {"fake", "fake"}, {"x11", "x11"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variable ? c.variable : "(unset)");
    if (c.variable) {
      qputenv("ORVANTA_PLATFORM", c.variable);
    } else {
      qunsetenv("ORVANTA_PLATFORM");
    }
    const std::unique_ptr<Platform> created = Platform::create();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->backendName(), QLatin1String(c.backend));
  }
}

}  // namespace
}  // namespace platform
