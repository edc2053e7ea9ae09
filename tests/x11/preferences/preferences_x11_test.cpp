// The Preferences window on a real X server, with and without a window manager, used
// with a real pointer (XTest, through xdotool): the Pref key opens it with the stored
// settings, the transparency slider changes the keyboard's opacity while it is dragged
// and Cancel puts it back, OK sizes the mini window, and an applied setting survives a
// restart through the preferences file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTest>

#include <memory>

#include "app/App.h"
#include "framework/Files.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "preferences/Preferenze.h"
#include "preferences/TabPanel.h"
#include "support/Wait.h"
#include "support/X11Program.h"

namespace {

int xdotool(const QStringList& arguments) {
  return QProcess::execute(QStringLiteral("xdotool"), arguments);
}

void moveTo(QPoint p) { xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())}); }

QPoint centreOf(const QWidget& w) { return w.mapToGlobal(w.rect().center()); }

void clickOn(const QWidget& w) { testsupport::clickAt(centreOf(w)); }

// A window the window manager may still be placing: its place is read once it has not
// moved for two reads 50 ms apart.
bool settled(QWidget& window) {
  if (!QTest::qWaitForWindowExposed(&window, 5000)) return false;
  return testsupport::waitUntil(
      [&window] {
        const QRect before = window.frameGeometry();
        QTest::qWait(50);
        return window.isVisible() && window.frameGeometry() == before;
      },
      5000);
}

// The screen point of a slider's thumb.
QPoint thumbOf(const QSlider& slider) {
  QStyleOptionSlider option;
  option.initFrom(&slider);
  option.orientation = slider.orientation();
  option.minimum = slider.minimum();
  option.maximum = slider.maximum();
  option.sliderPosition = slider.sliderPosition();
  option.sliderValue = slider.value();
  option.upsideDown = false;
  option.subControls = QStyle::SC_SliderHandle;
  const QRect handle =
      slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
  return slider.mapToGlobal(handle.center());
}

double opacityOf(int level) { return 1.0 - level / 255.0; }

class PreferencesX11 : public ::testing::Test {
 public:
  void SetUp() override {
    QDir(preferencesFolder()).removeRecursively();
    moveTo({1270, 1010});
    // The settings the program finds at its start, written as its quit writes them.
    start();
    Finestra1& k = keyboard();
    k.settings.AutoClick = true;
    for (Timer* t :
         {k.TimerAutoClick, k.TimerAutoClickTastiSpeciali, k.TimerAutoClickTastiModificatori,
          k.TimerAutoClickPreferenze, k.TimerAutoClickCopyPaste})
      t->setPeriod(1400);
    k.settings.TrasparenzaAttiva = true;
    k.settings.LivelloTrasparenza = 120;
    k.settings.ToolbarAttiva = true;
    k.settings.Finestra2size = 4;
    k.settings.AvvisoQuitDisattivato = true;
    ASSERT_TRUE(k.RegistraPref());
    stop();
    start();
  }
  void TearDown() override {
    moveTo({1270, 1010});
    stop();
  }

  void start() {
    program = std::make_unique<app>();
    program->start();
    program->Event_Open();
  }
  void stop() {
    if (!program) return;
    SingleInstance<Preferenze>::destroy();
    program->teardown();
    program.reset();
  }

  static Finestra1& keyboard() { return SingleInstance<Finestra1>::get(); }

  // A real click on the keyboard's Pref key; the Preferences window that it shows.
  static Preferenze* openWithPrefKey() {
    Finestra1& k = keyboard();
    k.setLeft(60);
    k.setTop(80);
    k.Show();
    k.keyLayout().RidimensionaTastiera();
    if (!settled(k) || !k.TastoPREF->isVisible()) return nullptr;
    clickOn(*k.TastoPREF);
    if (!testsupport::waitUntil([] {
          const Preferenze* p = SingleInstance<Preferenze>::existing();
          return p && p->isVisible();
        }))
      return nullptr;
    Preferenze* p = SingleInstance<Preferenze>::existing();
    return settled(*p) ? p : nullptr;
  }

  std::unique_ptr<app> program;
};

