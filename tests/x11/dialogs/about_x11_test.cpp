// The About window on a real X server, with and without a window manager: chosen from
// the keyboard's own menu, it takes the keyboard's place on the screen, and its OK
// brings the keyboard back where it was. A screenshot of the window is kept for a look.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QThread>

#include "dialogs/Info.h"
#include "framework/SingleInstance.h"
#include "framework/TitleStrip.h"
#include "keyboard/window/Finestra1.h"
#include "menus/KeyboardMenu.h"
#include "support/Wait.h"
#include "support/X11Program.h"

namespace {

using testsupport::clickAt;
using testsupport::mappedWindow;
using testsupport::waitUntil;

// The window's rectangle as the X server has it, once it has stopped moving: the same
// on two reads 50 ms apart (a window manager places and frames a window after mapping).
QRect settled(const QString& namePattern) {
  QRect last;
  for (int i = 0; i < 100; ++i) {
    waitUntil([] { return false; }, 50);
    const QRect now = mappedWindow(namePattern);
    if (!now.isEmpty() && now == last) return now;
    last = now;
  }
  return {};
}

// The name of the window manager that runs on this display, in lower case ("openbox",
// "xfwm4"); empty without one.
QString windowManagerName() {
  const QString check =
      testsupport::run(QStringLiteral("xprop"),
                       {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
  if (!check.contains(QLatin1String("window id"))) return {};
  const QString id = check.section(QLatin1Char(' '), -1);
  const QString name = testsupport::run(
      QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_NAME")});
  return name.section(QLatin1Char('"'), 1, 1).toLower();
}

QAction* actionNamed(const QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text() == text) return action;
    if (action->menu())
      if (QAction* inner = actionNamed(*action->menu(), text)) return inner;
  }
  return nullptr;
}

TEST(AboutWindow, TakesTheKeyboardsPlaceUntilOk) {
  const QString keyboardName = QStringLiteral("^Orvanta$");
  const QString aboutName = QStringLiteral("^Info$");
  Finestra1& keyboard = SingleInstance<Finestra1>::get();
  const QRect before = settled(keyboardName);
  ASSERT_FALSE(before.isEmpty()) << "the keyboard is not on the screen";

  // The user opens the keyboard's menu from its title strip and chooses About.
  QMenu* menu = keyboardMenuOf(keyboard);
  ASSERT_NE(menu, nullptr);
  TitleStrip* strip = keyboard.titleStrip();
  ASSERT_NE(strip, nullptr);
  // The strip's menu button, placed from where the server shows the keyboard: the strip
  // runs along the top of its window, above the content area.
  const QRect part = strip->partRect(TitleStrip::Part::Menu);
  clickAt(before.topLeft() + part.center());
  ORVANTA_ASSERT_UNTIL(menu->isVisible(), 10000);
  QAction* about = actionNamed(*menu, QStringLiteral("About Orvanta..."));
  ASSERT_NE(about, nullptr);
  ORVANTA_ASSERT_UNTIL(about->isEnabled(), 2000);
  clickAt(menu->mapToGlobal(menu->actionGeometry(about).center()));

  QRect shown;
  ORVANTA_ASSERT_UNTIL(!(shown = settled(aboutName)).isEmpty(), 10000)
      << "the About window did not come up";
  EXPECT_EQ(shown.size(), QSize(501, 350));
  ORVANTA_WAIT_UNTIL(mappedWindow(keyboardName).isEmpty(), 5000);

  // Kept beside the test for a look: everything in the window is whole.
  Info* window = SingleInstance<Info>::existing();
  ASSERT_NE(window, nullptr);
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, shown.x(), shown.y(),
                                                                    shown.width(), shown.height());
  const QString manager = windowManagerName();
  shot.save(QStringLiteral(DIALOGS_SHOT_DIR "/about%1.png")
                .arg(manager.isEmpty() ? QString() : QLatin1Char('-') + manager));

  // OK, clicked where the server shows it.
  const QRect ok = window->PushButton2->geometry();
  clickAt(shown.topLeft() + ok.center());
  ORVANTA_ASSERT_UNTIL(mappedWindow(aboutName).isEmpty(), 10000) << "OK did not dismiss it";
  QRect after;
  ORVANTA_ASSERT_UNTIL(!(after = settled(keyboardName)).isEmpty(), 10000)
      << "the keyboard did not come back";
  EXPECT_EQ(after, before) << "the keyboard came back at another place";
  EXPECT_TRUE(keyboard.Visible());
  EXPECT_FALSE(window->Visible());
}

}  // namespace
