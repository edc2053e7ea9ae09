// The dashboard's own design and the creation of its 60 keys. The design positions are
// only the starting state: the window's open sequence places every key for its width.

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include "dashboard/DashboardKeys.h"
#include "dashboard/FinestraDashboard.h"
#include "framework/Placement.h"
#include "framework/TitleStrip.h"
#include "platform/Platform.h"

namespace {

// The design grid: 10 pixels a unit, rows 20 pixels apart from 45.
constexpr int kDesignUnit = 10;
constexpr int kDesignFirstRowTop = 45;
constexpr int kDesignKeyHeight = 20;
constexpr int kCharacterTextSize = 16;
constexpr int kNamedTextSize = 14;
constexpr int kRaisedBevel = 3;
constexpr int kToggle = 1;
const QColor kBackground(0x99, 0x99, 0x99);

}  // namespace

FinestraDashboard::FinestraDashboard(QWidget* parent) : Window(parent) {
  Layout();
  CreateControls();
}

FinestraDashboard::~FinestraDashboard() = default;

void FinestraDashboard::Layout() {
  // A floating keyboard window that never takes the focus, with its own title strip:
  // the close box and the zoom box only; the user cannot drag it to another size.
  setFrameless(true);
  setNoFocusWindow(true);
  setHasTitleStrip(true);
  setTitle(QStringLiteral("Dashboard Keyboard"));
  setResizable(false);
  setMinWidth(330);
  setMinHeight(130);
  setMaxWidth(600);
  setMaxHeight(250);
  setSize(440, 152);
  if (TitleStrip* strip = titleStrip()) {
    strip->setHasCloseBox(true);
    strip->setHasCollapseBox(false);
    strip->setHasZoomBox(true);
    strip->setHasToolbarButton(false);
    strip->setHasMenuButton(false);
    connect(strip, &TitleStrip::closeClicked, this, &Window::Close);
    connect(strip, &TitleStrip::zoomClicked, this, [this] { ZoomBoxClicked(); });
  }
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kBackground);
  setPalette(palette);
  setAutoFillBackground(true);

  // Centred on the keyboard's screen, title strip included.
  if (const QScreen* screen = keyboardScreen()) {
    const QRect area = screen->availableGeometry();
    setLeft(area.x() + (area.width() - Width()) / 2);
    setTop(area.y() + (area.height() - Height() - TitleStrip::kHeight) / 2 + TitleStrip::kHeight);
  }
}

void FinestraDashboard::CreateControls() {
  for (const dashboard::KeyDesign& d : dashboard::keyTable()) {
    auto* key = new bottone(content());
    key->setObjectName(QString::fromLatin1(d.name));
    key->setFocusPolicy(Qt::NoFocus);
    const bool character = d.kind == dashboard::KeyKind::Character;
    key->setTextSize(character ? kCharacterTextSize : kNamedTextSize);
    key->setBevel(kRaisedBevel);
    key->setTextColor(Qt::black);
    key->setValue(false);
    key->setButtonType(d.kind == dashboard::KeyKind::Latch ? kToggle : 0);
    key->setCaption(QString::fromUtf8(d.caption));
    key->setGeometry(d.left * kDesignUnit, kDesignFirstRowTop + (d.row - 1) * kDesignKeyHeight,
                     d.width * kDesignUnit, kDesignKeyHeight);
    if (character) {
      key->setIndex(d.index);
      keyButtons_[d.index] = key;
      key->Action = [this, key] { Tasto_Action(key); };
    } else {
      this->*d.named = key;
      key->Action = [this, action = d.action] { (this->*action)(); };
    }
    keys_.append(key);
  }
}

bottone* FinestraDashboard::Tasto(int index) const {
  if (index < 0 || index >= kKeySlots) return nullptr;
  return keyButtons_[index];
}

bool FinestraDashboard::handOverMove(const QPointF& globalPointer) {
  return platform::Platform::instance().effects().startMove(this, globalPointer);
}
