// The keyboard window as the program opens it without a preferences file.

#include <gtest/gtest.h>

#include "app/App.h"
#include "app/Finestra1.h"
#include "framework/Menu.h"
#include "framework/SingleInstance.h"

namespace {

TEST(Startup, WithoutPreferencesTheWindowIs616By212WithTheToolbar) {
  Finestra1& window = SingleInstance<Finestra1>::get();
  EXPECT_EQ(window.Width(), 616);
  EXPECT_EQ(window.Height(), 212);
  EXPECT_EQ(window.Ltasto, 28);
  EXPECT_EQ(window.MinHeight(), 145);
  EXPECT_TRUE(App().menuBar().item(QStringLiteral("AspettoTastieraestesa"))->Checked());
  EXPECT_EQ(window.ToolbarAttiva, QStringLiteral("acceso"));
  // Laid out at that pitch, toolbar row included, before the window is ever shown.
  EXPECT_FALSE(window.TastoLabel->isHidden());
  EXPECT_EQ(window.TastoMINI->geometry(), QRect(581, 0, 35, 21));
  EXPECT_EQ(window.TastoEnt->geometry(), QRect(588, 140, 28, 56));
  EXPECT_EQ(window.Tasto(1)->geometry(), QRect(0, 56, 28, 28));
}

}  // namespace
