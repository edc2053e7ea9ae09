#include "framework/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "framework/TitleStrip.h"

namespace {
// User resizes arrive as a stream of configure events while a drag lasts; the
// resized handler runs once when the stream pauses.
constexpr int kUserResizeSettleMs = 100;
// A window manager places a window it maps within this time; a move of its own then is
// not the user's.
constexpr int kPlacementMs = 1500;
// How many sizes set by code are remembered to tell the window system's late echoes.
constexpr qsizetype kRememberedSizes = 8;
}  // namespace

Window::Window(QWidget* parent) : QWidget(parent, Qt::Window) {
  userResizeTimer_.setSingleShot(true);
  userResizeTimer_.setInterval(kUserResizeSettleMs);
  connect(&userResizeTimer_, &QTimer::timeout, this, [this] { runResized(); });
  knownSize_ = size();
  knownPos_ = geometry().topLeft();
}

Window::~Window() = default;

int Window::stripHeight() const { return strip_ ? TitleStrip::kHeight : 0; }

QRect Window::outerOf(const QRect& content) const {
  return content.adjusted(0, -stripHeight(), 0, 0);
}

QPoint Window::contentPos() const { return geometry().topLeft() + QPoint(0, stripHeight()); }

QSize Window::contentSize() const { return QSize(width(), std::max(0, height() - stripHeight())); }

// Sets the top-level geometry that puts the content at `content`.
void Window::setOuterGeometry(const QRect& content) {
  setGeometry(outerOf(content));
  placeStrip();
}

// The window's place is the one the program set or the user chose; a late report of
// the window system about an older request does not change it.
int Window::Left() const { return knownPos_.x(); }
int Window::Top() const { return knownPos_.y(); }
int Window::Width() const { return knownSize_.width(); }
int Window::Height() const { return knownSize_.height(); }

void Window::setLeft(int left) { applyGeometry(QRect(QPoint(left, Top()), knownSize_)); }
void Window::setTop(int top) { applyGeometry(QRect(QPoint(Left(), top), knownSize_)); }

void Window::setWidth(int width) { setSize(width, Height()); }
void Window::setHeight(int height) { setSize(Width(), height); }

void Window::setSize(int width, int height) {
  applyGeometry(QRect(knownPos_, QSize(width, height)));
}

void Window::applyGeometry(const QRect& rect) {
  const QSize oldSize = knownSize_;
  const QPoint oldPos = knownPos_;
  const bool wasApplying = applying_;
  applying_ = true;
  // Qt would clamp the size to its minimum; a size set by code lowers that minimum
  // first (the limits bound only the user's drags).
  updateSizeLimits(rect.size());
  setOuterGeometry(rect);
  applying_ = wasApplying;
  knownSize_ = contentSize();
  knownPos_ = contentPos();
  rememberRequestedSize(knownSize_);

  const bool moved = knownPos_ != oldPos;
  const bool resized = knownSize_ != oldSize;
  if (isVisible()) {
    if (moved) runMoved();
    if (resized) runResized();
  } else {
    pendingMoved_ = pendingMoved_ || moved;
    pendingResized_ = pendingResized_ || resized;
  }
}

void Window::updateSizeLimits() { updateSizeLimits(contentSize()); }

void Window::updateSizeLimits(const QSize& target) {
  int minW = std::min(minWidth_, target.width());
  int minH = std::min(minHeight_, target.height());
  int maxW = std::max(maxWidth_, minW);
  int maxH = std::max(maxHeight_, minH);
  if (!resizable_) {
    minW = maxW = std::clamp(target.width(), 0, QWIDGETSIZE_MAX);
    minH = maxH = std::clamp(target.height(), 0, QWIDGETSIZE_MAX);
  }
  // The limits are the content's; the top-level window adds the strip.
  const int strip = stripHeight();
  const bool wasApplying = applying_;
  applying_ = true;
  setMinimumSize(std::max(minW, 0), std::max(minH, 0) + strip);
  setMaximumSize(maxW, std::min(maxH, QWIDGETSIZE_MAX - strip) + strip);
  applying_ = wasApplying;
}

void Window::setMinWidth(int w) {
  minWidth_ = w;
  applyLimitsNow();
}

void Window::setMinHeight(int h) {
  minHeight_ = h;
  applyLimitsNow();
}

void Window::setMaxWidth(int w) {
  maxWidth_ = w;
  applyLimitsNow();
}

void Window::setMaxHeight(int h) {
  maxHeight_ = h;
  applyLimitsNow();
}

void Window::applyLimitsNow() {
  // A maximum below the current size shrinks the window, as a set from code would.
  const QSize target(std::min(Width(), std::max(maxWidth_, 0)),
                     std::min(Height(), std::max(maxHeight_, 0)));
  if (target != knownSize_) {
    applyGeometry(QRect(knownPos_, target));
  } else {
    updateSizeLimits(knownSize_);
  }
}

