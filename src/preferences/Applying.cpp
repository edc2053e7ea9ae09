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
#include "keyboard/window/Program.h"
#include "kiosk/Kiosk.h"
#include "platform/Platform.h"
#include "preferences/Openers.h"
#include "preferences/Preferenze.h"
#include "preferences/PrefsSupport.h"
#include "preferences/TabPanel.h"

using prefs::isOn;
using prefs::onOff;

void Preferenze::PushButton1_Action() {
  if (closing_) return;
  closing_ = true;
  Finestra1& k = tastiera();
  Finestra2& mini = SingleInstance<Finestra2>::get();
  Program& application = App();

  PreferencesKey::of(k).setTabSelezionato(TabPanel1->Value());
  k.SuonoTasto = onOff(CheckBox1->isChecked());
  k.volumeclick = Slider1->value();
  k.Parla = onOff(CheckBox3->isChecked());

  if (CheckBox4->isChecked()) {
    k.TimerMenu1->setMode(2);
    k.MenuContestualiAttivi = onOff(true);
    k.MenuContestualiSoloFinder = onOff(CheckBox13->isChecked());
  } else {
    k.TimerMenu1->setMode(0);
    k.TimerMenu2->setMode(0);
    k.MenuContestualiAttivi = onOff(false);
  }
  k.TempoMenuContestuali = Slider2->value();
  k.TolleranzaMenu = Slider3->value();
  k.EvidenziaTasto = onOff(CheckBox2->isChecked());
  k.TrasparenzaAttiva = onOff(CheckBox6->isChecked());
  k.TrasparenzaFinRidotte = onOff(CheckBox10->isChecked());
  k.TrasparenzaGraduale = onOff(CheckBox5->isChecked());
  k.fade().setNTrasparenza(Slider4->value());

  if (CheckBox7->isChecked()) {
    k.EffettoScomparsa = onOff(true);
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
    k.EffettoScomparsa = onOff(false);
  }
  if (CheckBox21->isChecked()) {
    k.EffettoComparsa = onOff(true);
    k.TimerAperturaKeyboard->setEnabled(true);
    k.TimerAperturaKeyboard->setPeriod(Slider12->value());
  } else {
    k.EffettoComparsa = onOff(false);
  }
  k.Fin2Libera = onOff(CheckBox8->isChecked());

  if (CheckBox9->isChecked()) {
    k.AutoClick = onOff(true);
    for (Timer* timer :
         {k.TimerAutoClick, k.TimerAutoClickTastiSpeciali, k.TimerAutoClickTastiModificatori,
          k.TimerAutoClickPreferenze, k.TimerAutoClickCopyPaste})
      timer->setPeriod(Slider6->value());
  } else {
    k.AutoClick = onOff(false);
  }
  if (CheckBox11->isChecked()) {
    k.MultiClick = onOff(true);
    k.TimerRitardoInizioMultiClick->setPeriod(Slider8->value());
    k.TimerMultiClick->setPeriod(Slider9->value());
  } else {
    k.MultiClick = onOff(false);
  }

  if (CheckBox12->isChecked()) {
    application.StatusItemOA = onOff(true);
    application.CreaStatusitemOA();
  } else {
    if (isOn(application.StatusItemOA)) application.StatusItemOA = onOff(false);
    // A shown item goes also when the setting was already off (kiosk mode can build one).
    if (application.MenuTastiera && !application.MenuTastiera->isClosed())
      application.MenuTastiera->close();
  }

  k.FunzioneCloseButton =
      RadioButton2->isChecked() ? QStringLiteral("Hide") : QStringLiteral("Close");
  k.TastoZoomEnabled = onOff(CheckBox14->isChecked());
  k.TastoZoom->setEnabled(CheckBox14->isChecked());

  const QRadioButton* const sizes[] = {RadioButton3, RadioButton4, RadioButton5, RadioButton6};
  for (int i = 0; i < 4; ++i) {
    if (!sizes[i]->isChecked()) continue;
    k.Finestra2size = behaviour::applyMiniSize(mini, 3 + i);
    break;
  }

  k.TastieraDentroSchermo = onOff(CheckBox15->isChecked());
  k.MostraInTuttiSpaces = onOff(CheckBox17->isChecked());
  windowkit::setVisibleInAllSpaces(k, CheckBox17->isChecked());
  windowkit::setVisibleInAllSpaces(mini, CheckBox17->isChecked());
  k.TastiTreD = onOff(CheckBox18->isChecked());
  k.keyLayout().CambiaTipoBevel();
  k.MostraMaximize = onOff(CheckBox19->isChecked());
  windowkit::setHasFullZoomButton(k, CheckBox19->isChecked());

  const struct {
    const QRadioButton* button;
    const char* word;
  } spacings[] = {{RadioButton1, "nessuno"},
                  {RadioButton8, "piccolo"},
                  {RadioButton9, "medio"},
                  {RadioButton10, "grande"}};
  for (const auto& spacing : spacings) {
    if (!spacing.button->isChecked()) continue;
    k.TipoSpazioTasti = QString::fromLatin1(spacing.word);
    break;
  }

  k.KioskMode = onOff(CheckBox20->isChecked());
  if (RadioButton13->isChecked()) {
    k.UsaSimboli = onOff(true);
    k.keyLayout().CambiaModificatoriSimboli();
  } else {
    k.UsaSimboli = onOff(false);
    k.keyLayout().CambiaModificatoriTesto();
  }

  const bool fullScreen = CheckBox22->isChecked();
  k.MostraInFullScreenMode = onOff(fullScreen);
  for (QWidget* window : {static_cast<QWidget*>(&k), static_cast<QWidget*>(&mini)}) {
    windowkit::setHideOnFullScreen(*window, !fullScreen);
    windowkit::setFullScreenAuxiliary(*window, fullScreen);
  }
  k.FinestraCollassabile = onOff(CheckBox23->isChecked());
  k.LivelloTrasparenza = Slider4->value();
  k.LivelloTrasparenzaFinRidotte = Slider7->value();
  k.SuonoONOFF = PopupMenuSuono1->currentText();
  k.SuonoCOPYPASTE = PopupMenuSuono2->currentText();
  k.SuonoPREFZOOM = PopupMenuSuono3->currentText();

  const bool zoomKey = CheckBox14->isChecked();
  const QPointer<Preferenze> self(this);
  Hide();
  if (AvvisoZoomDaMostrare(k, zoomKey)) MostraAvvisoZoom();
  // From here on no control of the window is read: it may be gone after the warning.
  if (self) Chiudi();

  PreferencesKey::of(k).setPreferenzeVisibile(false);
  k.Show();
  k.keyLayout().RidimensionaTastiera();

  if (kiosk::qualcheOpzione()) {
    if (isOn(k.KioskMode) && application.PasswordSafeMode.isEmpty()) {
      application.PassPref = true;
      MostraPassword();
    }
  } else if (isOn(k.KioskMode)) {
    k.KioskMode = onOff(false);
    MostraAvvisoSafeMode();  // and beeps
  }
}
