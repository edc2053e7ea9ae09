// The live previews: the mini window's transparency, the fade delays, the tolerance bar
// and the sounds.
#include "PreferencesFixture.h"
#include "keyboard/behaviour/FinestraSafeMode2.h"

namespace {

using Previews = PreferencesFixture;

// The mini window's level is the percentage its captions show ("0%" to "95%"): 60 leaves
// 40 % of the window, 95 leaves 5 %.
TEST_F(Previews, MiniWindowTransparencyFollowsItsBoxAndSlider) {
  keyboard().settings.LivelloTrasparenzaFinRidotte = 40;
  Preferenze& p = openFromPrefKey();
  p.Slider7->setValue(60);
  EXPECT_DOUBLE_EQ(mini().windowOpacity(), 1.0);  // unticked: nothing happens
  p.CheckBox10->setChecked(true);
  EXPECT_NEAR(mini().windowOpacity(), 0.40, 0.01);
  const struct {
    int percent;
    double opacity;
  } levels[] = {{0, 1.0}, {50, 0.50}, {95, 0.05}, {90, 0.10}};
  for (const auto& level : levels) {
    SCOPED_TRACE(level.percent);
    p.Slider7->setValue(level.percent);
    EXPECT_NEAR(mini().windowOpacity(), level.opacity, 0.01);
    EXPECT_NEAR(SingleInstance<FinestraSafeMode2>::get().windowOpacity(), level.opacity, 0.01);
  }
  p.PushButton2->click();
  // Cancel keeps the preview; only OK stores the level.
  EXPECT_NEAR(mini().windowOpacity(), 0.10, 0.01);
  EXPECT_EQ(keyboard().settings.LivelloTrasparenzaFinRidotte, 40);
}

TEST_F(Previews, FadeDelaysAndToleranceBarActAtOnce) {
  Finestra1& k = keyboard();
  k.settings.TrasparenzaAttiva = k.settings.TrasparenzaGraduale = true;
  k.settings.TolleranzaMenu = 5;
  Preferenze& p = openFromPrefKey();
  p.Slider10->setValue(1);
  p.Slider11->setValue(4200);
  EXPECT_EQ(k.TimerRitardoTraspON->Period(), 1);
  EXPECT_EQ(k.TimerRitardoTraspOFF->Period(), 4200);
  for (int tolerance : {1, 20, 7}) {
    p.Slider3->setValue(tolerance);
    EXPECT_EQ(p.Separator7->width(), tolerance);
  }
  p.PushButton2->click();
  EXPECT_EQ(k.TimerRitardoTraspON->Period(), 1);
}

TEST_F(Previews, SoundsPlayOnlyInAWindowOpenedForTheUser) {
  Finestra1& k = keyboard();
  k.settings.SuonoONOFF = "Whip";
  k.settings.SuonoCOPYPASTE = k.settings.SuonoPREFZOOM = "None";
  k.settings.SuonoTasto = false;
  builtHidden();
  EXPECT_TRUE(fake().sounds().playedNames().isEmpty());

  SingleInstance<Preferenze>::destroy();
  Preferenze& p = openFromPrefKey();
  EXPECT_EQ(fake().sounds().playedNames(), QStringList{"Whip.mp3"});
  fake().sounds().clear();
  p.PopupMenuSuono2->setCurrentIndex(4);
  p.PopupMenuSuono2->setCurrentIndex(1);  // the separator
  p.PopupMenuSuono2->setCurrentIndex(0);
  EXPECT_EQ(fake().sounds().playedNames(), QStringList{"whitenoise.mp3"});
}

TEST_F(Previews, TheVolumeSliderPlaysTheClickExceptAtItsFirstChange) {
  struct Case {
    int stored;
    std::vector<int> moves;
    std::vector<int> heard;
  } const cases[] = {
      {40, {60, 80}, {60, 80}},  // loading was the silent change
      {70, {60, 80}, {80}},      // loading changed nothing: the first move is silent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    TearDown();
    SetUp();
    keyboard().settings.volumeclick = c.stored;
    Preferenze& p = openFromPrefKey();
    fake().sounds().clear();
    for (int v : c.moves) p.Slider1->setValue(v);
    std::vector<int> heard;
    for (const auto& play : fake().sounds().plays()) {
      EXPECT_TRUE(play.path.endsWith("ClickWave.wav"));
      heard.push_back(play.volume);
    }
    EXPECT_EQ(heard, c.heard);
  }
}

}  // namespace
