#include "framework/BevelButton.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>

namespace {
// One frame at 60 Hz: later than a quick click's release, sooner than the eye notices.
constexpr int kPressedFaceDelayMs = 16;
}  // namespace

BevelButton::BevelButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QAbstractButton::clicked, this, &BevelButton::onClicked);
}

BevelButton::~BevelButton() = default;

void BevelButton::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  // QAbstractButton::setText would turn "&x" into an Alt shortcut; the caption is
  // only ever drawn by us.
  update();
}

QString BevelButton::displayedText(const QString& caption) {
  QString shown;
  shown.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&')) {
      // "&&" shows one "&"; a lone "&" only marks the next character.
      if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
        shown += QLatin1Char('&');
        ++i;
      }
      continue;
    }
    shown += caption[i];
  }
  return shown;
}

void BevelButton::setTextSize(int pixels) {
  textSize_ = pixels;
  update();
}

void BevelButton::setBold(bool bold) {
  bold_ = bold;
  update();
}

QFont BevelButton::captionFont() const {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(std::max(1, textSize_));
  f.setBold(bold_);
  return f;
}

void BevelButton::setBevel(int bevel) {
  bevel_ = bevel;
  update();
}

void BevelButton::setValue(bool value) {
  if (value == value_) return;
  value_ = value;
  update();
}

void BevelButton::setButtonType(int type) { buttonType_ = type; }

void BevelButton::setIconImage(const QImage& image) {
  icon_ = image;
  update();
}

void BevelButton::clearIconImage() {
  icon_ = QImage();
  update();
}

void BevelButton::AddRow(const QString& row) {
  rows_.append(row);
  separators_.append(false);
}

void BevelButton::AddSeparator() {
  rows_.append(QString());
  separators_.append(true);
}

void BevelButton::DeleteAllRows() {
  rows_.clear();
  separators_.clear();
  menuValue_ = -1;
}

QString BevelButton::List(int row) const { return rows_.value(row); }

void BevelButton::setHasMenu(int hasMenu) { hasMenu_ = hasMenu; }

void BevelButton::setTextColor(const QColor& color) {
  textColor_ = color;
  update();
}

QSize BevelButton::sizeHint() const {
  const QFontMetrics fm(captionFont());
  const QSize text = fm.size(0, displayedText(caption_));
  return QSize(std::max(text.width() + 12, 24), std::max(text.height() + 8, 20));
}

void BevelButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const bool pressed = value_ || isDown();
  // Bevel 0 is a flat key with a thin frame; higher bevels are rounder and raised.
  const int level = std::clamp(bevel_, 0, 3);
  const qreal radius = 2.0 + level * 1.5;
  const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);

  QColor face = isEnabled() ? QColor(0xf4, 0xf4, 0xf4) : QColor(0xe6, 0xe6, 0xe6);
  if (pressed) face = QColor(0xb8, 0xc4, 0xd6);
  if (level == 0) {
    p.setBrush(face);
  } else {
    QLinearGradient g(frame.topLeft(), frame.bottomLeft());
    const int spread = 10 * level;
    g.setColorAt(0, pressed ? face.darker(100 + spread) : face.lighter(100 + spread / 2));
    g.setColorAt(1, pressed ? face.lighter(100 + spread / 2) : face.darker(100 + spread));
    p.setBrush(g);
  }
  p.setPen(QPen(pressed ? QColor(0x60, 0x6c, 0x80) : QColor(0x8c, 0x8c, 0x8c), 1));
  p.drawRoundedRect(frame, radius, radius);

  if (level > 0 && !pressed) {
    // A highlight along the top edge gives the raised look.
    p.setPen(QPen(QColor(255, 255, 255, 170), 1));
    p.drawLine(QPointF(frame.left() + radius, frame.top() + 1),
               QPointF(frame.right() - radius, frame.top() + 1));
  }

  const QRect inner = rect().adjusted(2, 2, -2, -2);
  if (!icon_.isNull()) {
    const bool fits = icon_.width() <= inner.width() && icon_.height() <= inner.height();
    const QSize s = fits ? icon_.size() : icon_.size().scaled(inner.size(), Qt::KeepAspectRatio);
    const QRect target(inner.x() + (inner.width() - s.width()) / 2,
                       inner.y() + (inner.height() - s.height()) / 2, s.width(), s.height());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, icon_);
  }

  const QString text = displayedText(caption_);
  if (!text.isEmpty()) {
    p.setFont(captionFont());
    QColor ink = textColor_.isValid() ? textColor_ : QColor(Qt::black);
    if (!isEnabled()) ink = QColor(0x9a, 0x9a, 0x9a);
    p.setPen(ink);
    // Never elided and never clipped to the button's padding.
    p.drawText(rect(), Qt::AlignCenter | Qt::TextDontClip, text);
  }

  if (hasMenu_ != 0) {
    // A small arrow marks the pop-up.
    const QPointF c(width() - 6.0, height() - 6.0);
    QPainterPath arrow;
    arrow.moveTo(c.x() - 3, c.y() - 1.5);
    arrow.lineTo(c.x() + 3, c.y() - 1.5);
    arrow.lineTo(c.x(), c.y() + 2);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.drawPath(arrow);
  }
}

void BevelButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractButton::mousePressEvent(event);
    return;
  }
  const QPoint at = event->position().toPoint();
  if (MouseDown && MouseDown(at.x(), at.y())) {
    // The owner takes this press: it gets the release, and no click follows.
    takenOver_ = true;
    setDown(true);
    event->accept();
    return;
  }
  takenOver_ = false;
  if (hasMenu_ != 0) {
    // The rows open when the button is released, so that the press and its release
    // both belong to the button before the rows take the pointer.
    event->accept();
    menuPressed_ = true;
    setDown(true);
    return;
  }
  // The pressed face is drawn a frame later rather than at once, as Qt's own press does:
  // a paint now holds up the release that follows at once on a quick click, and the key's
  // keystroke follows that release. A press held longer shows the face a frame late.
  setUpdatesEnabled(false);
  QAbstractButton::mousePressEvent(event);
  QTimer::singleShot(kPressedFaceDelayMs, this, [this] { showFace(); });
}

void BevelButton::showFace() {
  if (!updatesEnabled()) setUpdatesEnabled(true);  // schedules the paint
}

void BevelButton::mouseReleaseEvent(QMouseEvent* event) {
  if (takenOver_ && event->button() == Qt::LeftButton) {
    takenOver_ = false;
    setDown(false);
    event->accept();
    const QPoint at = event->position().toPoint();
    if (MouseUp) MouseUp(at.x(), at.y());
    return;
  }
  if (menuPressed_ && event->button() == Qt::LeftButton) {
    menuPressed_ = false;
    event->accept();
    if (rect().contains(event->position().toPoint()))
      showRows();
    else
      setDown(false);
    return;
  }
  // A click runs the action before the button is drawn released: Qt's own release
  // repaints at once, which waits for the window system, and a key's keystroke must not
  // wait for that. The released face is drawn in the next paint.
  if (event->button() == Qt::LeftButton && isDown() && hitButton(event->position().toPoint())) {
    event->accept();
    setDown(false);
    emit released();
    const QPointer<BevelButton> alive(this);  // the action may close the button's window
    emit clicked(false);
    if (alive) showFace();  // the released face, in the next paint
    return;
  }
  QAbstractButton::mouseReleaseEvent(event);
}

void BevelButton::mouseMoveEvent(QMouseEvent* event) {
  if (takenOver_) {
    event->accept();
    return;
  }
  QAbstractButton::mouseMoveEvent(event);
}

void BevelButton::enterEvent(QEnterEvent* event) {
  QAbstractButton::enterEvent(event);
  // Qt tells a disabled button that the pointer came in; a disabled key does nothing
  // with it: no highlight and no dwell that would click it.
  if (MouseEnter && isEnabled()) MouseEnter();
}

void BevelButton::leaveEvent(QEvent* event) {
  QAbstractButton::leaveEvent(event);
  if (MouseExit) MouseExit();
}

void BevelButton::onClicked() {
  if (buttonType_ == 1) setValue(!value_);
  if (Action) Action();
}

void BevelButton::showRows() {
  // The rows pop up under the button; choosing one sets MenuValue and runs Action.
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("BevelButtonRows"));
  // Not a popup of the window system's kind: such a popup grabs the keyboard, which takes
  // the focus from the application being typed into. The rows take no focus and grab
  // only the pointer, so that a click elsewhere still closes them.
  menu->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                       Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint);
  menu->setAttribute(Qt::WA_ShowWithoutActivating);
  for (int i = 0; i < rows_.size(); ++i) {
    if (separators_.value(i)) {
      menu->addSeparator();
      continue;
    }
    QString text = rows_[i];
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    QAction* action = menu->addAction(text);
    if (i == menuValue_) {
      action->setCheckable(true);
      action->setChecked(true);
    }
    connect(action, &QAction::triggered, this, [this, menu, i] {
      menu->hide();
      chooseRow(i);
    });
  }
  setDown(true);
  connect(menu, &QMenu::aboutToHide, this, [this, menu] {
    setDown(false);
    if (QWindow* window = menu->windowHandle()) window->setMouseGrabEnabled(false);
    menu->deleteLater();
  });
  menu->popup(mapToGlobal(QPoint(0, height())));
  grabPointerFor(menu);
}

namespace {

// Closes the rows on a press outside them (while they hold the pointer, every press
// comes to them).
class OutsidePress : public QObject {
 public:
  explicit OutsidePress(QMenu* menu) : QObject(menu), menu_(menu) {
    menu->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress) return false;
    const auto* press = static_cast<QMouseEvent*>(event);
    if (menu_->rect().contains(press->position().toPoint())) return false;
    menu_->hide();
    return true;
  }

 private:
  QMenu* menu_;
};

}  // namespace

void BevelButton::grabPointerFor(QMenu* menu) {
  new OutsidePress(menu);
  // The grab succeeds once the window system shows the rows; until then it is asked again.
  auto* retry = new QTimer(menu);
  auto tries = std::make_shared<int>(0);
  const auto grab = [menu, retry, tries] {
    QWindow* window = menu->windowHandle();
    if (!menu->isVisible() || ++*tries > 50 || (window && window->setMouseGrabEnabled(true)))
      retry->stop();
  };
  connect(retry, &QTimer::timeout, menu, grab);
  retry->start(20);
  grab();
}

void BevelButton::chooseRow(int row) {
  menuValue_ = row;
  if (Action) Action();
}
