// Entering and leaving kiosk mode, and the keyboard window's side of the kiosk password
// file.

#include <QMessageBox>

#include "app/App.h"
#include "framework/Controls.h"
#include "framework/Geometry.h"
#include "framework/Menu.h"
#include "framework/Modal.h"
#include "framework/Placement.h"
#include "framework/SingleInstance.h"
#include "framework/TitleStrip.h"
#include "framework/WindowKit.h"
#include "keyboard/behaviour/CloseAndQuit.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "kiosk/Kiosk.h"
#include "kiosk/PasswordStore.h"
#include "menus/KeyboardMenu.h"
#include "menus/MenuItems.h"

namespace {

constexpr char kNoPassword[] =
    "Kiosk Mode was not started: a kiosk password must be set first. Choose \"Enable Kiosk "
    "Mode\" from the \"Kiosk Mode\" menu to set one.";

bool ticked(MenuItem* item) { return item && item->Checked(); }

bool on(const QString& value) {
  return value.compare(QLatin1String("acceso"), Qt::CaseInsensitive) == 0;
}

// F1 to F15 (elements 69 to 75 and 77 to 84 of the key array) and Esc.
void setFunctionKeys(Finestra1& k, bool enabled) {
  for (int i = 69; i <= 84; ++i) {
    if (i == 76) continue;  // a keypad key
    if (bottone* key = k.Tasto(i)) key->setEnabled(enabled);
  }
  if (k.TastoEsc) k.TastoEsc->setEnabled(enabled);
}

void setModifierKeys(Finestra1& k, bool enabled) {
  for (BevelButton* key :
       {k.TastoContr1, k.TastoContr2, k.TastoOpt1, k.TastoOpt2, k.TastoCom1, k.TastoCom2})
    if (key) key->setEnabled(enabled);
}

void enable(QWidget* control, bool enabled) {
  if (control) control->setEnabled(enabled);
}

// Closes the notes area the way kiosk mode does: the height it had is remembered.
void closeNotes(Finestra1& k) {
  if (MenuItem* notes = AppuntiAttiva()) notes->setChecked(false);
  k.AltezzaFinAppunti = k.Height();
  k.keyLayout().CancAppunti();
  k.setHeight(toPixels(k.keyLayout().Ltasto() * 6 + 16));
  if (k.FrecciaAppunti) k.FrecciaAppunti->setValue(false);
}

void setCloseBox(Finestra1& k, bool on) {
  if (TitleStrip* strip = k.titleStrip()) strip->setHasCloseBox(on);
}

}  // namespace

void Finestra1::AttivaKioskMode() {
  // A lock that no password opens would leave the user stuck: without a usable kiosk
  // password nothing is locked, and the user is told why.
  if (App().PasswordSafeMode.isEmpty()) {
    if (KioskSenzaPassword) {
      KioskSenzaPassword(this, QString::fromLatin1(kNoPassword));
    } else {
      auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Orvanta"),
                                  QString::fromLatin1(kNoPassword), QMessageBox::Ok);
      box->setAttribute(Qt::WA_DeleteOnClose);
      keepPlaced(*box);
      box->show();
    }
    return;
  }

  const bool disableMove = ticked(SafeModeLockKeyboard());
  const bool fKeys = ticked(SafeModeDisableFkey());
  const bool modifiers = ticked(SafeModeDisableModifierkeys());
  if (disableMove) {
    if (fKeys) setFunctionKeys(*this, false);
    if (modifiers) setModifierKeys(*this, false);
    ToolbarAttiva = QStringLiteral("spento");
    keyLayout().CancToolBar();
    if (FrecciaAppunti && FrecciaAppunti->Value()) closeNotes(*this);
    if (FrecciaAppunti) FrecciaAppunti->setVisible(false);
    keyLayout().RidimensionaTastiera();
    setHasTitleStrip(false);
  } else {
    if (ticked(SafeModeDisableMinimize())) enable(TastoMINI, false);
    if (ticked(SafeModeDisablePref())) enable(TastoPREF, false);
    if (ticked(SafeModeDisableLabel())) enable(TastoLabel, false);
    if (ticked(SafeModeDisableNotes())) {
      closeNotes(*this);
      enable(FrecciaAppunti, false);
    }
    if (ticked(SafeModeDisableToolbar())) {
      windowkit::setHasToolbarButton(*this, false);
      if (ToolbarAttiva == QLatin1String("acceso")) {
        ToolbarAttiva = QStringLiteral("spento");
        keyLayout().CancToolBar();
        keyLayout().RidimensionaTastiera();
      }
    }
    if (fKeys) setFunctionKeys(*this, false);
    if (modifiers) setModifierKeys(*this, false);
  }

  if (kiosk::qualcheOpzione()) {
    PosizioneKiosk = QPoint(Left(), Top());
    if (MenuItem* item = SafeModeEnable()) item->setText(QStringLiteral("Disable Kiosk Mode"));
    setCloseBox(*this, false);
    setResizable(false);
    windowkit::setHasCollapseBox(*this, false);
    windowkit::setHasFullZoomButton(*this, false);
  }

  windowkit::setHideOnFullScreen(*this, false);
  windowkit::setFullScreenAuxiliary(*this, true);
  Finestra2& mini = SingleInstance<Finestra2>::get();
  windowkit::setHideOnFullScreen(mini, false);
  windowkit::setFullScreenAuxiliary(mini, true);
  mini.Hide();
  Show();
}