TEST_F(PreferencesX11, PrefKeyOpensTheWindowWithTheStoredSettings) {
  Preferenze* p = openWithPrefKey();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(keyboard().isVisible());
  EXPECT_EQ(p->windowTitle(), "Preferences");
  EXPECT_EQ(p->size(), QSize(583, 504));
  EXPECT_TRUE(p->CheckBox9->isChecked());
  EXPECT_TRUE(p->Slider6->isEnabled());
  EXPECT_EQ(p->Slider6->value(), 1400);
  EXPECT_TRUE(p->CheckBox6->isChecked());
  EXPECT_EQ(p->Slider4->value(), 120);
  EXPECT_TRUE(p->RadioButton4->isChecked());
  // Clicking the key while its dwell was counting clicks it once: the dwell is over, and
  // the window stays open past the dwell delay.
  QTest::qWait(1800);
  EXPECT_TRUE(p->isVisible());
  clickOn(*p->PushButton2);
  ORVANTA_WAIT_UNTIL(keyboard().isVisible(), 5000);
  EXPECT_EQ(SingleInstance<Preferenze>::existing(), nullptr);
}

TEST_F(PreferencesX11, DraggingTheLevelChangesTheKeyboardLiveAndCancelPutsItBack) {
  Preferenze* p = openWithPrefKey();
  ASSERT_NE(p, nullptr);
  Finestra1& k = keyboard();
  EXPECT_NEAR(k.windowOpacity(), opacityOf(120), 0.01);
  const QRect tab = p->TabPanel1->tabBar()->tabRect(2);
  testsupport::clickAt(p->TabPanel1->tabBar()->mapToGlobal(tab.center()));
  ORVANTA_ASSERT_UNTIL(p->TabPanel1->Value() == 2 && p->Slider4->isVisible(), 5000);

  const QPoint thumb = thumbOf(*p->Slider4);
  moveTo(thumb);
  xdotool({"mousedown", "1"});
  for (int dx = 10; dx <= 50; dx += 10) moveTo(thumb + QPoint(dx, 0));
  // While the thumb is still held, the keyboard already shows the new level.
  ORVANTA_WAIT_UNTIL(p->Slider4->value() > 150, 5000);
  const int dragged = p->Slider4->value();
  EXPECT_NEAR(k.windowOpacity(), opacityOf(dragged), 0.01);
  EXPECT_EQ(k.settings.LivelloTrasparenza, dragged);
  xdotool({"mouseup", "1"});

  clickOn(*p->PushButton2);
  ORVANTA_ASSERT_UNTIL(k.isVisible(), 5000);
  EXPECT_NEAR(k.windowOpacity(), opacityOf(120), 0.01);
  EXPECT_EQ(k.settings.LivelloTrasparenza, 120);
}

TEST_F(PreferencesX11, OkWithTheLargeSizeGivesTheMiniWindowItsLargeSize) {
  Preferenze* p = openWithPrefKey();
  ASSERT_NE(p, nullptr);
  const QRect tab = p->TabPanel1->tabBar()->tabRect(1);
  testsupport::clickAt(p->TabPanel1->tabBar()->mapToGlobal(tab.center()));
  ORVANTA_ASSERT_UNTIL(p->RadioButton6->isVisible(), 5000);
  ASSERT_TRUE(settled(*p));
  EXPECT_EQ(p->height(), 604);
  clickOn(*p->RadioButton6);
  ORVANTA_ASSERT_UNTIL(p->RadioButton6->isChecked(), 5000);
  clickOn(*p->PushButton1);
  ORVANTA_ASSERT_UNTIL(keyboard().isVisible(), 5000);
  EXPECT_EQ(keyboard().settings.Finestra2size, 6);
  Finestra2& mini = SingleInstance<Finestra2>::get();
  mini.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mini, 5000));
  ORVANTA_WAIT_UNTIL(mini.size() == QSize(126, 64), 5000);
  EXPECT_EQ(testsupport::windowInfo(QString::number(mini.winId())).rect.size(), QSize(126, 64));
}

TEST_F(PreferencesX11, AnAppliedDwellDelaySurvivesARestart) {
  Preferenze* p = openWithPrefKey();
  ASSERT_NE(p, nullptr);
  p->Slider6->setValue(2300);
  clickOn(*p->PushButton1);
  ORVANTA_ASSERT_UNTIL(keyboard().isVisible(), 5000);
  EXPECT_EQ(keyboard().TimerAutoClick->Period(), 2300);
  ASSERT_TRUE(program->requestQuit());
  stop();

  start();
  Finestra1& k = keyboard();
  EXPECT_EQ(k.TimerAutoClick->Period(), 2300);
  EXPECT_EQ(k.TimerAutoClickPreferenze->Period(), 2300);
  Preferenze* again = openWithPrefKey();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Slider6->value(), 2300);
}

}  // namespace
