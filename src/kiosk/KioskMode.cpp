/*
 * Locks and unlocks the keyboard window for kiosk mode, and keeps the kiosk password in step with
 * its file. AttivaKioskMode() refuses to start while PasswordSafeMode is empty, so
 * ApriPasswordKioskMode() or a newly set password has to fill it first. It then reads the ticked
 * menu options and applies the matching locks, whereas DisattivaKioskMode() undoes them without
 * looking at the options. The free functions in the kiosk namespace work on the lock of the single
 * Finestra1 instance, so the password they read and write is the one AttivaKioskMode() tests.
 */
#include "kiosk/KioskMode.h"

#include <QMessageBox>

#include <utility>

#include "framework/ChildPart.h"
#include "framework/Controls.h"
#include "framework/Geometry.h"
#include "framework/Menu.h"
#include "framework/Modal.h"
#include "framework/Placement.h"
#include "framework/SingleInstance.h"
#include "framework/TitleStrip.h"
#include "framework/WindowKit.h"
#include "keyboard/base/MenuItems.h"
#include "keyboard/behaviour/CloseAndQuit.h"
#include "keyboard/behaviour/KioskState.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "kiosk/PasswordStore.h"
#include "platform/Platform.h"

namespace {

constexpr char kNoPassword[] =
    "Kiosk Mode was not started: a kiosk password must be set first. Choose \"Enable Kiosk "
    "Mode\" from the \"Kiosk Mode\" menu to set one.";

// A menu item that cannot be found counts as unticked, so its lock is simply not applied.
bool ticked(MenuItem* item) { return item && item->Checked(); }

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
  if (MenuItem* notes = AppuntiAttiva(k.host().menuBar())) notes->setChecked(false);
  // The height has to be read before setHeight() below shrinks the window, or the reduced height
  // would be remembered. With Ltasto() at 40, the new height is toPixels(256).
  k.settings.AltezzaFinAppunti = k.Height();
  k.keyLayout().CancAppunti();
  k.setHeight(toPixels(k.keyLayout().Ltasto() * 6 + 16));
  if (k.FrecciaAppunti) k.FrecciaAppunti->setValue(false);
}

void setCloseBox(Finestra1& k, bool on) {
  if (TitleStrip* strip = k.titleStrip()) strip->setHasCloseBox(on);
}

}  // namespace

KioskLock::KioskLock(Finestra1& keyboard, MenuButtonConnector connectMenuButton)
    : QObject(&keyboard), k_(keyboard), connectMenuButton_(std::move(connectMenuButton)) {}

KioskLock& KioskLock::of(Finestra1& keyboard) { return childPart<KioskLock>(keyboard); }

void KioskLock::AttivaKioskMode() {
  Finestra1& k = k_;
  // A lock that no password opens would leave the user stuck: without a usable kiosk
  // password nothing is locked, and the user is told why.
  if (PasswordSafeMode.isEmpty()) {
    if (KioskWithoutPassword) {
      KioskWithoutPassword(&k, QString::fromLatin1(kNoPassword));
    } else {
      auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Orvanta"),
                                  QString::fromLatin1(kNoPassword), QMessageBox::Ok);
      // show() returns at once, so the box has to outlive this call; it frees itself when the user
      // closes it.
      box->setAttribute(Qt::WA_DeleteOnClose);
      keepPlaced(*box);
      box->show();
    }
    return;
  }

  const bool disableMove = ticked(SafeModeLockKeyboard(k.host().menuBar()));
  const bool fKeys = ticked(SafeModeDisableFkey(k.host().menuBar()));
  const bool modifiers = ticked(SafeModeDisableModifierkeys(k.host().menuBar()));
  // With the keyboard locked in place, only the function key and modifier options are still
  // consulted. Toolbar, notes and title strip go whatever the other options say, so those are read
  // in the other branch alone.
  if (disableMove) {
    if (fKeys) setFunctionKeys(k, false);
    if (modifiers) setModifierKeys(k, false);
    k.settings.ToolbarAttiva = false;
    k.keyLayout().CancToolBar();
    // Notes that are already closed are skipped here, which keeps closeNotes() from overwriting
    // the remembered height with that of a window without notes.
    if (k.FrecciaAppunti && k.FrecciaAppunti->Value()) closeNotes(k);
    if (k.FrecciaAppunti) k.FrecciaAppunti->setVisible(false);
    k.keyLayout().RidimensionaTastiera();
    k.setHasTitleStrip(false);
  } else {
    if (ticked(SafeModeDisableMinimize(k.host().menuBar()))) enable(k.TastoMINI, false);
    if (ticked(SafeModeDisablePref(k.host().menuBar()))) enable(k.TastoPREF, false);
    if (ticked(SafeModeDisableLabel(k.host().menuBar()))) enable(k.TastoLabel, false);
    if (ticked(SafeModeDisableNotes(k.host().menuBar()))) {
      closeNotes(k);
      enable(k.FrecciaAppunti, false);
    }
    if (ticked(SafeModeDisableToolbar(k.host().menuBar()))) {
      // The button goes even when the toolbar is hidden, since it could bring the toolbar back;
      // the layout is only redone if the toolbar was showing.
      windowkit::setHasToolbarButton(k, false);
      if (k.settings.ToolbarAttiva) {
        k.settings.ToolbarAttiva = false;
        k.keyLayout().CancToolBar();
        k.keyLayout().RidimensionaTastiera();
      }
    }
    if (fKeys) setFunctionKeys(k, false);
    if (modifiers) setModifierKeys(k, false);
  }

  // With no option ticked, the menu text, close box, resizing and movability stay as they are, but
  // the full-screen settings further down still apply.
  if (kiosk::anyOption(k.host().menuBar())) {
    k.setKioskPosition(QPoint(k.Left(), k.Top()));
    if (MenuItem* item = SafeModeEnable(k.host().menuBar()))
      item->setText(QStringLiteral("Disable Kiosk Mode"));
    // Does nothing when the window has no title strip, as after the keyboard lock above.
    setCloseBox(k, false);
    k.setResizable(false);
    windowkit::setHasCollapseBox(k, false);
    windowkit::setHasFullZoomButton(k, false);
    // What the user may not do, the window manager does not do for the user either.
    platform::Platform::instance().effects().setMovable(&k, !disableMove);
  }

  windowkit::setHideOnFullScreen(k, false);
  windowkit::setFullScreenAuxiliary(k, true);
  Finestra2& mini = SingleInstance<Finestra2>::get();
  windowkit::setHideOnFullScreen(mini, false);
  windowkit::setFullScreenAuxiliary(mini, true);
  mini.Hide();
  k.Show();
}

