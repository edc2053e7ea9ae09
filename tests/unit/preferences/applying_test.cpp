// OK stores every control into its setting and carries the settings out at once; Cancel
// stores nothing and puts the keyboard's transparency back. Both close the window and
// bring the keyboard back, once.
#include <QDialog>
#include <QDir>

#include "PreferencesFixture.h"
#include "framework/Resources.h"
#include "framework/WindowKit.h"
#include "keyboard/behaviour/CloseAndQuit.h"
#include "keyboard/behaviour/Fading.h"
#include "kiosk/AvvisoSafeMode.h"
#include "kiosk/KioskMode.h"
#include "kiosk/Password.h"

namespace {

using Applying = PreferencesFixture;

// Changes one control after another, presses OK and then reads the keyboard's settings. The
// settings are read into the tables after the click, so they show what OK stored.
TEST_F(Applying, OkStoresTheControlsIntoTheSettings) {
  Preferenze& p = openFromPrefKey();
  p.CheckBox1->setChecked(true);
  p.Slider1->setValue(60);
  p.CheckBox2->setChecked(true);
  p.CheckBox3->setChecked(true);
  p.CheckBox4->setChecked(true);
  p.CheckBox13->setChecked(true);
  p.Slider2->setValue(4);
  p.Slider3->setValue(17);
  p.CheckBox7->setChecked(true);
  p.CheckBox21->setChecked(true);
  p.CheckBox8->setChecked(true);
  p.RadioButton9->setChecked(true);
  p.RadioButton13->setChecked(true);
  p.RadioButton2->setChecked(true);
  p.CheckBox18->setChecked(true);
  p.CheckBox22->setChecked(false);
  p.CheckBox23->setChecked(true);
  p.CheckBox17->setChecked(true);
  // The sound menus are set by position, but the settings hold the sound's name.
  p.PopupMenuSuono1->setCurrentIndex(4);
  p.PopupMenuSuono3->setCurrentIndex(9);
  p.TabPanel1->setValue(3);
  p.PushButton1->click();

  const Finestra1& k = keyboard();
  struct Flag {
    const char* name;
    bool value;
  };
  const Flag on[] = {
      {"SuonoTasto", k.settings.SuonoTasto},
      {"EvidenziaTasto", k.settings.EvidenziaTasto},
      {"Parla", k.settings.Parla},
      {"MenuContestualiAttivi", k.settings.MenuContestualiAttivi},
      {"MenuContestualiSoloFinder", k.settings.MenuContestualiSoloFinder},
      {"EffettoScomparsa", k.settings.EffettoScomparsa},
      {"EffettoComparsa", k.settings.EffettoComparsa},
      {"Fin2Libera", k.settings.Fin2Libera},
      {"UsaSimboli", k.settings.UsaSimboli},
      {"TastiTreD", k.settings.TastiTreD},
      {"FinestraCollassabile", k.settings.FinestraCollassabile},
      {"MostraInTuttiSpaces", k.settings.MostraInTuttiSpaces},
  };
  for (const Flag& f : on) EXPECT_TRUE(f.value) << f.name;
  const Flag off[] = {
      {"MostraInFullScreenMode", k.settings.MostraInFullScreenMode},
      {"AutoClick", k.settings.AutoClick},
      {"TrasparenzaAttiva", k.settings.TrasparenzaAttiva},
      {"TrasparenzaGraduale", k.settings.TrasparenzaGraduale},
  };
  // These must stay off, so that an OK which turned on more than was ticked would be noticed.
  for (const Flag& f : off) EXPECT_FALSE(f.value) << f.name;
  EXPECT_EQ(k.settings.TipoSpazioTasti, KeyGap::Medium);
  EXPECT_EQ(k.settings.FunzioneCloseButton, CloseBoxAction::Hide);
  EXPECT_EQ(k.settings.SuonoONOFF, "Whitenoise");
  EXPECT_EQ(k.settings.SuonoCOPYPASTE, "None");
  EXPECT_EQ(k.settings.SuonoPREFZOOM, "LoadUp");
  EXPECT_EQ(k.settings.volumeclick, 60);
  EXPECT_EQ(k.settings.TempoMenuContestuali, 4);
  EXPECT_EQ(k.settings.TolleranzaMenu, 17);
  // The selected tab is kept with the preferences key and not in the settings; OK stores it.
  EXPECT_EQ(PreferencesKey::of(k).TabSelezionato(), 3);
  EXPECT_EQ(k.TimerMenu1->Mode(), 2);
  EXPECT_TRUE(windowkit::visibleInAllSpaces(k));
  // Display in full-screen mode is off in the settings, so the keyboard window has to be told to
  // hide there.
  EXPECT_TRUE(windowkit::hideOnFullScreen(k));
  EXPECT_FALSE(windowkit::fullScreenAuxiliary(mini()));
  EXPECT_FALSE(PreferencesKey::of(k).PreferenzeVisibile());
  EXPECT_TRUE(k.isVisible());
  // This goes last because it runs the deferred deletes, after which p no longer refers to a
  // window.
  EXPECT_TRUE(closed());
}

TEST_F(Applying, OkSetsTimerPeriodsOnlyWhileTheirBoxIsTicked) {
  struct Case {
    const char* name;
    bool ticked;
    int dwell;  // the five dwell timers
    int repeatDelay;
    int repeatSpeed;
    int minimize;
    int minimizeMode;
  } const cases[] = {
      {"ticked", true, 1100, 600, 250, 8000, 1},
      {"unticked", false, 2000, 2000, 400, 4000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a freshly opened program: the fixture is taken down and set up by hand inside
    // the loop. References from the round before are dead after this, so the keyboard is fetched
    // again.
    TearDown();
    SetUp();
    Finestra1& k = keyboard();
    // All timers start with periods that differ from the slider values below. An unticked case can
    // then show that the old period was kept, for example 2000 and not 1100.
    for (Timer* t :
         {k.TimerAutoClick, k.TimerAutoClickTastiSpeciali, k.TimerAutoClickTastiModificatori,
          k.TimerAutoClickPreferenze, k.TimerAutoClickCopyPaste})
      t->setPeriod(2000);
    k.TimerRitardoInizioMultiClick->setPeriod(2000);
    k.TimerMultiClick->setPeriod(400);
    k.TimerChiusuraKeyboard->setPeriod(4000);
    k.TimerChiusuraKeyboard->setMode(0);
    Preferenze& p = openFromPrefKey();
    p.CheckBox9->setChecked(c.ticked);
    p.CheckBox11->setChecked(c.ticked);
    p.CheckBox7->setChecked(c.ticked);
    // The sliders are moved in both cases, so with the boxes unticked it is OK that must ignore
    // them.
    p.Slider6->setValue(1100);
    p.Slider8->setValue(600);
    p.Slider9->setValue(250);
    p.Slider5->setValue(8000);
    p.PushButton1->click();
    for (Timer* t :
         {k.TimerAutoClick, k.TimerAutoClickTastiSpeciali, k.TimerAutoClickTastiModificatori,
          k.TimerAutoClickPreferenze, k.TimerAutoClickCopyPaste})
      EXPECT_EQ(t->Period(), c.dwell);
    // The repeat delay and repeat speed have separate sliders but depend on the same tick as the
    // rest of this case.
    EXPECT_EQ(k.TimerRitardoInizioMultiClick->Period(), c.repeatDelay);
    EXPECT_EQ(k.TimerMultiClick->Period(), c.repeatSpeed);
    EXPECT_EQ(k.TimerChiusuraKeyboard->Period(), c.minimize);
    // The minimize timer's mode follows as well: ticked takes it from 0 to 1, unticked leaves it
    // at 0.
    EXPECT_EQ(k.TimerChiusuraKeyboard->Mode(), c.minimizeMode);
  }
}

TEST_F(Applying, AMinimizationDelayShorterThanTheFinalFadeDelayIsLengthened) {
  Finestra1& k = keyboard();
  k.settings.TrasparenzaAttiva = k.settings.TrasparenzaGraduale = true;
  // The keyboard would minimize at 2000, before the last fade starts at 2500. OK moves the
  // minimization to 2800, which is 300 after the fade delay, although no control was touched.
  k.TimerRitardoTraspOFF->setPeriod(2500);
  k.settings.EffettoScomparsa = true;
  k.TimerChiusuraKeyboard->setPeriod(2000);
  openFromPrefKey().PushButton1->click();
  EXPECT_EQ(k.TimerChiusuraKeyboard->Period(), 2800);
}

TEST_F(Applying, OkGivesTheMiniWindowTheChosenSizeAndPicture) {
  // The size starts at 4 so that the 6 chosen below is a real change.
  keyboard().settings.Finestra2size = 4;
  Preferenze& p = openFromPrefKey();
  p.RadioButton6->setChecked(true);
  p.PushButton1->click();
  EXPECT_EQ(keyboard().settings.Finestra2size, 6);
  EXPECT_EQ(QSize(mini().Width(), mini().Height()), QSize(126, 64));
  EXPECT_EQ(mini().Backdrop(), iconatastieramaxi());
}

TEST_F(Applying, TheStatusItemFollowsItsBox) {
  // The setting is switched off before the window is built, so ticking the box is what brings the
  // item into being.
  SingleInstance<Finestra1>::get().settings.StatusItemOA = false;
  Preferenze& on = openFromPrefKey();
  on.CheckBox12->setChecked(true);
  on.PushButton1->click();
  EXPECT_TRUE(SingleInstance<Finestra1>::get().settings.StatusItemOA);
  // Stops the test here if no item was made, since the next lines use it.
  ASSERT_TRUE(App().MenuTastiera);
  EXPECT_FALSE(App().MenuTastiera->isClosed());
  EXPECT_TRUE(App().MenuTastiera->isEnabled());

  // An item shown while the setting is off (kiosk mode builds one) goes too.
  SingleInstance<Finestra1>::get().settings.StatusItemOA = false;
  Preferenze& off = openFromPrefKey();
  // Opening Preferences disables the status item; the first OK above had left it enabled.
  EXPECT_FALSE(App().MenuTastiera->isEnabled());
  // The box is not touched this time: the window was built from a setting that is off, and OK
  // alone closes the item.
  off.PushButton1->click();
  EXPECT_FALSE(SingleInstance<Finestra1>::get().settings.StatusItemOA);
  EXPECT_TRUE(App().MenuTastiera->isClosed());
}

TEST_F(Applying, TheFirstOkWithTheZoomKeyOnShowsTheZoomWarningOnce) {
  Finestra1& k = keyboard();
  k.settings.AvvisoZoomDisattivato = false;
  int shown = 0;
  // Replaces the modal call, which would otherwise wait for a user. The hook counts the dialogs
  // and answers each one at once.
  k.quitFlow().ShowModal = [&](QDialog& dialog) {
    ++shown;
    // Answered "Later"; the keyboard is still hidden while the warning waits.
    EXPECT_FALSE(k.isVisible());
    dialog.reject();
    return 0;
  };
  // The first round shows the warning and sets AvvisoZoomDisattivato; the second finds it set and
  // shows nothing, so the count stays at 1.
  for (int i = 0; i < 2; ++i) {
    Preferenze& p = openFromPrefKey();
    p.CheckBox14->setChecked(true);
    p.PushButton1->click();
    EXPECT_TRUE(closed());
  }
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(k.settings.AvvisoZoomDisattivato);
  // Answering "Later" does not undo the choice: the zoom key is still turned on.
  EXPECT_TRUE(k.settings.TastoZoomEnabled);
  EXPECT_TRUE(k.TastoZoom->isEnabled());
}

TEST_F(Applying, StartingInKioskModeAsksForAPasswordOrWarnsWhenNothingWouldBeLocked) {
  struct Case {
    const char* name;
    bool optionTicked;
    const char* password;
    bool passwordWindow;
    bool warning;
    bool kioskAfter;
  } const cases[] = {
      {"no option ticked", false, "", false, true, false},
      {"an option, no password yet", true, "", true, false, true},
      {"an option and a password", true, "$argon2id$stored", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    item("SafeModeDisableFkey")->setChecked(c.optionTicked);
    kiosk::PasswordSafeMode() = QString::fromLatin1(c.password);
    Preferenze& p = openFromPrefKey();
    p.CheckBox20->setChecked(true);
    p.PushButton1->click();
    // existing() does not build a window and may give null, so each visibility check tests the
    // pointer first.
    const Password* password = SingleInstance<Password>::existing();
    const AvvisoSafeMode* warning = SingleInstance<AvvisoSafeMode>::existing();
    EXPECT_EQ(password && password->isVisible(), c.passwordWindow);
    EXPECT_EQ(warning && warning->isVisible(), c.warning);
    EXPECT_EQ(kiosk::PassPref(), c.passwordWindow);
    EXPECT_EQ(keyboard().settings.KioskMode, c.kioskAfter);
    // OK neither enters nor leaves kiosk mode.
    EXPECT_EQ(item("SafeModeEnable")->Text(), "Enable Kiosk Mode");
    // Both windows are removed so that existing() in the next round cannot find one left over from
    // this one.
    SingleInstance<Password>::destroy();
    SingleInstance<AvvisoSafeMode>::destroy();
  }
}

TEST_F(Applying, OkWritesNoFile) {
  // The folder's file names are compared before and after, so a file that OK created or removed
  // would show. Settings changed by OK stay in memory at this point.
  const QStringList before = QDir(preferencesFolder()).entryList(QDir::Files);
  openFromPrefKey().PushButton1->click();
  EXPECT_EQ(QDir(preferencesFolder()).entryList(QDir::Files), before);
}

TEST_F(Applying, CancelRestoresTheKeyboardTransparencyAndStoresNothing) {
  struct Case {
    const char* name;
    bool transparent;
    double opacityAfter;
  } const cases[] = {
      {"transparency on", true, opacity(120)},
      {"transparency off", false, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Finestra1& k = keyboard();
    k.settings.TrasparenzaAttiva = c.transparent;
    // The level is set even when transparency is off, because Cancel has to bring back the number
    // as well as the look.
    k.settings.LivelloTrasparenza = 120;
    const int miniSize = k.settings.Finestra2size;
    const QImage miniPicture = mini().Backdrop();
    Preferenze& p = openFromPrefKey();
    p.CheckBox6->setChecked(true);
    // Moving this slider previews at once: the keyboard goes to 1 - 200/255, about 0.22, and the
    // setting itself changes before any OK. That is why Cancel has something to restore.
    p.Slider4->setValue(200);
    EXPECT_NEAR(k.windowOpacity(), opacity(200), 0.01);
    EXPECT_EQ(k.settings.LivelloTrasparenza, 200);
    // Unlike the slider, these two choices wait for OK, so Cancel only has to drop them.
    p.RadioButton6->setChecked(true);
    p.CheckBox18->setChecked(true);
    p.PushButton2->click();
    // With transparency on the keyboard returns to 1 - 120/255, about 0.53; with it off it returns
    // to fully opaque, although the stored level is 120 in both cases.
    EXPECT_NEAR(k.windowOpacity(), c.opacityAfter, 0.01);
    EXPECT_EQ(k.settings.LivelloTrasparenza, 120);
    // The fading code holds its own copy of the level, which must go back together with the
    // setting.
    EXPECT_EQ(k.fade().NTrasparenza(), 120);
    EXPECT_FALSE(k.settings.TastiTreD);
    EXPECT_EQ(k.settings.Finestra2size, miniSize);
    EXPECT_EQ(mini().Backdrop(), miniPicture);
    EXPECT_TRUE(k.isVisible());
    EXPECT_TRUE(closed());
  }
}

TEST_F(Applying, OkAndCancelActOnceWhateverPressesThemAgain) {
  Finestra1& k = keyboard();
  PreferencesKey::of(k).setTabSelezionato(0);
  Preferenze& p = openFromPrefKey();
  p.TabPanel1->setValue(2);
  // Closing only schedules the window's deletion, so p can still be used by the late calls below
  // until closed() runs the deletes.
  p.PushButton1->click();
  // A press, a hover timer or a quit that reaches the closing window does nothing more.
  p.PushButton2_Action();
  p.PushButton1_Action();
  p.TimerAutoClickCancel_Action();
  // The tab stored by OK survives the later calls, the Cancel handlers included.
  EXPECT_EQ(PreferencesKey::of(k).TabSelezionato(), 2);
  EXPECT_TRUE(k.isVisible());
  EXPECT_TRUE(closed());
}

TEST_F(Applying, HoverClicksPressOkAndCancelWithHoverToClickOn) {
  struct Case {
    const char* name;
    bool ok;
  } const cases[] = {{"OK", true}, {"Cancel", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Finestra1& k = keyboard();
    k.settings.AutoClick = true;
    Preferenze& p = openFromPrefKey();
    p.TabPanel1->setValue(4);
    // The two buttons use different timers: OK is pressed by one that belongs to the keyboard,
    // Cancel by one that belongs to this window.
    Timer* timer = c.ok ? k.TimerAutoClickPreferenze : p.TimerAutoClickCancel;
    QPushButton* button = c.ok ? p.PushButton1 : p.PushButton2;
    QEvent leave(QEvent::Leave);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // The events are sent straight to the button, so no real pointer is needed. Entering arms the
    // timer, leaving disarms it, and entering again must arm it anew.
    QCoreApplication::sendEvent(button, &enter);
    EXPECT_EQ(timer->Mode(), 1);
    QCoreApplication::sendEvent(button, &leave);
    EXPECT_EQ(timer->Mode(), 0);
    QCoreApplication::sendEvent(button, &enter);
    // Runs the timer's action now, without waiting for the dwell time.
    timer->fire();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(k.isVisible());
    // Only OK stores the tab.
    EXPECT_EQ(PreferencesKey::of(k).TabSelezionato(), c.ok ? 4 : 0);
  }
}

TEST_F(Applying, UntickingHoverToClickStopsTheButtonsClickingThemselves) {
  Finestra1& k = keyboard();
  k.settings.AutoClick = true;
  Preferenze& p = openFromPrefKey();
  // Unticking acts at once, before OK or Cancel: the setting is already off on the next line, and
  // entering Cancel no longer arms its timer.
  p.CheckBox9->setChecked(false);
  EXPECT_FALSE(k.settings.AutoClick);
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(p.PushButton2, &enter);
  EXPECT_EQ(p.TimerAutoClickCancel->Mode(), 0);
  p.PushButton2->click();
  // Cancel does not turn hover clicks back on; the keyboard's transparency is put back, but this
  // change stays.
  EXPECT_FALSE(k.settings.AutoClick);
}

}  // namespace
