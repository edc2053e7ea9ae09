#include "menus/AltraDimensione.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>

#include <cmath>

#include "framework/Geometry.h"
#include "framework/Menu.h"
#include "framework/Modal.h"
#include "framework/Placement.h"
#include "framework/SingleInstance.h"
#include "keyboard/base/MenuItems.h"
#include "keyboard/window/Finestra1.h"
#include "menus/KeyboardWidth.h"
#include "menus/NotesFormat.h"

namespace {

constexpr char kFontSizeLabel[] = "Font size:";
constexpr int kMinKeyboardWidth = 350;

// A plain decimal number: C locale, so "13.5" reads the same whatever the user's locale;
// letters, an empty text and the non-finite values ("inf", "nan") are no number.
std::optional<double> numberFrom(const QString& text) {
  bool ok = false;
  const double value = QLocale::c().toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

QFont systemFont() {
  QFont font = QGuiApplication::font();
  font.setPixelSize(12);
  return font;
}

}  // namespace

AltraDimensione::AltraDimensione(QWidget* parent) : Window(parent) {
  Layout();
  CreateControls();
  Show();
}

AltraDimensione::~AltraDimensione() = default;

void AltraDimensione::Layout() {
  setTitle(QStringLiteral("Other size"));
  // A document window without close, minimise or maximise buttons, not resizable.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setMinWidth(64);
  setMinHeight(64);
  setMaxWidth(32000);
  setMaxHeight(32000);
  setSize(194, 114);
  setResizable(false);
  // Centred on the keyboard's screen, and clear of the keyboard, whose keys type into it.
  if (const QScreen* screen = keyboardScreen()) {
    const QRect area = screen->availableGeometry();
    setLeft(area.left() + (area.width() - 194) / 2);
    setTop(area.top() + (area.height() - 114) / 2);
  }
  keepPlaced(*this);
}

void AltraDimensione::CreateControls() { _CreateControls0(); }

void AltraDimensione::_CreateControls0() {
  StaticText1 = new QLabel(QString::fromLatin1(kFontSizeLabel), this);
  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  StaticText1->setFont(systemFont());
  StaticText1->setGeometry(4, 22, 106, 33);
  StaticText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  EditFieldDimFont = new QLineEdit(this);
  EditFieldDimFont->setObjectName(QStringLiteral("EditFieldDimFont"));
  EditFieldDimFont->setFont(systemFont());
  EditFieldDimFont->setGeometry(117, 29, 45, 24);
  // Return in the field presses OK, the default button.
  connect(EditFieldDimFont, &QLineEdit::returnPressed, this, [this] { PushButtonOK_Action(); });

  PushButtonOK = new QPushButton(QStringLiteral("OK"), this);
  PushButtonOK->setObjectName(QStringLiteral("PushButtonOK"));
  PushButtonOK->setFont(systemFont());
  PushButtonOK->setGeometry(105, 74, 69, 20);
  PushButtonOK->setDefault(true);
  connect(PushButtonOK, &QPushButton::clicked, this, [this] { PushButtonOK_Action(); });

  PushButtonAnnulla = new QPushButton(QStringLiteral("Cancel"), this);
  PushButtonAnnulla->setObjectName(QStringLiteral("PushButtonAnnulla"));
  PushButtonAnnulla->setFont(systemFont());
  PushButtonAnnulla->setGeometry(24, 74, 69, 20);
  PushButtonAnnulla->setAutoDefault(false);
  connect(PushButtonAnnulla, &QPushButton::clicked, this, [this] { PushButtonAnnulla_Action(); });

  widestNote = new QLabel(this);
  widestNote->setObjectName(QStringLiteral("widestNote"));
  QFont small = systemFont();
  small.setPixelSize(10);
  widestNote->setFont(small);
  widestNote->setGeometry(4, 55, 186, 16);
  widestNote->setAlignment(Qt::AlignCenter);
  widestNote->hide();

  setTabOrder(EditFieldDimFont, PushButtonOK);
  setTabOrder(PushButtonOK, PushButtonAnnulla);
  EditFieldDimFont->setFocus();
}

std::optional<double> AltraDimensione::fontSizeFrom(const QString& text) {
  const std::optional<double> size = numberFrom(text);
  if (!size || *size <= 0 || *size > kMaxFontSize) return std::nullopt;
  return size;
}

std::optional<int> AltraDimensione::keyboardWidthFrom(const QString& text, int maxWidth) {
  const std::optional<double> width = numberFrom(text);
  if (!width || *width < kMinKeyboardWidth) return std::nullopt;
  return *width > maxWidth ? maxWidth : toPixels(*width);
}

void AltraDimensione::refuse() {
  if (Beep) {
    Beep();
  } else {
    beep();
  }
  // The value is typed again in its field, whatever was clicked (OK): the refused text
  // selected, so that the next keys replace it.
  EditFieldDimFont->setFocus(Qt::OtherFocusReason);
  EditFieldDimFont->selectAll();
}

void AltraDimensione::PushButtonOK_Action() {
  Finestra1& keyboard = SingleInstance<Finestra1>::get();
  const QString text = EditFieldDimFont->text();
  if (StaticText1->text() == QLatin1String(kFontSizeLabel)) {
    const std::optional<double> size = fontSizeFrom(text);
    if (!size) {
      refuse();
      return;
    }
    notesformat::setTextSize(keyboard.notesArea(), *size);
    for (MenuItem* (*item)(const MenuBar&) :
         {Dimensionepunti9, Dimensionepunti10, Dimensionepunti12, Dimensionepunti14,
          Dimensionepunti18, Dimensionepunti24}) {
      if (MenuItem* mark = item(keyboard.host().menuBar())) mark->setChecked(false);
    }
  } else {
    const int widest = appmenu::widestKeyboard(keyboard);
    const std::optional<int> width = keyboardWidthFrom(text, widest);
    if (!width) {
      refuse();
      return;
    }
    // The resize that follows lays the keys out for the style; the size marks stay.
    keyboard.setWidth(*width);
    if (*width == widest && numberFrom(text).value_or(0) > widest) {
      // Wider than the screen: the widest keyboard that fits, and the dialog says so.
      widestNote->setText(QStringLiteral("Widest that fits: %1").arg(keyboard.Width()));
      widestNote->show();
      EditFieldDimFont->setText(QString::number(keyboard.Width()));
      return;
    }
  }
  Close();
}

void AltraDimensione::PushButtonAnnulla_Action() { Close(); }
