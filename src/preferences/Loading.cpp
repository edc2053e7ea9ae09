// Loading the settings into a newly built Preferences window. The controls' open
// handlers have already loaded the sliders they own; this loads everything else, in a
// fixed order. Setting a control's value runs its handler, which enables the controls
// that depend on it and applies the live previews.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <vector>

#include "framework/Timer.h"
#include "keyboard/behaviour/Fading.h"
#include "keyboard/window/Finestra1.h"
#include "preferences/Openers.h"
#include "preferences/Preferenze.h"
#include "preferences/PrefsSupport.h"
#include "preferences/TabPanel.h"

using prefs::same;

namespace {

int soundRow(const QString& name) {
  int row = prefs::kFirstSoundRow;
  for (const char* sound : prefs::kSoundNames) {
    if (same(name, sound)) return row;
    ++row;
  }
  return 0;  // "None", an empty name and any other name
}

}  // namespace

void Preferenze::Event_Open() {
  Finestra1& k = tastiera();

  // A stored volume of 0 is taken for one never chosen: the clicks get 50 at once and the
  // slider keeps its design value, so that ticking the click sound and OK is heard.
  if (k.settings.volumeclick != 0)
    Slider1->setValue(k.settings.volumeclick);
  else
    k.settings.volumeclick = 50;
  if (k.settings.SuonoTasto) {
    CheckBox1->setChecked(true);
    Slider1->setEnabled(true);
    StaticText1->setEnabled(true);
  }
  if (k.settings.EvidenziaTasto) CheckBox2->setChecked(true);
  if (k.settings.Parla) CheckBox3->setChecked(true);

  // The long-press aid stays configurable on every system here: it has no system
  // counterpart that would stand in for it.
  if (k.settings.MenuContestualiAttivi) {
    CheckBox4->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(StaticText2), static_cast<QWidget*>(StaticText7),
                       static_cast<QWidget*>(Slider2), static_cast<QWidget*>(Slider3)})
      w->setEnabled(true);
    if (k.settings.MenuContestualiSoloFinder) CheckBox13->setChecked(true);
  } else {
    CheckBox4->setChecked(false);
    for (QWidget* w : {static_cast<QWidget*>(StaticText2), static_cast<QWidget*>(StaticText7),
                       static_cast<QWidget*>(Slider2), static_cast<QWidget*>(Slider3)})
      w->setEnabled(false);
  }

  LivelloTraIniziale = k.settings.LivelloTrasparenza;

  if (k.settings.TrasparenzaAttiva) {
    CheckBox6->setChecked(true);
    Slider4->setEnabled(true);
    StaticText13->setEnabled(true);
    k.fade().setNTrasparenza(Slider4->value());
    if (k.settings.TrasparenzaGraduale) {
      CheckBox5->setChecked(true);
      Slider10->setEnabled(true);
      Slider11->setEnabled(true);
      StaticText46->setEnabled(true);
      Slider10->setValue(k.TimerRitardoTraspON->Period());
      Slider11->setValue(k.TimerRitardoTraspOFF->Period());
    }
  }
  if (k.settings.TrasparenzaFinRidotte) {
    CheckBox10->setChecked(true);
    Slider7->setEnabled(true);
    StaticText30->setEnabled(true);
  }
  if (k.settings.EffettoScomparsa) CheckBox7->setChecked(true);
  if (k.settings.EffettoComparsa) CheckBox21->setChecked(true);
  if (k.settings.Fin2Libera) CheckBox8->setChecked(true);

  if (k.settings.AutoClick) {
    CheckBox9->setChecked(true);
    Slider6->setValue(k.TimerAutoClick->Period());
    TimerAutoClickCancel->setPeriod(Slider6->value());
  } else {
    CheckBox9->setChecked(false);
    Slider6->setValue(k.TimerAutoClick->Period());
  }
  CheckBox11->setChecked(k.settings.MultiClick);
  Slider8->setValue(k.TimerRitardoInizioMultiClick->Period());
  Slider9->setValue(k.TimerMultiClick->Period());

  if (k.settings.StatusItemOA) CheckBox12->setChecked(true);
  TabPanel1->setValue(
      std::clamp(PreferencesKey::of(k).TabSelezionato(), 0, TabPanel1->count() - 1));
  (k.settings.FunzioneCloseButton == CloseBoxAction::Hide ? RadioButton2 : RadioButton7)
      ->setChecked(true);
  CheckBox14->setChecked(k.settings.TastoZoomEnabled);

  QRadioButton* const sizes[] = {RadioButton3, RadioButton4, RadioButton5, RadioButton6};
  if (k.settings.Finestra2size >= 3 && k.settings.Finestra2size <= 6)
    sizes[k.settings.Finestra2size - 3]->setChecked(true);

  if (k.settings.TastieraDentroSchermo) CheckBox15->setChecked(true);
  if (k.settings.MostraInTuttiSpaces) CheckBox17->setChecked(true);

  const struct {
    KeyGap gap;
    QRadioButton* button;
  } spacings[] = {{KeyGap::None, RadioButton1},
                  {KeyGap::Small, RadioButton8},
                  {KeyGap::Medium, RadioButton9},
                  {KeyGap::Large, RadioButton10}};
  for (const auto& spacing : spacings)
    if (k.settings.TipoSpazioTasti == spacing.gap) spacing.button->setChecked(true);

  if (k.settings.TastiTreD) CheckBox18->setChecked(true);
  if (k.settings.MostraMaximize) CheckBox19->setChecked(true);
  CheckBox22->setChecked(k.settings.MostraInFullScreenMode);
  if (k.settings.FinestraCollassabile) CheckBox23->setChecked(true);

  PopupMenuSuono1->setCurrentIndex(soundRow(k.settings.SuonoONOFF));
  PopupMenuSuono2->setCurrentIndex(soundRow(k.settings.SuonoCOPYPASTE));
  PopupMenuSuono3->setCurrentIndex(soundRow(k.settings.SuonoPREFZOOM));

  CheckBox20->setChecked(k.settings.KioskMode);
  (k.settings.UsaSimboli ? RadioButton13 : RadioButton12)->setChecked(true);

  AlignGroups();
  // The height of the tab in front, also when it is the first (no change event then).
  TabPanel1_Change();
}

void Preferenze::AlignGroups() {
  const struct {
    QCheckBox* box;
    std::vector<QWidget*> dependents;
  } groups[] = {
      {CheckBox4, {Slider2, StaticText2, Slider3, StaticText7, CheckBox13}},
      {CheckBox9, {Slider6, StaticText27}},
      {CheckBox11, {Slider8, StaticText33, Slider9, StaticText34}},
      {CheckBox6, {Slider4, StaticText13, CheckBox5}},
      {CheckBox5, {Slider10, Slider11, StaticText60, StaticText46}},
      {CheckBox10, {Slider7, StaticText30}},
      {CheckBox7, {Slider5, StaticText63}},
      {CheckBox21, {Slider12, StaticText64}},
      {CheckBox1, {Slider1, StaticText1}},
  };
  for (const auto& group : groups)
    for (QWidget* dependent : group.dependents) dependent->setEnabled(group.box->isChecked());
}
