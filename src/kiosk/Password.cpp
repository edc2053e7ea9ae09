#include "kiosk/Password.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "framework/Modal.h"
#include "framework/Placement.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/behaviour/KioskState.h"
#include "keyboard/window/Finestra1.h"
#include "kiosk/KioskMode.h"
#include "platform/Platform.h"

namespace {

constexpr int kWidth = 367;
constexpr int kTallHeight = 133;
constexpr int kShortHeight = 97;
// OK and Cancel keep 16 px below them whatever the height.
constexpr int kButtonsFromBottom = 36;

constexpr char kWrong[] = "This password is wrong.";
constexpr char kNotSaved[] = "The kiosk password could not be saved.";

QFont systemFont(const QWidget* widget) {
  QFont f = widget->font();
  f.setPixelSize(12);
  return f;
}

QLineEdit* maskedField(QWidget* parent, const char* name, const QRect& geometry) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QLatin1String(name));
  field->setFont(systemFont(field));
  field->setEchoMode(QLineEdit::Password);
  field->setGeometry(geometry);
  return field;
}

Finestra1& keyboard() { return SingleInstance<Finestra1>::get(); }

void suspendMiniTimers(bool suspend) {
  Finestra1& k = keyboard();
  if (!k.settings.EffettoScomparsa) return;
  if (k.TimerAperturaKeyboard) k.TimerAperturaKeyboard->setEnabled(!suspend);
  if (k.TimerChiusuraKeyboard) k.TimerChiusuraKeyboard->setEnabled(!suspend);
}

// The status-bar item is built afresh only when the user has it switched on.
void rebuildStatusItem() {
  Finestra1& k = keyboard();
  if (k.settings.StatusItemOA) k.host().createTrayItem();
}

}  // namespace

Password::Password(QWidget* parent) : Window(parent) {
  setObjectName(QStringLiteral("Password"));
  setTitle(QStringLiteral("Enable Safe Kiosk"));
  // A movable dialog frame with a minimise button only; it takes the focus, so that the
  // keys our keyboard posts reach its fields.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint);
  setSize(kWidth, kTallHeight);
  setResizable(false);

  StaticText1 = new QLabel(QStringLiteral("Insert password:"), this);
  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  StaticText1->setFont(systemFont(StaticText1));
  // Each caption is as wide as the room before its field: the whole text shows.
  StaticText1->setGeometry(10, 22, 112, 20);

  EditField1 = maskedField(this, "EditField1", QRect(122, 21, 223, 22));

  PushButton1 = new QPushButton(QStringLiteral("OK"), this);
  PushButton1->setObjectName(QStringLiteral("PushButton1"));
  PushButton1->setFont(systemFont(PushButton1));
  PushButton1->setDefault(true);

  PushButton2 = new QPushButton(QStringLiteral("Cancel"), this);
  PushButton2->setObjectName(QStringLiteral("PushButton2"));
  PushButton2->setFont(systemFont(PushButton2));
  PushButton2->setAutoDefault(false);

  StaticText2 = new QLabel(QStringLiteral("Repeat password:"), this);
  StaticText2->setObjectName(QStringLiteral("StaticText2"));
  StaticText2->setFont(systemFont(StaticText2));
  StaticText2->setGeometry(10, 61, 112, 20);
  StaticText2->setEnabled(false);

  EditField2 = maskedField(this, "EditField2", QRect(122, 60, 223, 22));
  EditField2->setEnabled(false);

  setTabOrder(EditField1, EditField2);
  setTabOrder(EditField2, PushButton1);
  setTabOrder(PushButton1, PushButton2);
  Event_Resized();

  connect(EditField1, &QLineEdit::textChanged, this, [this] { EditField1_TextChange(); });
  connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
  connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
  EditField1->installEventFilter(this);
  EditField2->installEventFilter(this);

  // Centred on the keyboard's screen, but never over the keyboard: the user types into the
  // fields with it.
  if (const QScreen* screen = keyboardScreen()) {
    const QRect area = screen->availableGeometry();
    setLeft(area.left() + (area.width() - kWidth) / 2);
    setTop(area.top() + (area.height() - kTallHeight) / 2);
  }
  keepPlaced(*this);
}

Password::~Password() = default;

void Password::Event_Open() {
  // Visible from its creation on.
  Show();
  suspendMiniTimers(true);
  bringToFront();
  EditField1->setFocus();
  soundAlert();
}

void Password::Event_Close() {
  suspendMiniTimers(false);
  // Nothing of a password stays behind, and the next opener starts from a clean state.
  EditField1->clear();
  EditField2->clear();
  kiosk::PassPref() = false;
}