// Lifts the locks without asking which options are ticked, so a tick changed since entering cannot
// leave a control disabled. Controls that were never locked are just enabled again.
void KioskLock::DisattivaKioskMode() {
  Finestra1& k = k_;
  k.setResizable(true);
  platform::Platform::instance().effects().setMovable(&k, true);
  if (!k.hasTitleStrip()) {
    // A new strip: it gets the buttons and the connections the keyboard's strip has.
    k.setHasTitleStrip(true);
    if (TitleStrip* strip = k.titleStrip()) {
      strip->setHasMenuButton(true);
      strip->setResizable(true);
      if (connectMenuButton_) connectMenuButton_(*strip, k);
    }
    k.quitFlow().ConnectCloseBox();
    // Passing each box its own current value applies that state to the strip just created.
    windowkit::setHasCollapseBox(k, windowkit::hasCollapseBox(k));
    windowkit::setHasFullZoomButton(k, windowkit::hasFullZoomButton(k));
  }
  windowkit::setHasToolbarButton(k, true);
  setCloseBox(k, true);
  // These two boxes come back only if the user's settings show them; otherwise they are left
  // alone.
  if (k.settings.MostraMaximize) windowkit::setHasFullZoomButton(k, true);
  if (k.settings.MostraCollapsebox) windowkit::setHasCollapseBox(k, true);

  enable(k.TastoMINI, true);
  enable(k.TastoPREF, true);
  enable(k.TastoLabel, true);
  if (k.FrecciaAppunti) {
    k.FrecciaAppunti->setVisible(true);
    k.FrecciaAppunti->setEnabled(true);
  }
  // Drops the height that closeNotes() remembered on entering.
  k.settings.AltezzaFinAppunti = 0;
  for (int i = 69; i <= 84; ++i) {
    if (i == 76) continue;
    if (bottone* key = k.Tasto(i)) key->setEnabled(true);
  }
  setModifierKeys(k, true);
  enable(k.TastoEsc, true);

  k.host().setTrayMenuEnabled(true);
  // Reverses the full-screen settings made on entering, for both windows, unless the user wants
  // the keyboard over full-screen programs anyway.
  if (!k.settings.MostraInFullScreenMode) {
    windowkit::setHideOnFullScreen(k, true);
    windowkit::setFullScreenAuxiliary(k, false);
    Finestra2& mini = SingleInstance<Finestra2>::get();
    windowkit::setHideOnFullScreen(mini, true);
    windowkit::setFullScreenAuxiliary(mini, false);
  }
  k.keyLayout().RidimensionaTastiera();
  if (MenuItem* item = SafeModeEnable(k.host().menuBar()))
    item->setText(QStringLiteral("Enable Kiosk Mode"));
}

namespace kiosk {

// Returns a reference into the lock itself, so assigning to the result changes the password that
// AttivaKioskMode() tests.
QString& PasswordSafeMode() {
  return KioskLock::of(SingleInstance<Finestra1>::get()).PasswordSafeMode;
}

bool& PassPref() { return KioskLock::of(SingleInstance<Finestra1>::get()).PassPref; }

void ApriPasswordKioskMode() {
  // A file that holds no usable stored form counts as no password at all.
  if (const std::optional<QString> stored = readPasswordFile(passwordFilePath()))
    PasswordSafeMode() = *stored;
}

// False means nothing was stored; an empty password is among the values writePasswordFile()
// refuses.
bool RegistraPasswordKioskMode() {
  return writePasswordFile(passwordFilePath(), PasswordSafeMode());
}

QString ImprontaPasswordKioskMode(const QString& password) { return passwordHash(password); }

bool VerificaPasswordKioskMode(const QString& password) {
  // A copy, because PasswordSafeMode() may be replaced below while the old form is still being
  // examined.
  const QString stored = PasswordSafeMode();
  // Both sides are folded to lower case: a clear "Abc" matches a typed "aBC", and the hash made
  // below covers "abc". An empty stored or typed password fails here.
  if (!checkPassword(stored, password)) return false;
  if (!isHashForm(stored)) {
    // A password kept in clear by an older version: from now on only its hash is kept.
    const QString hashed = passwordHash(password);
    // If hashing fails, the clear form stays in use and the next successful check tries again.
    if (!hashed.isEmpty()) {
      PasswordSafeMode() = hashed;
      // A failed write does not reject the password, which did match; the hash still serves for
      // the rest of this run.
      if (!RegistraPasswordKioskMode()) qWarning("The kiosk password file could not be rewritten.");
    }
  }
  return true;
}

}  // namespace kiosk
