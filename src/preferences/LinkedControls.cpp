// Linked controls and live previews: each check box enables the controls that belong to
// it; the transparency controls, the two fade delays and switching hover clicking off
// act on the keyboard at once; the tolerance slider shows its value as a bar's width.
// Loading gives the tolerance bar its width once the tolerance slider is loaded.

#include <QCheckBox>
#include <QLabel>
#include <QSlider>

#include "framework/Controls.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/behaviour/FinestraSafeMode2.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "platform/Platform.h"
#include "preferences/Preferenze.h"

namespace {

void setTransparency(QWidget& window, int level) {
  platform::Platform::instance().effects().setTransparency(&window, level);
}

// The mini window and the hidden badge that shares its transparency; `percent` is the
// mini window's slider value.
void setMiniTransparency(int percent) {
  const int level = behaviour::miniTransparency(percent);
  setTransparency(SingleInstance<Finestra2>::get(), level);
  setTransparency(SingleInstance<FinestraSafeMode2>::get(), level);
}

void enable(std::initializer_list<QWidget*> controls, bool on) {
  for (QWidget* control : controls) control->setEnabled(on);
}

}  // namespace

void Preferenze::CheckBox4_Action() {
  enable({Slider2, StaticText2, Slider3, StaticText7, CheckBox13}, CheckBox4->isChecked());
}

void Preferenze::CheckBox9_Action() {
  const bool on = CheckBox9->isChecked();
  enable({Slider6, StaticText27}, on);
  // Off at once, so that OK and Cancel stop clicking themselves under a resting pointer.
  if (!on) tastiera().settings.AutoClick = false;
}

void Preferenze::CheckBox11_Action() {
  enable({Slider8, StaticText33, Slider9, StaticText34}, CheckBox11->isChecked());
}

void Preferenze::CheckBox6_Action() {
  Finestra1& k = tastiera();
  if (CheckBox6->isChecked()) {
    enable({Slider4, StaticText13, CheckBox5}, true);
    setTransparency(k, Slider4->value());
  } else {
    enable({Slider4, StaticText13}, false);
    CheckBox5->setChecked(false);
    CheckBox5->setEnabled(false);
    setTransparency(k, 0);
  }
}

void Preferenze::CheckBox5_Action() {
  enable({Slider10, Slider11, StaticText60, StaticText46}, CheckBox5->isChecked());
}

void Preferenze::CheckBox10_Action() {
  const bool on = CheckBox10->isChecked();
  enable({Slider7, StaticText30}, on);
  setMiniTransparency(on ? Slider7->value() : 0);
}

void Preferenze::CheckBox7_Action() { enable({Slider5, StaticText63}, CheckBox7->isChecked()); }

void Preferenze::CheckBox21_Action() { enable({Slider12, StaticText64}, CheckBox21->isChecked()); }

void Preferenze::Slider4_ValueChanged() {
  Finestra1& k = tastiera();
  k.settings.LivelloTrasparenza = Slider4->value();
  if (CheckBox6->isChecked()) setTransparency(k, Slider4->value());
}

void Preferenze::Slider7_ValueChanged() {
  if (CheckBox10->isChecked()) setMiniTransparency(Slider7->value());
}

void Preferenze::Slider10_ValueChanged() {
  tastiera().TimerRitardoTraspON->setPeriod(Slider10->value());
}

void Preferenze::Slider11_ValueChanged() {
  tastiera().TimerRitardoTraspOFF->setPeriod(Slider11->value());
}

void Preferenze::Slider3_ValueChanged() {
  Separator7->resize(Slider3->value(), Separator7->height());
}

void Preferenze::Separator7_Open() {
  // The stored tolerance as it stands, not bounded to the slider's range.
  Separator7->resize(std::max(tastiera().settings.TolleranzaMenu, 0), Separator7->height());
}