void Password::Event_Resized() {
  const int top = Height() - kButtonsFromBottom;
  PushButton1->setGeometry(278, top, 69, 20);
  PushButton2->setGeometry(199, top, 69, 20);
}

void Password::PrepareActivation() {
  EditField1->clear();
  EditField2->clear();
  EditField2->setVisible(true);
  StaticText2->setVisible(true);
  setHeight(kTallHeight);
  setTitle(QStringLiteral("Enable Kiosk Mode"));
}

void Password::PrepareDeactivation() {
  EditField1->clear();
  EditField2->setVisible(false);
  StaticText2->setVisible(false);
  setHeight(kShortHeight);
  setTitle(QStringLiteral("Disable Kiosk Mode"));
}

void Password::EditField1_TextChange() {
  const bool filled = !EditField1->text().isEmpty();
  StaticText2->setEnabled(filled);
  EditField2->setEnabled(filled);
}

void Password::PushButton1_Action() {
  Finestra1& k = keyboard();
  if (!kiosk::modeOn(keyboard().host().menuBar())) {
    const QString first = EditField1->text();
    const QString second = EditField2->text();
    // Letter case never counts, as in the stored form.
    if (first.isEmpty() || first.toLower() != second.toLower()) {
      refuseWith(QString::fromLatin1(kWrong));
      return;
    }
    const QString previous = kiosk::PasswordSafeMode();
    kiosk::PasswordSafeMode() = kiosk::ImprontaPasswordKioskMode(first);
    if (kiosk::PasswordSafeMode().isEmpty() || !kiosk::RegistraPasswordKioskMode()) {
      // Stored nowhere: kiosk mode is not entered behind a password nobody could use
      // after a restart.
      kiosk::PasswordSafeMode() = previous;
      refuseWith(QString::fromLatin1(kNotSaved));
      return;
    }
    if (kiosk::PassPref()) {
      kiosk::PassPref() = false;
    } else {
      KioskLock::of(k).AttivaKioskMode();
      rebuildStatusItem();
    }
    Close();
    return;
  }

  if (!kiosk::VerificaPasswordKioskMode(EditField1->text())) {
    refuseWith(QString::fromLatin1(kWrong));
    return;
  }
  KioskLock::of(k).DisattivaKioskMode();
  rebuildStatusItem();
  Close();
  keyboard().host().setTrayMenuEnabled(true);
}

void Password::PushButton2_Action() {
  const bool kioskOn = kiosk::modeOn(keyboard().host().menuBar());
  if (!kioskOn) keyboard().host().setTrayMenuEnabled(true);
  EditField1->clear();
  EditField2->clear();
  if (!kioskOn || kiosk::PassPref()) keyboard().settings.KioskMode = false;
  kiosk::PassPref() = false;
  Close();
}

void Password::soundAlert() {
  if (Beep)
    Beep();
  else
    beep();
}

void Password::refuseWith(const QString& message) {
  soundAlert();
  if (ErrorMessage) {
    ErrorMessage(this, message);
  } else {
    QMessageBox box(QMessageBox::Warning, QString(), message, QMessageBox::Ok, this);
    runWindowModal(box);
  }
  // The password is typed again where it was refused: the first field, its text selected
  // so that the next keys replace it, whatever was clicked (OK) or answered meanwhile.
  if (!isVisible()) return;
  EditField1->setFocus(Qt::OtherFocusReason);
  EditField1->selectAll();
  bringToFront();
}

void Password::bringToFront() {
  // Once the window is mapped: the window system gives the focus only to a shown window.
  QTimer::singleShot(0, this, [this] {
    if (isVisible() && platform::Platform::hasInstance())
      platform::Platform::instance().effects().activate(this);
  });
}

void Password::closeEvent(QCloseEvent* event) {
  // There is no close box; a close from the window system is a Cancel.
  event->ignore();
  if (isOpened()) PushButton2_Action();
}

void Password::keyPressEvent(QKeyEvent* event) {
  // Return presses OK, the default button, once: a field passes the key on to the
  // window, so this is the one place that answers it. Escape is bound to nothing.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    PushButton1->click();
    return;
  }
  if (event->key() == Qt::Key_Escape) return;
  Window::keyPressEvent(event);
}

bool Password::eventFilter(QObject* watched, QEvent* event) {
  // A click in a field brings the program to the front; the field gets the click too.
  if ((watched == EditField1 || watched == EditField2) && event->type() == QEvent::MouseButtonPress)
    bringToFront();
  return Window::eventFilter(watched, event);
}
