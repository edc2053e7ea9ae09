// The shared rows of latched modifiers and a typed key (LatchRows.h), run against the
// keyboard window; tests/unit/dashboard runs the same rows against the dashboard.
#include "InputFixture.h"
#include "LatchRows.h"

namespace input_test {
namespace {

TEST_F(InputTest, TheSharedLatchRowsPostAndDrawAsTheKeyboardShould) {
  for (const latch_rows::Row& row : latch_rows::rows()) {
    SCOPED_TRACE(row.name);
    SetUp();
    fake().layout().setLayoutName(QString::fromLatin1(row.layout));
    fake().clear();
    for (const QString& name : row.clicks) w().findChild<bottone*>(name)->click();
    const QString typed = QString::fromLatin1(row.typed);
    bottone* key = typed == QLatin1String("a") ? w().Tasto(26) : w().findChild<bottone*>(typed);
    ASSERT_NE(key, nullptr);
    key->click();

    EXPECT_EQ(posted(), row.keyboard.posted);
    QStringList pressed;
    for (const QString& name : latch_rows::kModifierKeys)
      if (w().findChild<bottone*>(name)->Value()) pressed << name;
    EXPECT_EQ(pressed, row.keyboard.stillPressed);
    // Nothing but a Caps Lock stays held in the system.
    EXPECT_EQ(fake().keys().heldKeys(), std::set<int>{});
    fake().keys().setSystemCapsLock(false);
  }
}

}  // namespace
}  // namespace input_test
