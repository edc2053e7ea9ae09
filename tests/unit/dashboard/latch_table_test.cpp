// The shared rows of latched modifiers and a typed key (unit/keyboard/input/LatchRows.h),
// run against the dashboard; tests/unit/keyboard/input runs them against the keyboard.
#include "DashboardFixture.h"
#include "unit/keyboard/input/LatchRows.h"

namespace {

TEST_F(DashboardFixture, TheSharedLatchRowsPostAndDrawAsTheDashboardShould) {
  for (const latch_rows::Row& row : latch_rows::rows()) {
    SCOPED_TRACE(row.name);
    // A fresh dashboard for each row, as every opening builds one.
    SingleInstance<FinestraDashboard>::destroy();
    fake().keys().releaseAll();
    fake().layout().setLayoutName(QString::fromLatin1(row.layout));
    FinestraDashboard& d = dashboard();
    d.Show();
    fake().clear();
    for (const QString& name : row.clicks) d.findChild<bottone*>(name)->click();
    const QString typed = QString::fromLatin1(row.typed);
    bottone* key = typed == QLatin1String("a") ? d.Tasto(26) : d.findChild<bottone*>(typed);
    ASSERT_NE(key, nullptr);
    key->click();

    EXPECT_EQ(posted(), row.dashboard.posted);
    QStringList pressed;
    for (const QString& name : latch_rows::kModifierKeys)
      if (d.findChild<bottone*>(name)->Value()) pressed << name;
    EXPECT_EQ(pressed, row.dashboard.stillPressed);
    // Nothing but a Caps Lock stays held in the system.
    EXPECT_TRUE(fake().keys().heldKeys().empty());
    fake().keys().setSystemCapsLock(false);
  }
}

}  // namespace
