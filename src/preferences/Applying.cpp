// OK: every control goes into its setting, each setting is carried out at once (timers,
// window flags, key captions and bevels, the mini window's size, the status-bar item),
// the window closes and the keyboard comes back. Everything is applied on every OK,
// changed or not. No file is written here.

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>

#include "dialogs/AvvisoZoom.h"
#include "framework/Modal.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "framework/WindowKit.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/behaviour/Fading.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "kiosk/Kiosk.h"
#include "kiosk/KioskMode.h"
#include "platform/Platform.h"
#include "preferences/Openers.h"
#include "preferences/Preferenze.h"
#include "preferences/PrefsSupport.h"
#include "preferences/TabPanel.h"

void Preferenze::PushButton1_Action() {
  if (closing_) return;
  closing_ = true;
  Finestra1& k = tastiera();
  Finestra2& mini = SingleInstance<Finestra2>::get();

  PreferencesKey::of(k).setTabSelezionato(TabPanel1->Value());
  k.settings.SuonoTasto = CheckBox1->isChecked();
  k.settings.volumeclick = Slider1->value();
  k.settings.Parla = CheckBox3->isChecked();
  k.input().PrepareFeedback();

  if (CheckBox4->isChecked()) {
    k.TimerMenu1->setMode(2);
    k.settings.MenuContestualiAttivi = true;
    k.settings.MenuContestualiSoloFinder = CheckBox13->isChecked();
  } else {
    k.TimerMenu1->setMode(0);
    k.TimerMenu2->setMode(0);
    k.settings.MenuContestualiAttivi = false;
  }
  k.settings.TempoMenuContestuali = Slider2->value();
  k.settings.TolleranzaMenu = Slider3->value();
  k.settings.EvidenziaTasto = CheckBox2->isChecked();
  k.settings.TrasparenzaAttiva = CheckBox6->isChecked();
  k.settings.TrasparenzaFinRidotte = CheckBox10->isChecked();
  k.settings.TrasparenzaGraduale = CheckBox5->isChecked();
  k.fade().setNTrasparenza(Slider4->value());

  if (CheckBox7->isChecked()) {
    k.settings.EffettoScomparsa = true;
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
  } else {
    k.settings.EffettoScomparsa = false;
  }
  if (CheckBox21->isChecked()) {
    k.settings.EffettoComparsa = true;
    k.TimerAperturaKeyboard->setEnabled(true);
    k.TimerAperturaKeyboard->setPeriod(Slider12->value());
  } else {
    k.settings.EffettoComparsa = false;
  }
  k.settings.Fin2Libera = CheckBox8->isChecked();

  if (CheckBox9->isChecked()) {
    k.settings.AutoClick = true;
    for (Timer* timer :
         {k.TimerAutoClick, k.TimerAutoClickTastiSpeciali, k.TimerAutoClickTastiModificatori,
          k.TimerAutoClickPreferenze, k.TimerAutoClickCopyPaste})
      timer->setPeriod(Slider6->value());
  } else {
    k.settings.AutoClick = false;
  }
  if (CheckBox11->isChecked()) {
    k.settings.MultiClick = true;
    k.TimerRitardoInizioMultiClick->setPeriod(Slider8->value());
    k.TimerMultiClick->setPeriod(Slider9->value());
  } else {
    k.settings.MultiClick = false;
  }

  if (CheckBox12->isChecked()) {
    k.settings.StatusItemOA = true;
    k.host().createTrayItem();
  } else {
    k.settings.StatusItemOA = false;
    // A shown item goes also when the setting was already off (kiosk mode can build one).
    k.host().removeTrayItem();
  }

  k.settings.FunzioneCloseButton =
      RadioButton2->isChecked() ? CloseBoxAction::Hide : CloseBoxAction::Close;
  k.settings.TastoZoomEnabled = CheckBox14->isChecked();
  k.TastoZoom->setEnabled(CheckBox14->isChecked());

  const QRadioButton* const sizes[] = {RadioButton3, RadioButton4, RadioButton5, RadioButton6};
  for (int i = 0; i < 4; ++i) {
    if (!sizes[i]->isChecked()) continue;
    k.settings.Finestra2size = behaviour::applyMiniSize(mini, 3 + i);
    break;
  }

  k.settings.TastieraDentroSchermo = CheckBox15->isChecked();
  k.settings.MostraInTuttiSpaces = CheckBox17->isChecked();
  windowkit::setVisibleInAllSpaces(k, CheckBox17->isChecked());
  windowkit::setVisibleInAllSpaces(mini, CheckBox17->isChecked());
  k.settings.TastiTreD = CheckBox18->isChecked();
  k.keyLayout().CambiaTipoBevel();
  k.settings.MostraMaximize = CheckBox19->isChecked();
  windowkit::setHasFullZoomButton(k, CheckBox19->isChecked());

  const struct {
    const QRadioButton* button;
    KeyGap gap;
  } spacings[] = {{RadioButton1, KeyGap::None},
                  {RadioButton8, KeyGap::Small},
                  {RadioButton9, KeyGap::Medium},
                  {RadioButton10, KeyGap::Large}};
  for (const auto& spacing : spacings) {
    if (!spacing.button->isChecked()) continue;
    k.settings.TipoSpazioTasti = spacing.gap;
    break;
  }

  k.settings.KioskMode = CheckBox20->isChecked();
  if (RadioButton13->isChecked()) {
    k.settings.UsaSimboli = true;
    k.keyLayout().CambiaModificatoriSimboli();
  } else {
    k.settings.UsaSimboli = false;
    k.keyLayout().CambiaModificatoriTesto();
  }

  const bool fullScreen = CheckBox22->isChecked();
  k.settings.MostraInFullScreenMode = fullScreen;
  for (QWidget* window : {static_cast<QWidget*>(&k), static_cast<QWidget*>(&mini)}) {
    windowkit::setHideOnFullScreen(*window, !fullScreen);
    windowkit::setFullScreenAuxiliary(*window, fullScreen);
  }
  k.settings.FinestraCollassabile = CheckBox23->isChecked();
  k.settings.LivelloTrasparenza = Slider4->value();
  k.settings.LivelloTrasparenzaFinRidotte = Slider7->value();
  k.settings.SuonoONOFF = PopupMenuSuono1->currentText();
  k.settings.SuonoCOPYPASTE = PopupMenuSuono2->currentText();
  k.settings.SuonoPREFZOOM = PopupMenuSuono3->currentText();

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