void Window::runResized() {
  if (inResized_) return;
  userResizeTimer_.stop();
  inResized_ = true;
  Event_Resized();
  inResized_ = false;
}

void Window::finishUserResize() {
  if (userResizeTimer_.isActive()) runResized();
}

void Window::runMoved() {
  if (inMoved_) return;
  inMoved_ = true;
  Event_Moved();
  inMoved_ = false;
}

QString Window::Title() const { return windowTitle(); }

void Window::setTitle(const QString& title) {
  setWindowTitle(title);
  if (strip_) strip_->setTitle(title);
}

bool Window::Visible() const { return isVisible(); }

void Window::Show() {
  if (isMinimized()) showNormal();
  show();
  if (!noFocus_) raise();
}

void Window::Hide() { hide(); }

bool Window::Close() { return closeWith(false); }
bool Window::closeForQuit() { return closeWith(true); }

bool Window::closeAllForQuit() {
  const QWidgetList widgets = QApplication::topLevelWidgets();
  for (QWidget* widget : widgets) {
    auto* window = qobject_cast<Window*>(widget);
    if (window && !window->closedDone_ && !window->closeForQuit()) return false;
  }
  return true;
}

bool Window::closeWith(bool appQuitting) {
  if (closedDone_ || closeStage_ == CloseStage::Closing) return true;
  if (closeStage_ == CloseStage::Asking) return false;
  closeStage_ = CloseStage::Asking;
  const bool cancelled = Event_CancelClose(appQuitting);
  if (cancelled) {
    closeStage_ = CloseStage::None;
    return false;
  }
  closeStage_ = CloseStage::Closing;
  userResizeTimer_.stop();
  Event_Close();
  closedDone_ = true;
  hide();
  emit closed();
  deleteLater();
  return true;
}

void Window::runOpen() {
  if (opened_) return;
  opened_ = true;
  Event_Open();
}

void Window::setHasTitleStrip(bool on) {
  if (on == (strip_ != nullptr)) return;
  if (on && !content_) {
    // The controls move below the strip once, and stay there with or without it.
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("content"));
    content_->setGeometry(rect());
    const QObjectList children = this->children();
    for (QObject* child : children) {
      auto* widget = qobject_cast<QWidget*>(child);
      if (!widget || widget == content_ || widget->isWindow()) continue;
      const bool shown = !widget->isHidden();
      const QRect g = widget->geometry();
      widget->setParent(content_);
      widget->setGeometry(g);
      widget->setVisible(shown);
    }
    content_->show();
  }
  if (on) {
    strip_ = new TitleStrip(this);
    strip_->setTitle(windowTitle());
    strip_->setResizable(resizable_);
    strip_->show();
  } else {
    delete strip_;
    strip_ = nullptr;
  }
  // The content stays where it is; the window grows or shrinks above it.
  const bool wasApplying = applying_;
  applying_ = true;
  updateSizeLimits(knownSize_);
  setOuterGeometry(QRect(knownPos_, knownSize_));
  applying_ = wasApplying;
}

QRect Window::outerRect() const { return outerOf(QRect(knownPos_, knownSize_)); }

void Window::placeStrip() {
  const int strip = stripHeight();
  if (strip_) strip_->setGeometry(0, 0, width(), strip);
  if (content_) content_->setGeometry(0, strip, width(), std::max(0, height() - strip));
}

void Window::setFrameless(bool on) {
  if (on == frameless_) return;
  frameless_ = on;
  applyFlags(windowFlags().setFlag(Qt::FramelessWindowHint, on));
}

void Window::setNoFocusWindow(bool on) {
  if (on == noFocus_) return;
  noFocus_ = on;
  Qt::WindowFlags flags = windowFlags();
  flags.setFlag(Qt::WindowDoesNotAcceptFocus, on);
  if (on) flags |= Qt::Tool | Qt::WindowStaysOnTopHint;
  setAttribute(Qt::WA_ShowWithoutActivating, on);
  applyFlags(flags);
}

void Window::setResizable(bool on) {
  resizable_ = on;
  if (strip_) strip_->setResizable(on);
  updateSizeLimits(contentSize());
}

void Window::applyFlags(Qt::WindowFlags flags) {
  if (flags == windowFlags()) return;
  // Changing the flags re-creates the native window and hides it; put it back as it was.
  const bool wasVisible = isVisible();
  const QRect g(knownPos_, knownSize_);
  const bool wasApplying = applying_;
  applying_ = true;
  setWindowFlags(flags);
  setOuterGeometry(g);
  if (wasVisible) show();
  applying_ = wasApplying;
  knownSize_ = contentSize();
  knownPos_ = contentPos();
}

void Window::rememberRequestedSize(const QSize& size) {
  requestedSizes_.removeAll(size);
  requestedSizes_.append(size);
  if (requestedSizes_.size() > kRememberedSizes) requestedSizes_.removeFirst();
}

