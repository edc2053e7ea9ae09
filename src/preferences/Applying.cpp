// OK: every bound control goes into its setting (as its design row binds it, Bindings.h),
// each setting is carried out at once (timers, window flags, key captions and bevels, the
// mini window's size, the status-bar item), the window closes and the keyboard comes back.
// Everything is applied on every OK, changed or not. No file is written here.

#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>

#include "dialogs/AvvisoZoom.h"
#include "framework/Modal.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "framework/WindowKit.h"
#include "keyboard/behaviour/Fading.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "kiosk/Kiosk.h"
#include "kiosk/KioskMode.h"
#include "platform/Platform.h"
#include "preferences/Bindings.h"
#include "preferences/Openers.h"
#include "preferences/Preferenze.h"
#include "preferences/TabPanel.h"

void Preferenze::PushButton1_Action() {
  if (closing_) return;
  closing_ = true;
  Finestra1& k = tastiera();
  Finestra2& mini = SingleInstance<Finestra2>::get();

  PreferencesKey::of(k).setTabSelezionato(TabPanel1->Value());
  prefsbinding::storeAll(*this, k);

  // What OK does beyond the rows' copies, carrying the stored settings out.
  k.input().PrepareFeedback();
  if (CheckBox4->isChecked()) {
    k.TimerMenu1->setMode(2);
  } else {
    k.TimerMenu1->setMode(0);
    k.TimerMenu2->setMode(0);
  }
  k.fade().setNTrasparenza(Slider4->value());

  if (CheckBox7->isChecked()) {
    // The keyboard must not hide before it has turned transparent again.
    int delay = Slider5->value();
    if (delay < Slider11->value()) {
      beep();
      delay = Slider11->value() + 300;
      Slider5->setValue(delay);
    }
    k.TimerChiusuraKeyboard->setEnabled(true);
    k.TimerChiusuraKeyboard->setPeriod(delay);
    k.TimerChiusuraKeyboard->setMode(1);
  }
  if (CheckBox21->isChecked()) {
    k.TimerAperturaKeyboard->setEnabled(true);
    k.TimerAperturaKeyboard->setPeriod(Slider12->value());
  }

  if (CheckBox12->isChecked()) {
    k.host().createTrayItem();
  } else {
    // A shown item goes also when the setting was already off (kiosk mode can build one).
    k.host().removeTrayItem();
  }

  k.TastoZoom->setEnabled(CheckBox14->isChecked());
  windowkit::setVisibleInAllSpaces(k, CheckBox17->isChecked());
  windowkit::setVisibleInAllSpaces(mini, CheckBox17->isChecked());
  k.keyLayout().CambiaTipoBevel();
  windowkit::setHasFullZoomButton(k, CheckBox19->isChecked());
  if (RadioButton13->isChecked())
    k.keyLayout().CambiaModificatoriSimboli();
  else
    k.keyLayout().CambiaModificatoriTesto();
  const bool fullScreen = CheckBox22->isChecked();
  for (QWidget* window : {static_cast<QWidget*>(&k), static_cast<QWidget*>(&mini)}) {
    windowkit::setHideOnFullScreen(*window, !fullScreen);
    windowkit::setFullScreenAuxiliary(*window, fullScreen);
  }

  const bool zoomKey = CheckBox14->isChecked();
  const QPointer<Preferenze> self(this);
  Hide();
  if (ShouldShowZoomWarning(k, zoomKey)) ShowZoomWarning();
  // From here on no control of the window is read: it may be gone after the warning.
  if (self) Chiudi();

  PreferencesKey::of(k).setPreferenzeVisibile(false);
  k.Show();
  k.keyLayout().RidimensionaTastiera();

  if (kiosk::anyOption(k.host().menuBar())) {
    if (k.settings.KioskMode && kiosk::PasswordSafeMode().isEmpty()) {
      kiosk::PassPref() = true;
      ShowPasswordWindow();
    }
  } else if (k.settings.KioskMode) {
    k.settings.KioskMode = false;
    ShowSafeModeWarning();  // and beeps
  }
}
