// Building the Preferences window loads the keyboard's settings into its controls and
// enables each group of linked controls exactly when its box is ticked. That every bound
// control shows its setting is checked row by row in bindings_test.
#include "PreferencesFixture.h"
#include "keyboard/behaviour/Fading.h"
#include "preferences/Bindings.h"

namespace {

using Loading = PreferencesFixture;

// Each timer gets a period of its own, as does each setting but two, so a slider wired to the
// wrong source would show the wrong number. The values are set before builtHidden() because the
// controls take them while the window is built.
TEST_F(Loading, SlidersShowTheStoredValuesAndTimerPeriods) {
  Finestra1& k = keyboard();
  k.settings.AutoClick = true;
  k.TimerAutoClick->setPeriod(1400);
  k.TimerRitardoInizioMultiClick->setPeriod(700);
  k.TimerMultiClick->setPeriod(150);
  k.TimerChiusuraKeyboard->setPeriod(9000);
  k.TimerAperturaKeyboard->setPeriod(1500);
  // Both switches have to be on here: with either off, Slider10 and Slider11 would not take the
  // two delay periods set below.
  k.settings.TrasparenzaAttiva = k.settings.TrasparenzaGraduale = true;
  k.TimerRitardoTraspON->setPeriod(800);
  k.TimerRitardoTraspOFF->setPeriod(2500);
  k.settings.LivelloTrasparenza = 120;
  k.settings.LivelloTrasparenzaFinRidotte = 40;
  k.settings.TempoMenuContestuali = 9;
  k.settings.TolleranzaMenu = 14;
  k.settings.volumeclick = 40;

  Preferenze& p = builtHidden();
  EXPECT_EQ(p.Slider6->value(), 1400);
  // The window's own timer takes the keyboard's auto-click period too, so its 1400 has to match
  // Slider6.
  EXPECT_EQ(p.TimerAutoClickCancel->Period(), 1400);
  EXPECT_EQ(p.Slider8->value(), 700);
  EXPECT_EQ(p.Slider9->value(), 150);
  EXPECT_EQ(p.Slider5->value(), 9000);
  EXPECT_EQ(p.Slider12->value(), 1500);
  EXPECT_EQ(p.Slider10->value(), 800);
  EXPECT_EQ(p.Slider11->value(), 2500);
  EXPECT_EQ(p.Slider4->value(), 120);
  EXPECT_EQ(p.Slider7->value(), 40);
  EXPECT_EQ(p.Slider2->value(), 9);
  EXPECT_EQ(p.Slider3->value(), 14);
  // The bar is as many pixels wide as the tolerance: 14 for a TolleranzaMenu of 14.
  EXPECT_EQ(p.Separator7->width(), 14);
  EXPECT_EQ(p.Slider1->value(), 40);
  // The stored transparency is applied to the keyboard as the window is built.
  EXPECT_EQ(p.LivelloTraIniziale, 120);
  EXPECT_EQ(k.fade().NTrasparenza(), 120);
  // Qt keeps a window's opacity in steps of 1/255, so the value read back can differ slightly from
  // the one set and is compared with a margin.
  EXPECT_NEAR(k.windowOpacity(), opacity(120), 0.01);
}

// Only the gradual switch is on, so the stored 800 must not reach Slider10. Box 5 stays unticked
// although its own setting is true, because the transparency it belongs to is off.
TEST_F(Loading, DelaySlidersKeepTheirDesignValueUnlessBothTransparencySwitchesAreOn) {
  Finestra1& k = keyboard();
  k.settings.TrasparenzaAttiva = false;
  k.settings.TrasparenzaGraduale = true;
  k.TimerRitardoTraspON->setPeriod(800);
  Preferenze& p = builtHidden();
  EXPECT_EQ(p.Slider10->value(), 1000);
  EXPECT_EQ(p.Slider11->value(), 1000);
  EXPECT_FALSE(p.CheckBox5->isChecked());
  EXPECT_FALSE(p.CheckBox5->isEnabled());
  // Moving Slider10 writes its timer's period at once, so this makes sure that building the window
  // has not put the slider's 1000 over the 800 in the timer.
  EXPECT_EQ(k.TimerRitardoTraspON->Period(), 800);
}

// A stored 0 (a first start's file) becomes 50 for the clicks while the slider shows 70, so
// ticking the click sound and OK stores 70 and plays the clicks at it.
TEST_F(Loading, AStoredVolumeOfZeroBecomesAudible) {
  keyboard().settings.volumeclick = 0;
  Preferenze& p = builtHidden();
  EXPECT_EQ(p.Slider1->value(), 70);
  // The live setting has changed already, merely by building the window and before OK is pressed.
  EXPECT_EQ(keyboard().settings.volumeclick, 50);
  p.CheckBox1->setChecked(true);
  p.PushButton1_Action();
  EXPECT_EQ(keyboard().settings.volumeclick, 70);
}

// Each case gives one sound to all three pop-ups and one value to each group of radio buttons. A
// sound that is not in the list ("Trumpet") and an empty one both select row 0, as "None" does.
// Sizes 2 and 7 belong to no button, so there the whole size group stays unticked, which the table
// writes as a null sizeButton.
TEST_F(Loading, WordsSelectTheirRowsAndButtons) {
  struct Case {
    const char* sound;
    int row;
    KeyGap spacing;
    QRadioButton* Preferenze::*spacingButton;
    int size;
    QRadioButton* Preferenze::*sizeButton;
    CloseBoxAction closeBox;
    bool iconize;
  } const cases[] = {
      {"Whip", 5, KeyGap::Medium, &Preferenze::RadioButton9, 6, &Preferenze::RadioButton6,
       CloseBoxAction::Hide, true},
      {"whitenoise", 4, KeyGap::None, &Preferenze::RadioButton1, 3, &Preferenze::RadioButton3,
       CloseBoxAction::Hide, true},
      {"LoadUp", 9, KeyGap::Large, &Preferenze::RadioButton10, 4, &Preferenze::RadioButton4,
       CloseBoxAction::Close, false},
      {"None", 0, KeyGap::None, &Preferenze::RadioButton1, 2, nullptr, CloseBoxAction::Close,
       false},
      {"Trumpet", 0, KeyGap::None, &Preferenze::RadioButton1, 7, nullptr, CloseBoxAction::Close,
       false},
      {"", 0, KeyGap::Small, &Preferenze::RadioButton8, 5, &Preferenze::RadioButton5,
       CloseBoxAction::Close, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound);
    // The window is a single instance that loads as it is built, so the last case's window has to
    // go first. The keyboard lives on between cases, which is why every setting checked below is
    // set again each time.
    SingleInstance<Preferenze>::destroy();
    Finestra1& k = keyboard();
    k.settings.SuonoONOFF = k.settings.SuonoCOPYPASTE = k.settings.SuonoPREFZOOM =
        QString::fromLatin1(c.sound);
    k.settings.TipoSpazioTasti = c.spacing;
    k.settings.Finestra2size = c.size;
    k.settings.FunzioneCloseButton = c.closeBox;
    Preferenze& p = builtHidden();
    for (QComboBox* popup : {p.PopupMenuSuono1, p.PopupMenuSuono2, p.PopupMenuSuono3}) {
      // The ten rows include the separator at index 1, so a sound's index is not its place among
      // the sounds: "LoadUp" at 9 is the last row.
      EXPECT_EQ(popup->count(), 10);
      EXPECT_EQ(popup->currentIndex(), c.row);
    }
    for (QRadioButton* b : {p.RadioButton1, p.RadioButton8, p.RadioButton9, p.RadioButton10})
      EXPECT_EQ(b->isChecked(), c.spacingButton && b == p.*c.spacingButton)
          << b->text().toStdString();
    // The null test has to come before the member pointer is used, since reading through a null
    // one is undefined. With a null sizeButton the expected state is false for all four buttons.
    for (QRadioButton* b : {p.RadioButton3, p.RadioButton4, p.RadioButton5, p.RadioButton6})
      EXPECT_EQ(b->isChecked(), c.sizeButton && b == p.*c.sizeButton) << b->text().toStdString();
    // The close box has two buttons, and one of them is ticked in each case: RadioButton2 for
    // Hide, RadioButton7 for Close.
    EXPECT_EQ(p.RadioButton2->isChecked(), c.iconize);
    EXPECT_EQ(p.RadioButton7->isChecked(), !c.iconize);
  }
}

// The dependents are sliders, their captions and, for the long press and the transparency, a
// further check box. The box's setting is written through its row in Bindings, so the test needs
// no setting names of its own.
TEST_F(Loading, EachLinkedGroupIsEnabledExactlyWhenItsBoxIsTicked) {
  struct Group {
    const char* name;
    const char* box;
    std::vector<const char*> dependents;
  } const groups[] = {
      {"long press",
       "CheckBox4",
       {"Slider2", "StaticText2", "Slider3", "StaticText7", "CheckBox13"}},
      {"hover click", "CheckBox9", {"Slider6", "StaticText27"}},
      {"key repeat", "CheckBox11", {"Slider8", "StaticText33", "Slider9", "StaticText34"}},
      {"transparency", "CheckBox6", {"Slider4", "StaticText13", "CheckBox5"}},
      {"mini transparency", "CheckBox10", {"Slider7", "StaticText30"}},
      {"self-minimizing", "CheckBox7", {"Slider5", "StaticText63"}},
      {"self-maximizing", "CheckBox21", {"Slider12", "StaticText64"}},
      {"key click", "CheckBox1", {"Slider1", "StaticText1"}},
  };
  for (const Group& g : groups) {
    // Both starting states are needed: the click then takes the group once from enabled to
    // disabled and once the other way.
    for (const bool on : {true, false}) {
      SCOPED_TRACE(std::string(g.name) + (on ? " on" : " off"));
      SingleInstance<Preferenze>::destroy();
      // The box's setting, as its row binds it.
      const prefsbinding::Binding* row = prefsbinding::rowOf(g.box);
      ASSERT_NE(row, nullptr);
      prefsbinding::setNumber(keyboard(), *row, on);
      Preferenze& p = builtHidden();
      for (const char* name : g.dependents)
        EXPECT_EQ(p.Control(QString::fromLatin1(name))->isEnabled(), on) << name << " after load";
      // And after a click on the box.
      static_cast<QCheckBox*>(p.Control(QString::fromLatin1(g.box)))->click();
      // OK has not been pressed, so the dependents must follow the box itself and not the stored
      // setting.
      for (const char* name : g.dependents)
        EXPECT_EQ(p.Control(QString::fromLatin1(name))->isEnabled(), !on) << name << " after click";
    }
  }
}

// One click has to run through the whole chain: box 5 loses its tick and is disabled, the delay
// sliders and their captions go with it, and the keyboard turns opaque without waiting for OK.
TEST_F(Loading, UntickingTransparencyUnticksAndDisablesTheOpaqueOnHoverBox) {
  Finestra1& k = keyboard();
  k.settings.TrasparenzaAttiva = k.settings.TrasparenzaGraduale = true;
  Preferenze& p = builtHidden();
  ASSERT_TRUE(p.CheckBox5->isChecked());
  p.CheckBox6->click();
  EXPECT_FALSE(p.CheckBox5->isChecked());
  EXPECT_FALSE(p.CheckBox5->isEnabled());
  for (QWidget* w : {static_cast<QWidget*>(p.Slider10), static_cast<QWidget*>(p.Slider11),
                     static_cast<QWidget*>(p.StaticText60), static_cast<QWidget*>(p.StaticText46)})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_DOUBLE_EQ(k.windowOpacity(), 1.0);
  // Ticking the box again enables box 5 but does not bring its tick back; the user has to set it
  // anew.
  p.CheckBox6->click();
  EXPECT_TRUE(p.CheckBox5->isEnabled());
  EXPECT_FALSE(p.CheckBox5->isChecked());
}

TEST_F(Loading, TheWindowIsAsHighAsItsTabAsksAndKeepsItsButtonsAtTheBottom) {
  struct Case {
    int tab;
    int height;
  } const cases[] = {{0, 504}, {1, 604}, {2, 504}, {3, 504}, {4, 504}, {5, 544}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    // Once as the stored tab the window opens on, once chosen in the window.
    SingleInstance<Preferenze>::destroy();
    // The tab is stored before the window is built, so this half checks the height chosen while
    // loading.
    PreferencesKey::of(keyboard()).setTabSelezionato(c.tab);
    Preferenze& opened = builtHidden();
    EXPECT_EQ(opened.TabPanel1->Value(), c.tab);
    EXPECT_EQ(opened.Height(), c.height);
    SingleInstance<Preferenze>::destroy();
    // The window must start on another tab, or setValue would change nothing: tab 0 is reached
    // from tab 5, any other tab from tab 0.
    PreferencesKey::of(keyboard()).setTabSelezionato(c.tab == 0 ? 5 : 0);
    Preferenze& p = builtHidden();
    p.TabPanel1->setValue(c.tab);
    EXPECT_EQ(p.Width(), 583);
    EXPECT_EQ(p.Height(), c.height);
    // The panel gives up 55 pixels of the window's height and the buttons keep their distance from
    // the bottom edge. For tab 1, 604 high, the panel is 549 high and the buttons stand at 570 and
    // 571.
    EXPECT_EQ(p.TabPanel1->geometry(), QRect(24, 10, 539, c.height - 55));
    EXPECT_EQ(p.PushButton1->geometry(), QRect(481, c.height - 34, 80, 20));
    EXPECT_EQ(p.PushButton2->geometry(), QRect(384, c.height - 33, 80, 20));
  }
}

TEST_F(Loading, ControlsStandAtTheirWindowPixelsWhateverTheirParent) {
  Preferenze& p = builtHidden();
  // mapTo turns a position inside a tab page or group box into one in the window, so the numbers
  // below hold whatever the control's parent is. A control that is not found is reported and gives
  // an empty rectangle instead of a crash; ASSERT_NE cannot be used in a lambda that returns a
  // value.
  const auto at = [&p](const char* name) {
    QWidget* w = p.Control(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w ? QRect(w->mapTo(&p, QPoint(0, 0)), w->size()) : QRect();
  };
  EXPECT_EQ(at("CheckBox9"), QRect(141, 69, 164, 20));
  EXPECT_EQ(at("Slider6"), QRect(236, 101, 146, 8));
  EXPECT_EQ(at("RadioButton6"), QRect(385, 318, 100, 20));  // in a group box
  EXPECT_EQ(at("ImageWell5"), QRect(97, 495, 390, 28));     // in the captionless box
  EXPECT_EQ(at("Separator70"), QRect(405, 275, 4, 8));      // below its check box
  EXPECT_EQ(at("PopupMenuSuono3"), QRect(332, 277, 118, 20));
  // The width follows the tolerance setting, so it is taken from the control; only the place and
  // the height are fixed.
  EXPECT_EQ(at("Separator7"), QRect(396, 194, p.Separator7->width(), 4));
}

TEST_F(Loading, EightPixelSlidersDrawTheirWholeThumb) {
  Preferenze& p = builtHidden();
  for (QSlider* slider : {p.Slider6, p.Slider1, p.Slider3}) {
    SCOPED_TRACE(slider->objectName().toStdString());
    // These sliders belong to groups that a box can disable, so they are enabled first and drawn
    // in their normal state.
    slider->setEnabled(true);
    const QImage picture = slider->grab().toImage();
    // The rows checked below count from 0 to 7, which holds only if one widget pixel is one image
    // pixel.
    ASSERT_EQ(picture.height(), 8);
    // The thumb's dark pixels reach the top and the bottom row, not beyond: it is whole.
    const auto darkIn = [&picture](int row) {
      // One pixel with a grey value below 100 of 255 is enough to call a row dark.
      for (int x = 0; x < picture.width(); ++x)
        if (qGray(picture.pixel(x, row)) < 100) return true;
      return false;
    };
    EXPECT_TRUE(darkIn(1));
    EXPECT_TRUE(darkIn(6));
  }
}

TEST_F(Loading, CaptionsReadAsWrittenAndShowWhole) {
  Preferenze& p = builtHidden();
  const struct {
    const char* control;
    const char* text;
  } captions[] = {
      {"StaticText9", "20 pixels"},
      {"CheckBox12", "Show Orvanta in the system tray"},
  };
  for (const auto& caption : captions) {
    SCOPED_TRACE(caption.control);
    QWidget* control = p.findChild<QWidget*>(caption.control);
    ASSERT_NE(control, nullptr);
    QString text;
    // A control that is neither a label nor a button leaves the text empty and so fails the
    // comparison.
    if (const auto* label = qobject_cast<QLabel*>(control))
      text = label->text();
    else if (const auto* button = qobject_cast<QAbstractButton*>(control))
      text = button->text();
    EXPECT_EQ(text, caption.text);
    // The size hint is the width the caption needs in the current font; if it were larger than the
    // control, the text would be cut off.
    EXPECT_LE(control->sizeHint().width(), control->width());
  }
}

TEST_F(Loading, AHiddenInstanceBuiltEarlierIsReloadedBeforeItShows) {
  Finestra1& k = keyboard();
  k.settings.KioskMode = true;
  Preferenze& stale = builtHidden();
  // The tick has to be there first, or finding it gone at the end would prove no reload.
  ASSERT_TRUE(stale.CheckBox20->isChecked());
  // Changed elsewhere (the kiosk window's Cancel) while the window waits hidden.
  k.settings.KioskMode = false;
  // The reference to the hidden window is not used after this call, as the test does not settle
  // whether that object is reloaded or another takes its place.
  Preferenze& shown = openFromPrefKey();
  EXPECT_TRUE(shown.isVisible());
  EXPECT_FALSE(shown.CheckBox20->isChecked());
  // Once shown, it is the same window until it closes.
  EXPECT_EQ(&Preferenze::InstanceToShow(), &shown);
}

}  // namespace
