#include "framework/TitleStrip.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "framework/Window.h"

namespace {
constexpr int kBox = 10;    // the round boxes at the left
constexpr int kGap = 4;     // between parts
constexpr int kPillW = 18;  // the toolbar button at the right
constexpr int kPillH = 8;
constexpr int kMenuW = 14;  // the menu button
constexpr int kGripW = 12;  // the size grip at the far right
}  // namespace

TitleStrip::TitleStrip(Window* owner) : QWidget(owner), owner_(owner) {
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(false);
  resize(owner->width(), kHeight);
}

TitleStrip::~TitleStrip() = default;

void TitleStrip::setTitle(const QString& title) {
  title_ = title;
  update();
}

void TitleStrip::setHasCloseBox(bool on) {
  close_ = on;
  update();
}

void TitleStrip::setHasCollapseBox(bool on) {
  collapse_ = on;
  update();
}

void TitleStrip::setHasZoomBox(bool on) {
  zoom_ = on;
  update();
}

void TitleStrip::setHasToolbarButton(bool on) {
  toolbar_ = on;
  update();
}

void TitleStrip::setHasMenuButton(bool on) {
  menu_ = on;
  update();
}

void TitleStrip::setResizable(bool on) {
  resizable_ = on;
  update();
}

QRect TitleStrip::partRect(Part part) const {
  const int top = (kHeight - kBox) / 2;
  // Boxes from the left, in this order, each only when shown.
  int x = kGap;
  const std::pair<Part, bool> boxes[] = {
      {Part::Close, close_}, {Part::Collapse, collapse_}, {Part::Zoom, zoom_}};
  int leftEnd = kGap;
  for (const auto& [which, shown] : boxes) {
    if (!shown) continue;
    if (which == part) return QRect(x, top, kBox, kBox);
    x += kBox + kGap;
    leftEnd = x;
  }
  // Parts from the right.
  int right = width();
  if (resizable_) {
    if (part == Part::Grip) return QRect(right - kGripW, 0, kGripW, kHeight);
    right -= kGripW;
  }
  if (toolbar_) {
    right -= kGap + kPillW;
    if (part == Part::Toolbar) return QRect(right, (kHeight - kPillH) / 2, kPillW, kPillH);
  }
  if (menu_) {
    right -= kGap + kMenuW;
    if (part == Part::Menu) return QRect(right, 1, kMenuW, kHeight - 2);
  }
  if (part == Part::Title) return QRect(leftEnd, 0, std::max(0, right - leftEnd), kHeight);
  return {};
}

TitleStrip::Part TitleStrip::partAt(const QPoint& local) const {
  for (Part part :
       {Part::Close, Part::Collapse, Part::Zoom, Part::Toolbar, Part::Menu, Part::Grip}) {
    // A little slack around the small boxes makes them easier to hit.
    const QRect r = partRect(part);
    if (!r.isEmpty() && r.adjusted(-1, -3, 1, 3).contains(local)) return part;
  }
  return rect().contains(local) ? Part::Title : Part::None;
}

void TitleStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient bg(0, 0, 0, kHeight);
  bg.setColorAt(0, QColor(0xec, 0xec, 0xec));
  bg.setColorAt(1, QColor(0xcf, 0xcf, 0xcf));
  p.fillRect(rect(), bg);
  p.setPen(QColor(0xa0, 0xa0, 0xa0));
  p.drawLine(0, kHeight - 1, width(), kHeight - 1);

  const QColor boxColours[] = {QColor(0xe0, 0x55, 0x4a), QColor(0xe8, 0xb3, 0x3a),
                               QColor(0x5c, 0xb8, 0x48)};
  const Part boxes[] = {Part::Close, Part::Collapse, Part::Zoom};
  for (int i = 0; i < 3; ++i) {
    const QRect r = partRect(boxes[i]);
    if (r.isEmpty()) continue;
    p.setPen(boxColours[i].darker(140));
    p.setBrush(pressed_ == boxes[i] ? boxColours[i].darker(130) : boxColours[i]);
    p.drawEllipse(r);
  }

  if (const QRect r = partRect(Part::Toolbar); !r.isEmpty()) {
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(pressed_ == Part::Toolbar ? QColor(0xb0, 0xb0, 0xb0) : QColor(0xf6, 0xf6, 0xf6));
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), kPillH / 2.0, kPillH / 2.0);
  }

  if (const QRect r = partRect(Part::Menu); !r.isEmpty()) {
    // A small downward triangle.
    QPainterPath arrow;
    const QPointF c = QRectF(r).center();
    arrow.moveTo(c.x() - 4, c.y() - 2);
    arrow.lineTo(c.x() + 4, c.y() - 2);
    arrow.lineTo(c.x(), c.y() + 3);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(pressed_ == Part::Menu ? QColor(0x20, 0x20, 0x20) : QColor(0x50, 0x50, 0x50));
    p.drawPath(arrow);
  }

  if (const QRect r = partRect(Part::Grip); !r.isEmpty()) {
    p.setPen(QColor(0x90, 0x90, 0x90));
    for (int i = 0; i < 3; ++i) {
      const int off = 3 + 3 * i;
      p.drawLine(r.right() - off, r.bottom() - 2, r.right() - 2, r.bottom() - off);
    }
  }

  const QRect titleRect = partRect(Part::Title);
  if (!title_.isEmpty() && !titleRect.isEmpty()) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QColor(0x30, 0x30, 0x30));
    // The title is centred on the whole strip when it fits between the parts.
    const QFontMetrics fm(f);
    const QString text = fm.elidedText(title_, Qt::ElideRight, titleRect.width());
    QRect r = rect();
    const int w = fm.horizontalAdvance(text);
    if ((width() - w) / 2 < titleRect.left() || (width() + w) / 2 > titleRect.right())
      r = titleRect;
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text);
  }
}

void TitleStrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  pressed_ = partAt(event->position().toPoint());
  pressGlobal_ = event->globalPosition();
  ownerStart_ = QPoint(owner_->Left(), owner_->Top());
  sizeStart_ = QSize(owner_->Width(), owner_->Height());
  manualMove_ = false;
  if (pressed_ == Part::Menu) {
    const QRect r = partRect(Part::Menu);
    const QPoint at = mapToGlobal(r.bottomLeft() + QPoint(0, 1));
    pressed_ = Part::None;
    emit menuClicked(at);
    return;
  }
  update();
}

void TitleStrip::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  // The travel from the press, rounded once: with a scale factor the pointer moves in
  // fractions of our pixels, and rounding each position first would lose or add some.
  const QPoint delta = (event->globalPosition() - pressGlobal_).toPoint();
  if (pressed_ == Part::Grip) {
    owner_->userResizeTo(sizeStart_ + QSize(delta.x(), delta.y()));
    return;
  }
  if (pressed_ != Part::Title) return;
  if (!manualMove_) {
    if (delta.manhattanLength() < QApplication::startDragDistance()) return;
    // Let the window manager move the window when there is one; without one,
    // follow the pointer ourselves. The strip is part of the window it moves, so the
    // window manager sees the press where the pointer is.
    // The window first follows the travel so far: the window manager moves it on from
    // where the pointer is when it takes over.
    owner_->userMoveTo(ownerStart_ + delta);
    if (owner_->handOverMove(event->globalPosition())) {
      owner_->userSystemMoveStarted();
      pressed_ = Part::None;
      return;
    }
    manualMove_ = true;
  }
  owner_->userMoveTo(ownerStart_ + delta);
}

void TitleStrip::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  const Part pressed = pressed_;
  pressed_ = Part::None;
  update();
  const QPoint local = event->position().toPoint();
  const int clicks = clickCount_ > 0 ? clickCount_ : 1;
  clickCount_ = 0;
  if (pressed != Part::None && pressed == partAt(local)) {
    switch (pressed) {
      case Part::Close:
        emit closeClicked();
        return;
      case Part::Collapse:
        emit collapseClicked();
        return;
      case Part::Zoom:
        emit zoomClicked();
        return;
      case Part::Toolbar:
        emit toolbarClicked();
        return;
      default:
        break;
    }
  }
  if (pressed == Part::Title && !manualMove_) emit mouseReleased(local, clicks);
  manualMove_ = false;
}

void TitleStrip::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  const QPoint local = event->position().toPoint();
  pressed_ = partAt(local);
  pressGlobal_ = event->globalPosition();
  ownerStart_ = QPoint(owner_->Left(), owner_->Top());
  sizeStart_ = QSize(owner_->Width(), owner_->Height());
  manualMove_ = false;
  if (pressed_ == Part::Title) {
    clickCount_ = 2;
    emit doubleClicked(local);
  } else if (pressed_ == Part::Menu) {
    pressed_ = Part::None;
  }
  update();
}
