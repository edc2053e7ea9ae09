/*
 * Builds a small fixed-size warning window in its constructor, shows it from its open handler and
 * closes it through the OK button. A click and the Return or Enter key take the same path, through
 * the button's clicked signal to PushButton1_Action().
 */
#include "kiosk/AvvisoSafeMode.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "dialogs/CautionIcon.h"
#include "framework/Placement.h"

namespace {

constexpr char kText[] =
    "Before enabling the \"Kiosk Mode\", you must select from the \"Kiosk Mode\" menu the "
    "functions you want to disable.";

QFont systemFont(const QWidget* widget) {
  QFont f = widget->font();
  // The size is in pixels, like the fixed geometry below, so the text does not grow with the
  // screen's DPI and outgrow its box.
  f.setPixelSize(12);
  return f;
}

}  // namespace

AvvisoSafeMode::AvvisoSafeMode(QWidget* parent) : Window(parent) {
  setObjectName(QStringLiteral("AvvisoSafeMode"));
  setTitle(QStringLiteral("Warning!"));
  // A movable dialog with no title-bar buttons, not resizable.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowStaysOnTopHint);
  setSize(394, 105);
  setResizable(false);
  keepPlaced(*this);

  Canvas1 = new CautionIcon(this);
  Canvas1->setObjectName(QStringLiteral("Canvas1"));
  Canvas1->move(25, 18);

  StaticText1 = new QLabel(QString::fromUtf8(kText), this);
  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  StaticText1->setFont(systemFont(StaticText1));
  StaticText1->setWordWrap(true);
  StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  StaticText1->setTextInteractionFlags(Qt::NoTextInteraction);
  // The text box ends at x 381 of 394 and y 71, three pixels above the button; a longer text needs
  // a taller window.
  StaticText1->setGeometry(78, 21, 303, 50);

  PushButton1 = new QPushButton(QStringLiteral("OK"), this);
  PushButton1->setObjectName(QStringLiteral("PushButton1"));
  PushButton1->setFont(systemFont(PushButton1));
  PushButton1->setGeometry(305, 74, 69, 20);
  PushButton1->setDefault(true);
  connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

AvvisoSafeMode::~AvvisoSafeMode() = default;

void AvvisoSafeMode::Event_Open() {
  // Visible from its creation on.
  Show();
  PushButton1->setFocus();
}

void AvvisoSafeMode::PushButton1_Action() { Close(); }

void AvvisoSafeMode::keyPressEvent(QKeyEvent* event) {
  // OK is the default button: Return and Enter press it.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Return stops here; other keys go on to the base window.
    PushButton1->click();
    return;
  }
  Window::keyPressEvent(event);
}