void Window::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeStrip();
  const QSize size = contentSize();
  // Every size we pass through (limits change on the way) goes to the window system too.
  if (applying_) rememberRequestedSize(size);
  if (applying_ || size == knownSize_) return;
  if (event->spontaneous() && !resizable_ && isVisible()) {
    // The user may not resize the window, so neither may the window system (its full
    // screen or maximise ignores the size limits): the size the program set holds.
    QTimer::singleShot(0, this, &Window::restoreKnownGeometry);
    return;
  }
  if (event->spontaneous() && requestedSizes_.contains(size)) {
    // The window system reports a size we asked for before the last one: our own
    // resize arriving late, not a drag. The last size holds.
    QTimer::singleShot(0, this, &Window::restoreKnownGeometry);
    return;
  }
  knownSize_ = size;
  if (!isVisible()) {
    pendingResized_ = true;
    return;
  }
  // The window system resized us (a user drag): run the handler once it settles.
  userResizeTimer_.start();
}

void Window::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  const QPoint pos = contentPos();
  if (applying_ || pos == knownPos_) return;
  if (event->spontaneous() && !systemMove_ &&
      (!isVisible() || (mappedAt_.isValid() && mappedAt_.elapsed() < kPlacementMs))) {
    // The window manager placed the window as it mapped it, or moved it while it was
    // withdrawn: the window stands where the program put it.
    QTimer::singleShot(0, this, &Window::restoreKnownGeometry);
    return;
  }
  knownPos_ = pos;
  if (!isVisible()) {
    pendingMoved_ = true;
    return;
  }
  runMoved();
}

void Window::restoreKnownGeometry() {
  const QRect known(knownPos_, knownSize_);
  if (geometry() == outerOf(known)) return;
  const bool wasApplying = applying_;
  applying_ = true;
  setOuterGeometry(known);
  applying_ = wasApplying;
}

void Window::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) {
    mappedAt_.start();
    systemMove_ = false;
    if (contentPos() != knownPos_ || contentSize() != knownSize_) restoreKnownGeometry();
  }
  if (pendingMoved_) {
    pendingMoved_ = false;
    runMoved();
  }
  if (pendingResized_) {
    pendingResized_ = false;
    runResized();
  }
}

void Window::closeEvent(QCloseEvent* event) {
  // Closing is ours to do (the window hides and destroys itself), whether the
  // window system asked or code called QWidget::close().
  event->ignore();
  closeWith(false);
}

void Window::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  Event_MouseEnter();
}

void Window::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  // A menu of ours opened from the window takes the pointer with it: the user is still
  // using the window. Whether the pointer left is decided when the menu closes.
  if (QWidget* popup = QApplication::activePopupWidget(); popup && popup != this) {
    if (popupInside_ != popup) {
      if (popupInside_) popupInside_->removeEventFilter(this);
      popupInside_ = popup;
      popup->installEventFilter(this);
    }
    return;
  }
  Event_MouseExit();
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
  if (watched == popupInside_ && event->type() == QEvent::Hide) {
    watched->removeEventFilter(this);
    popupInside_ = nullptr;
    // Once the menu is gone the pointer may be back over the window, or elsewhere.
    QTimer::singleShot(0, this, &Window::reportExitUnlessInside);
  }
  return QWidget::eventFilter(watched, event);
}

void Window::reportExitUnlessInside() {
  if (!isVisible() || QApplication::activePopupWidget()) return;
  if (!outerRect().contains(QCursor::pos()) && !underMouse()) Event_MouseExit();
}

void Window::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  switch (event->type()) {
    case QEvent::ActivationChange:
      if (isActiveWindow())
        Event_Activate();
      else
        Event_Deactivate();
      break;
    case QEvent::WindowStateChange:
      if (isMinimized() &&
          !(static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized))
        QTimer::singleShot(0, this, [this] {
          if (isMinimized()) Event_Minimized();
        });
      break;
    default:
      break;
  }
}

bool Window::handOverMove(const QPointF&) {
  QWindow* handle = windowHandle();
  return handle && handle->startSystemMove();
}

void Window::userMoveTo(const QPoint& topLeft) { applyGeometry(QRect(topLeft, knownSize_)); }

void Window::userResizeTo(const QSize& wanted) {
  const int minW = std::max(minWidth_, 1);
  const int minH = std::max(minHeight_, 1);
  const QSize size(std::clamp(wanted.width(), minW, std::max(maxWidth_, minW)),
                   std::clamp(wanted.height(), minH, std::max(maxHeight_, minH)));
  if (size == contentSize()) return;
  const bool wasApplying = applying_;
  applying_ = true;
  updateSizeLimits(size);
  resize(size + QSize(0, stripHeight()));
  placeStrip();
  applying_ = wasApplying;
  knownSize_ = contentSize();
  if (isVisible()) userResizeTimer_.start();
}