void Finestra1::DisattivaKioskMode() {
  setResizable(true);
  if (!hasTitleStrip()) {
    // A new strip: it gets the buttons and the connections the keyboard's strip has.
    setHasTitleStrip(true);
    if (TitleStrip* strip = titleStrip()) {
      strip->setHasMenuButton(true);
      strip->setResizable(true);
      connectMenuButton(*strip, *this);
    }
    quitFlow().CollegaBoxChiusura();
    windowkit::setHasCollapseBox(*this, windowkit::hasCollapseBox(*this));
    windowkit::setHasFullZoomButton(*this, windowkit::hasFullZoomButton(*this));
  }
  windowkit::setHasToolbarButton(*this, true);
  setCloseBox(*this, true);
  if (on(MostraMaximize)) windowkit::setHasFullZoomButton(*this, true);
  if (on(MostraCollapsebox)) windowkit::setHasCollapseBox(*this, true);

  enable(TastoMINI, true);
  enable(TastoPREF, true);
  enable(TastoLabel, true);
  if (FrecciaAppunti) {
    FrecciaAppunti->setVisible(true);
    FrecciaAppunti->setEnabled(true);
  }
  AltezzaFinAppunti = 0;
  for (int i = 69; i <= 84; ++i) {
    if (i == 76) continue;
    if (bottone* key = Tasto(i)) key->setEnabled(true);
  }
  setModifierKeys(*this, true);
  enable(TastoEsc, true);

  if (App().MenuTastiera) App().MenuTastiera->setEnabled(true);
  if (MostraInFullScreenMode.compare(QLatin1String("spento"), Qt::CaseInsensitive) == 0) {
    windowkit::setHideOnFullScreen(*this, true);
    windowkit::setFullScreenAuxiliary(*this, false);
    Finestra2& mini = SingleInstance<Finestra2>::get();
    windowkit::setHideOnFullScreen(mini, true);
    windowkit::setFullScreenAuxiliary(mini, false);
  }
  keyLayout().RidimensionaTastiera();
  if (MenuItem* item = SafeModeEnable()) item->setText(QStringLiteral("Enable Kiosk Mode"));
}

void Finestra1::ApriPasswordKioskMode() {
  // A file that holds no usable stored form counts as no password at all.
  if (const std::optional<QString> stored = kiosk::leggiPasswordFile(kiosk::passwordFilePath()))
    App().PasswordSafeMode = *stored;
}

bool Finestra1::RegistraPasswordKioskMode() {
  return kiosk::scriviPasswordFile(kiosk::passwordFilePath(), App().PasswordSafeMode);
}

QString Finestra1::ImprontaPasswordKioskMode(const QString& password) const {
  return kiosk::improntaPassword(password);
}

bool Finestra1::VerificaPasswordKioskMode(const QString& password) {
  const QString stored = App().PasswordSafeMode;
  if (!kiosk::verificaPassword(stored, password)) return false;
  if (!kiosk::formaImpronta(stored)) {
    // A password kept in clear by an older version: from now on only its hash is kept.
    const QString hashed = kiosk::improntaPassword(password);
    if (!hashed.isEmpty()) {
      App().PasswordSafeMode = hashed;
      if (!RegistraPasswordKioskMode()) qWarning("The kiosk password file could not be rewritten.");
    }
  }
  return true;
}
