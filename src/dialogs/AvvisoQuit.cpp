/*
 * Asks for confirmation before quitting and records the answer twice: in the host's quit-confirmed
 * flag and in the dialog's result code. QuitWarning holds the window and both answers, while its
 * two subclasses bind the setting that a confirmed quit writes. Escape and a window close go
 * through reject() into the virtual PushButton2_Action(), so they behave exactly like a click on
 * Cancel.
 */
#include "dialogs/AvvisoQuit.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "dialogs/CautionIcon.h"
#include "framework/Modal.h"
#include "framework/Placement.h"
#include "framework/SingleInstance.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"

namespace {

// Sizes in pixels, not points, because the controls below sit at fixed pixel positions.
QFont systemFont(const QWidget* widget, bool bold) {
  QFont f = widget->font();
  f.setPixelSize(12);
  f.setBold(bold);
  return f;
}

}  // namespace

QuitWarning::QuitWarning(Finestra1& keyboard, bool& setting, const char* name)
    : keyboard_(keyboard), setting_(setting) {
  setObjectName(QLatin1String(name));
  setWindowTitle(QStringLiteral("Warning!"));
  // A floating window with no title-bar buttons, centred on the keyboard's screen.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowStaysOnTopHint);
  // The size must be fixed before the move below, which reads rect(): its centre is (184, 62), so
  // an available area of 1920 x 1080 at the origin, centred on (959, 539), puts the window at
  // (775, 477).
  setFixedSize(369, 125);
  if (const QScreen* screen = keyboardScreen())
    move(screen->availableGeometry().center() - rect().center());
  keepPlaced(*this);

  auto* icon = new CautionIcon(this);
  icon->setObjectName(QStringLiteral("Canvas1"));
  icon->move(15, 15);

  auto* text = new QLabel(QStringLiteral("Are you sure you want to quit Orvanta?"), this);
  text->setObjectName(QStringLiteral("StaticText1"));
  text->setFont(systemFont(text, true));
  text->setGeometry(58, 17, 297, 35);

  PushButton1 = new QPushButton(QStringLiteral("Quit"), this);
  PushButton1->setObjectName(QStringLiteral("PushButton1"));
  PushButton1->setGeometry(269, 85, 80, 20);
  PushButton2 = new QPushButton(QStringLiteral("Cancel"), this);
  PushButton2->setObjectName(QStringLiteral("PushButton2"));
  PushButton2->setGeometry(177, 85, 80, 20);
  CheckBox1 = new QCheckBox(QStringLiteral("Do not ask me again"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setGeometry(58, 53, 171, 20);
  for (QWidget* w : {static_cast<QWidget*>(PushButton1), static_cast<QWidget*>(PushButton2),
                     static_cast<QWidget*>(CheckBox1)})
    w->setFont(systemFont(w, false));
  // Neither button answers Return.
  PushButton1->setAutoDefault(false);
  PushButton2->setAutoDefault(false);
  setTabOrder(PushButton1, PushButton2);
  // Continues the chain begun by the call before it, so Tab runs from Quit to Cancel to the check
  // box.
  setTabOrder(PushButton2, CheckBox1);

  connect(PushButton1, &QPushButton::clicked, this, &QuitWarning::PushButton1_Action);
  connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
}

// A window can receive several show events, so the flag limits the beep to the first.
void QuitWarning::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!beeped_) {
    beeped_ = true;
    beep();
  }
}

void QuitWarning::PushButton1_Action() {
  // Only this answer writes the setting, and it writes the box as it stands: an unticked box
  // stores false.
  setting_ = CheckBox1->isChecked();
  keyboard_.host().setQuitConfirmed(true);
  done(QDialog::Accepted);
}

void QuitWarning::PushButton2_Action() {
  keyboard_.host().setQuitConfirmed(false);
  done(QDialog::Rejected);
}

// PushButton2_Action() ends with done() and must not call reject(), which would come straight back
// here.
void QuitWarning::reject() { PushButton2_Action(); }

// The base keeps a reference into keyboard.settings, so the keyboard must outlive the dialog.
AvvisoQuit::AvvisoQuit(Finestra1& keyboard)
    : QuitWarning(keyboard, keyboard.settings.AvvisoQuitDisattivato, "AvvisoQuit") {}

void AvvisoQuit::PushButton2_Action() {
  QuitWarning::PushButton2_Action();
  // A null result means there is no mini window yet, which counts as not on screen.
  Finestra2* mini = SingleInstance<Finestra2>::existing();
  if ((mini && mini->Visible()) || keyboard_.Visible()) return;
  Finestra2& shown = SingleInstance<Finestra2>::get();
  // Size and position are set before Show(), so the window appears already in place; the size that
  // was applied is stored back.
  keyboard_.settings.Finestra2size =
      behaviour::applyMiniSize(shown, keyboard_.settings.Finestra2size);
  shown.setTop(keyboard_.settings.Fin2Top);
  shown.setLeft(keyboard_.settings.Fin2Left);
  shown.Show();
}

// Inherits Cancel unchanged, so cancelling here brings no window back.
AvvisoCancelClose::AvvisoCancelClose(Finestra1& keyboard)
    : QuitWarning(keyboard, keyboard.settings.AvvisoCancelCloseDisattivato, "AvvisoCancelClose") {}
