// The keyboard window as the program opens it: without a preferences file, and again
// from the file that the first run wrote.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

#include "app/App.h"
#include "framework/Menu.h"
#include "framework/SingleInstance.h"
#include "keyboard/settings/Preferences.h"
#include "keyboard/window/Finestra1.h"

namespace {

MenuItem* item(const char* name) { return App().menuBar().item(QString::fromLatin1(name)); }

// The state the application object leaves before it opens the keyboard window.
void freshStart() {
  SingleInstance<Finestra1>::destroy();
  for (const char* style : {"AspettoTastierastandard", "AspettoTastieraridotta",
                            "AspettoTastieraMinima", "KeyboardNumericKeypad"}) {
    item(style)->setChecked(false);
  }
  item("AspettoTastieraestesa")->setChecked(true);
}

TEST(Startup, WithoutPreferencesTheWindowIs616By212WithTheToolbar) {
  QFile::remove(prefs::filePath());
  freshStart();
  Finestra1& window = SingleInstance<Finestra1>::get();
  EXPECT_EQ(window.Width(), 616);
  EXPECT_EQ(window.Height(), 212);
  EXPECT_EQ(window.keyLayout().Ltasto(), 28);
  EXPECT_EQ(window.MinHeight(), 145);
  EXPECT_TRUE(item("AspettoTastieraestesa")->Checked());
  EXPECT_TRUE(window.settings.ToolbarAttiva);
  // Laid out at that pitch, toolbar row included, before the window is ever shown.
  EXPECT_FALSE(window.TastoLabel->isHidden());
  EXPECT_EQ(window.TastoMINI->geometry(), QRect(581, 0, 35, 21));
  EXPECT_EQ(window.TastoEnt->geometry(), QRect(588, 140, 28, 56));
  EXPECT_EQ(window.Tasto(1)->geometry(), QRect(0, 56, 28, 28));
}

TEST(Startup, TheKeypadCommandFromTheDefaultWindowGives200By266) {
  QFile::remove(prefs::filePath());
  freshStart();
  Finestra1& window = SingleInstance<Finestra1>::get();
  window.Show();
  QApplication::processEvents();
  ASSERT_EQ(window.content()->size(), QSize(616, 212));
  ASSERT_TRUE(App().menuBar().dispatch(item("KeyboardNumericKeypad")));
  QApplication::processEvents();
  EXPECT_EQ(window.content()->size(), QSize(200, 266));
  EXPECT_EQ(window.keyLayout().Ltasto(), 50);
  EXPECT_EQ(window.TastoEnt->geometry(), QRect(150, 150, 50, 100));
  EXPECT_TRUE(window.TastoLabel->isHidden());
  EXPECT_TRUE(window.TastoEsc->isHidden());
  SingleInstance<Finestra1>::destroy();
}

TEST(Startup, FromAPreferencesFileTheLayoutFollowsTheWholeFile) {
  QFile::remove(prefs::filePath());
  freshStart();
  {
    // A first run changes style, toolbar row and captions, and saves.
    Finestra1& first = SingleInstance<Finestra1>::get();
    first.settings.style = KeyboardStyle::Standard;
    first.keyLayout().CancTastierino();
    first.settings.ToolbarAttiva = false;
    first.keyLayout().CancToolBar();
    first.settings.UsaSimboli = true;
    first.keyLayout().CambiaModificatoriSimboli();
    first.setWidth(650);
    first.keyLayout().RidimensionaTastiera();
    ASSERT_EQ(first.Width(), 648);
    ASSERT_TRUE(first.RegistraPref());
  }
  freshStart();
  Finestra1& window = SingleInstance<Finestra1>::get();
  window.Show();
  QApplication::processEvents();

  EXPECT_TRUE(item("AspettoTastierastandard")->Checked());
  EXPECT_EQ(window.Width(), 648);
  EXPECT_EQ(window.keyLayout().Ltasto(), 36);
  EXPECT_EQ(window.Height(), 6 * 36 + 16);
  EXPECT_TRUE(window.TastoLabel->isHidden());
  EXPECT_TRUE(window.TastoEnt->isHidden());
  EXPECT_EQ(window.Tasto(67)->Caption(), QStringLiteral("Ins"));
  // Help at 15L - L/4 in the digit row, with the symbols' full caption size.
  EXPECT_EQ(window.Tasto(67)->geometry(), QRect(531, 36, 36, 36));
  EXPECT_EQ(window.Tasto(67)->TextSize(), 18);
  EXPECT_EQ(window.Tasto(1)->geometry(), QRect(0, 36, 36, 36));
  SingleInstance<Finestra1>::destroy();
}

}  // namespace
