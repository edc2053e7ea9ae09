/*
 * Tells the user that the Zoom button needs the desktop's magnifier and offers to open the
 * settings for it. ShouldShowZoomWarning() is the gate, and ShowZoomWarning() builds the dialog
 * and waits for it. Both buttons set AvvisoZoomDisattivato, which closes that gate, and then end
 * the dialog through done(). Calling done() directly, without a button or reject(), is the one way
 * to close it with the setting untouched.
 */
#include "dialogs/AvvisoZoom.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "dialogs/CautionIcon.h"
#include "framework/Modal.h"
#include "framework/Placement.h"
#include "framework/Resources.h"
#include "keyboard/behaviour/CloseAndQuit.h"
#include "keyboard/window/Finestra1.h"

namespace {

QFont systemFont(const QWidget* widget) {
  QFont f = widget->font();
  f.setPixelSize(12);
  f.setBold(false);
  return f;
}

}  // namespace

AvvisoZoom::AvvisoZoom(Finestra1& keyboard, QWidget* parent)
    : QDialog(parent), keyboard_(keyboard) {
  setObjectName(QStringLiteral("AvvisoZoom"));
  setWindowTitle(QStringLiteral("Warning!"));
  // A floating window with no title-bar buttons, centred on the keyboard's screen.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowStaysOnTopHint);
  setFixedSize(415, 124);
  // Uses the size fixed just above: the centre of rect() is (207, 61), so an available area
  // centred on (959, 539) puts the window at (752, 478).
  if (const QScreen* screen = keyboardScreen())
    move(screen->availableGeometry().center() - rect().center());
  keepPlaced(*this);

  auto* icon = new CautionIcon(this);
  icon->setObjectName(QStringLiteral("Canvas1"));
  icon->move(25, 18);
  icon->setFocusPolicy(Qt::NoFocus);

  PushButton1 = new QPushButton(QStringLiteral("Open"), this);
  PushButton1->setObjectName(QStringLiteral("PushButton1"));
  PushButton1->setGeometry(322, 93, 80, 20);

  StaticText1 = new QLabel(this);
  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  StaticText1->setText(
      QStringLiteral("You have enabled the Zoom button. To make sure this function is active, "
                     "open the desktop's accessibility settings and turn the screen magnifier "
                     "on.\nDo you want to open the accessibility settings?"));
  // The message is far longer than the label's 337 pixels, so it has to wrap; the line break in
  // the text starts the question on a line of its own.
  StaticText1->setWordWrap(true);
  StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  StaticText1->setGeometry(78, 18, 337, 60);

  PushButton2 = new QPushButton(QStringLiteral("Later"), this);
  PushButton2->setObjectName(QStringLiteral("PushButton2"));
  PushButton2->setGeometry(230, 93, 80, 20);

  for (QWidget* w : {static_cast<QWidget*>(PushButton1), static_cast<QWidget*>(StaticText1),
                     static_cast<QWidget*>(PushButton2)})
    w->setFont(systemFont(w));
  QPalette text = StaticText1->palette();
  text.setColor(QPalette::WindowText, Qt::black);
  StaticText1->setPalette(text);
  // Neither button answers Return.
  PushButton1->setAutoDefault(false);
  PushButton2->setAutoDefault(false);
  setTabOrder(PushButton1, PushButton2);

  connect(PushButton1, &QPushButton::clicked, this, &AvvisoZoom::PushButton1_Action);
  connect(PushButton2, &QPushButton::clicked, this, &AvvisoZoom::PushButton2_Action);
}

// Showing the same dialog again stays silent, since the flag is never reset.
void AvvisoZoom::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!beeped_) {
    beeped_ = true;
    beep();
  }
}

// QDialog would turn Escape into reject(), which here counts as "Later" and would switch the
// warning off for good. Accepting the event and returning drops the key instead.
void AvvisoZoom::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

// The dialog is closed before the settings program starts, so this stay-on-top window does not
// cover it. The setting is already written by then and stays set even if the start fails.
void AvvisoZoom::PushButton1_Action() {
  keyboard_.settings.AvvisoZoomDisattivato = true;
  done(QDialog::Accepted);
  // Where the desktop has no settings program of its own, a beep says so.
  if (!ScriptAvvisoZoom()) beep();
}

void AvvisoZoom::PushButton2_Action() {
  keyboard_.settings.AvvisoZoomDisattivato = true;
  done(QDialog::Rejected);
}

// Has to end in done() by way of PushButton2_Action(); calling reject() from there would recurse.
void AvvisoZoom::reject() { PushButton2_Action(); }

// With the button enabled and the setting false this gives true; after either answer the setting
// is true and it gives false.
bool ShouldShowZoomWarning(const Finestra1& keyboard, bool zoomButtonEnabled) {
  return zoomButtonEnabled && !keyboard.settings.AvvisoZoomDisattivato;
}

// The dialog lives on the stack, so both waits must finish with it before this function returns.
// The callback for a program ending calls done() rather than reject(), because reject() would
// store "Later" and the warning would not be shown again.
void ShowZoomWarning(Finestra1& keyboard, QWidget* parent) {
  AvvisoZoom warning(keyboard, parent);
  if (keyboard.quitFlow().ShowModal)
    keyboard.quitFlow().ShowModal(warning);
  else
    // Ending the program meanwhile only closes it: the warning stays unanswered.
    runWindowModal(warning, [&warning] { warning.done(QDialog::Rejected); });
}
