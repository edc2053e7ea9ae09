// Loading the settings into a newly built Preferences window: the bound controls as
// their design rows bind them (Bindings.h), in loading order, then what is more than a
// copy. Setting a control's value runs its handler, which enables the controls that
// depend on it and applies the live previews.

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <vector>

#include "framework/Timer.h"
#include "keyboard/behaviour/Fading.h"
#include "keyboard/window/Finestra1.h"
#include "preferences/Bindings.h"
#include "preferences/Openers.h"
#include "preferences/Preferenze.h"
#include "preferences/TabPanel.h"

void Preferenze::Event_Open() {
  Finestra1& k = tastiera();
  prefsbinding::loadAll(*this, k);

  // What loading does beyond the rows' copies.
  // A stored volume of 0 is taken for one never chosen: the clicks get 50 at once and the
  // slider keeps its design value, so that ticking the click sound and OK is heard.
  if (k.settings.volumeclick != 0)
    Slider1->setValue(k.settings.volumeclick);
  else
    k.settings.volumeclick = 50;
  Separator7_Open();
  // The keyboard shows the level it is previewed at.
  if (CheckBox6->isChecked()) k.fade().setNTrasparenza(Slider4->value());
  // Cancel's own hover click waits as long as the keys' one.
  if (CheckBox9->isChecked()) TimerAutoClickCancel->setPeriod(Slider6->value());
  LivelloTraIniziale = k.settings.LivelloTrasparenza;
  loaded_ = prefsbinding::loadedNumbers(k);
  TabPanel1->setValue(
      std::clamp(PreferencesKey::of(k).TabSelezionato(), 0, TabPanel1->count() - 1));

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
