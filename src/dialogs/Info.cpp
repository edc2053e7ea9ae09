#include "dialogs/Info.h"

#include <QDesktopServices>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include "framework/Modal.h"
#include "framework/Placement.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/behaviour/MiniWindow.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"

// Both come from the build's cache variables of the same names.
#if !defined(ORVANTA_HOME_PAGE) || !defined(ORVANTA_CONTACT)
#error "ORVANTA_HOME_PAGE and ORVANTA_CONTACT must be defined by the build"
#endif

namespace {

constexpr int kWidth = 501;
constexpr int kHeight = 350;

// The first installed family of the list, else the desktop's own font; asked once.
// The font database names a family with its foundry where several have it
// ("Z003 [urw]"), so the family that a request gets is compared.
QString firstInstalled(std::initializer_list<const char*> families) {
  for (const char* family : families) {
    const QString name = QString::fromLatin1(family);
    const QString got = QFontInfo(QFont(name)).family();
    if (got.compare(name, Qt::CaseInsensitive) == 0 ||
        got.startsWith(name + QLatin1String(" ["), Qt::CaseInsensitive))
      return name;
  }
  return QGuiApplication::font().family();
}

// The title's decorative face, or a script or serif face in its place.
const QString& titleFamily() {
  static const QString family =
      firstInstalled({"Curlz MT", "Z003", "URW Chancery L", "TeX Gyre Chorus", "DejaVu Serif"});
  return family;
}

// A wide, plain sans face for the texts.
const QString& textFamily() {
  static const QString family = firstInstalled({"Verdana", "DejaVu Sans"});
  return family;
}

QFont makeFont(const QString& family, int pixels, bool bold, bool underline = false) {
  QFont f(family);
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setUnderline(underline);
  return f;
}

QLabel* label(QLabel* l, const char* name, QRect rect, const QFont& f, QColor colour,
              Qt::Alignment alignment) {
  l->setObjectName(QLatin1String(name));
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, colour);
  l->setPalette(p);
  l->setAlignment(alignment | Qt::AlignVCenter);
  l->setTextInteractionFlags(Qt::NoTextInteraction);
  l->setAutoFillBackground(true);
  // A text wider than its place (a long address) widens the label to the window's
  // edge, keeping its left edge or, when centred, its centre, so nothing is cut off.
  const int needed = QFontMetrics(f).horizontalAdvance(l->text()) + 2;
  if (needed > rect.width()) {
    if (alignment & Qt::AlignHCenter) {
      const int grow =
          std::min(needed - rect.width(), 2 * std::min(rect.left(), kWidth - 1 - rect.right()));
      rect.adjust(-grow / 2, 0, grow - grow / 2, 0);
    } else {
      rect.setWidth(std::min(needed, kWidth - rect.left()));
    }
  }
  l->setGeometry(rect);
  return l;
}

// The thanks that replaces the version line once it has been clicked.
const char kThanks[] = "Thank you for using Orvanta, dear friend!";

}  // namespace

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  QLabel::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && MouseDown) MouseDown();
}

Info::Info() {
  setObjectName(QStringLiteral("Info"));
  setTitle(QStringLiteral("Info"));
  // A document window with the minimise button only. It never takes the focus: the
  // application being typed into keeps it while the About window is up.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setSize(kWidth, kHeight);
  setResizable(false);
  if (const QScreen* screen = keyboardScreen()) {
    const QRect area = screen->geometry();
    setLeft(area.x() + (area.width() - kWidth) / 2);
    setTop(area.y() + (area.height() - kHeight) / 2);
  }
  keepPlaced(*this);

  const QString text = textFamily();
  const QString system = QGuiApplication::font().family();
  const QColor red(0xFF, 0x00, 0x00);
  const QColor black(Qt::black);
  StaticText1 = label(new QLabel(QStringLiteral("Orvanta"), this), "StaticText1", {7, 0, 487, 87},
                      makeFont(titleFamily(), 50, true), red, Qt::AlignHCenter);
  StaticText3 = label(new QLabel(QStringLiteral("by Quillmoor Software"), this), "StaticText3",
                      {125, 118, 251, 36}, makeFont(text, 14, true), black, Qt::AlignHCenter);
  StaticText4 = label(new QLabel(QStringLiteral("e-mail:"), this), "StaticText4", {20, 166, 49, 20},
                      makeFont(text, 14, false), black, Qt::AlignLeft);
  StaticText5 = label(new QLabel(QStringLiteral("website:"), this), "StaticText5",
                      {286, 166, 61, 20}, makeFont(text, 14, false), black, Qt::AlignLeft);
  StaticText7 = new ClickableLabel(homePageUrl().host(), this);
  label(StaticText7, "StaticText7", {348, 160, 133, 32}, makeFont(system, 14, false, true), red,
        Qt::AlignHCenter);
  StaticText8 = new ClickableLabel(contactAddress(), this);
  label(StaticText8, "StaticText8", {81, 160, 193, 32}, makeFont(system, 14, false, true), red,
        Qt::AlignLeft);
  PushButton2 = new QPushButton(QStringLiteral("OK"), this);
  PushButton2->setObjectName(QStringLiteral("PushButton2"));
  PushButton2->setFont(makeFont(system, 12, false));
  PushButton2->setGeometry(391, 316, 90, 20);
  // Neither Return nor Escape presses it.
  PushButton2->setAutoDefault(false);
  StaticText2 = new ClickableLabel(QStringLiteral("version: 3.9.5"), this);
  label(StaticText2, "StaticText2", {62, 82, 388, 30}, makeFont(text, 14, true), black,
        Qt::AlignHCenter);

  for (QLabel* link : {static_cast<QLabel*>(StaticText7), static_cast<QLabel*>(StaticText8)})
    link->setCursor(Qt::PointingHandCursor);
  StaticText7->MouseDown = [this] { StaticText7_MouseDown(); };
  StaticText8->MouseDown = [this] { StaticText8_MouseDown(); };
  StaticText2->MouseDown = [this] { StaticText2_MouseDown(); };
  connect(PushButton2, &QPushButton::clicked, this, &Info::PushButton2_Action);
}

