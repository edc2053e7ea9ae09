// Each style shown on a real X server: the server's window has the size the sizing
// gives, and a screenshot of it is kept for a look.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "app/App.h"
#include "framework/TitleStrip.h"
#include "keyboard/window/Finestra1.h"
#include "support/Wait.h"

namespace {

struct StyleCase {
  const char* name;
  KeyboardStyle style;
  int width;  // asked for
  QSize expected;
};

// The size of the window's keys as the X server has it: the window below its title strip.
QSize serverSize(const QWidget& window) {
  QProcess info;
  info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window.winId())});
  if (!info.waitForFinished(10000)) return {};
  const QString out = QString::fromLocal8Bit(info.readAllStandardOutput());
  const auto width = QRegularExpression(QStringLiteral("Width: (\\d+)")).match(out);
  const auto height = QRegularExpression(QStringLiteral("Height: (\\d+)")).match(out);
  if (!width.hasMatch() || !height.hasMatch()) return {};
  return {width.captured(1).toInt(), height.captured(1).toInt() - TitleStrip::kHeight};
}

void settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

TEST(LayoutScreenshot, EveryStyleShowsAtItsSize) {
  const StyleCase cases[] = {
      {"extended", KeyboardStyle::Extended, 650, {616, 212}},
      {"standard", KeyboardStyle::Standard, 650, {648, 268}},
      {"reduced", KeyboardStyle::Reduced, 600, {580, 296}},
      {"minimal", KeyboardStyle::Minimal, 600, {580, 256}},
      {"keypad", KeyboardStyle::Keypad, 205, {200, 266}},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto window = std::make_unique<Finestra1>(App());
    window->settings.style = c.style;
    window->settings.TipoSpazioTasti = KeyGap::Small;
    window->settings.ToolbarAttiva = true;
    window->settings.UsaSimboli = true;
    window->settings.TastiTreD = true;
    const QString style = QString::fromLatin1(c.name);
    if (style == QLatin1String("standard")) window->keyLayout().CancTastierino();
    if (style == QLatin1String("reduced")) window->keyLayout().FaiTastieraRidotta();
    if (style == QLatin1String("minimal")) window->keyLayout().FaiTastieraMinima();
    if (style == QLatin1String("keypad")) window->keyLayout().FaiTastierinoNumerico();
    window->keyLayout().CambiaTipoBevel();
    window->keyLayout().CambiaModificatoriSimboli();
    window->setLeft(40);
    window->setTop(40);
    window->Show();
    settle();
    window->setWidth(c.width);
    window->keyLayout().RidimensionaTastiera();
    settle();

    EXPECT_EQ(window->content()->size(), c.expected);
    EXPECT_EQ(serverSize(*window), c.expected);
    const QPixmap shot = window->content()->grab();
    EXPECT_EQ(shot.size(), c.expected);
    EXPECT_TRUE(shot.save(QStringLiteral(LAYOUT_SHOT_DIR "/layout-%1.png").arg(style)));
    window->Hide();
  }
}

TEST(LayoutScreenshot, AUserResizeSettlesOnTheGridWithoutLooping) {
  auto window = std::make_unique<Finestra1>(App());
  window->settings.style = KeyboardStyle::Extended;
  window->settings.TipoSpazioTasti = KeyGap::None;
  window->settings.ToolbarAttiva = true;
  window->setLeft(40);
  window->setTop(40);
  window->setWidth(616);
  window->Show();
  settle();
  ASSERT_EQ(serverSize(*window), QSize(616, 212));

  // The window system resizes the window, as a drag of its edge would.
  QProcess::execute(QStringLiteral("xdotool"),
                    {QStringLiteral("windowsize"), QString::number(window->winId()),
                     QStringLiteral("700"), QStringLiteral("300")});
  // 700 is 15 half-pitches of 44 and more: the width snaps to 660, the pitch to 30.
  ORVANTA_ASSERT_UNTIL(window->keyLayout().Ltasto() == 30.0, 10000);
  ORVANTA_ASSERT_UNTIL((serverSize(*window) == QSize(660, 226)), 10000);
  EXPECT_EQ(window->Tasto(1)->geometry(), QRect(0, 60, 30, 30));
  EXPECT_EQ(window->TastoEnt->geometry(), QRect(630, 150, 30, 60));
  // It stays there: the snap's own resize does not come back as a new drag.
  settle();
  EXPECT_EQ(window->content()->size(), QSize(660, 226));
  EXPECT_EQ(serverSize(*window), QSize(660, 226));
  window->Hide();
}

}  // namespace