Info::~Info() = default;

void Info::showEvent(QShowEvent* event) {
  Window::showEvent(event);
  if (!shutdownAnswer_)
    shutdownAnswer_ = std::make_unique<ShutdownAnswer>(*this, [this] { Hide(); });
}

void Info::hideEvent(QHideEvent* event) {
  Window::hideEvent(event);
  // Minimised is still up; only a real hide ends the registration.
  if (!isVisible()) shutdownAnswer_.reset();
}

void Info::StaticText7_MouseDown() { QDesktopServices::openUrl(homePageUrl()); }

void Info::StaticText8_MouseDown() { QDesktopServices::openUrl(mailtoUrl(contactAddress())); }

void Info::StaticText2_MouseDown() { StaticText2->setText(QString::fromLatin1(kThanks)); }

void Info::PushButton2_Action() {
  Hide();
  Finestra1& keyboard = SingleInstance<Finestra1>::get();
  if (keyboard.settings.EffettoScomparsa) {
    if (keyboard.TimerAperturaKeyboard) keyboard.TimerAperturaKeyboard->setEnabled(true);
    if (keyboard.TimerChiusuraKeyboard) {
      keyboard.TimerChiusuraKeyboard->setEnabled(true);
      keyboard.TimerChiusuraKeyboard->setMode(1);
    }
  }
  keyboard.keyLayout().RidimensionaTastiera();
  if (keyboard.miniLink().FinestraMINI())
    SingleInstance<Finestra2>::get().Show();
  else
    keyboard.Show();
  keyboard.host().setTrayMenuEnabled(true);
}

void Info::Event_Minimized() {
  if (Visible()) PushButton2_Action();
}

void Info::Event_Close() {
  if (Finestra1* keyboard = SingleInstance<Finestra1>::existing())
    keyboard->host().setTrayMenuEnabled(true);
}

bool Info::Event_CancelClose(bool appQuitting) {
  if (appQuitting) return false;
  if (Visible()) PushButton2_Action();
  return true;
}

Info& InfoWindow() { return SingleInstance<Info>::get(); }

void OpenInfo() {
  Finestra1& keyboard = SingleInstance<Finestra1>::get();
  keyboard.Hide();
  if (Finestra2* mini = SingleInstance<Finestra2>::existing()) mini->Hide();
  if (keyboard.settings.EffettoScomparsa) {
    for (Timer* timer : {keyboard.TimerTraspON, keyboard.TimerTraspOFF,
                         keyboard.TimerAperturaKeyboard, keyboard.TimerChiusuraKeyboard})
      if (timer) timer->setMode(0);
    for (Timer* timer : {keyboard.TimerAperturaKeyboard, keyboard.TimerChiusuraKeyboard})
      if (timer) timer->setEnabled(false);
  }
  keyboard.host().setTrayMenuEnabled(false);
  InfoWindow().Show();
}

QUrl homePageUrl() { return QUrl(QStringLiteral(ORVANTA_HOME_PAGE), QUrl::StrictMode); }

QString contactAddress() { return QStringLiteral(ORVANTA_CONTACT); }

QUrl mailtoUrl(const QString& address) {
  // Only "@" stays as it is; "+", spaces, "?", "&" and the rest are percent-encoded.
  const QByteArray encoded = QUrl::toPercentEncoding(address, QByteArrayLiteral("@"));
  return QUrl::fromEncoded(QByteArrayLiteral("mailto:") + encoded, QUrl::StrictMode);
}
