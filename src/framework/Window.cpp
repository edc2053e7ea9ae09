#include "framework/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEnterEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QShowEvent>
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
  setGeometry(rect);
  applying_ = wasApplying;
  knownSize_ = size();
  knownPos_ = geometry().topLeft();
  rememberRequestedSize(knownSize_);
  placeStrip();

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

void Window::updateSizeLimits() { updateSizeLimits(size()); }

void Window::updateSizeLimits(const QSize& target) {
  int minW = std::min(minWidth_, target.width());
  int minH = std::min(minHeight_, target.height());
  int maxW = std::max(maxWidth_, minW);
  int maxH = std::max(maxHeight_, minH);
  if (!resizable_) {
    minW = maxW = std::clamp(target.width(), 0, QWIDGETSIZE_MAX);
    minH = maxH = std::clamp(target.height(), 0, QWIDGETSIZE_MAX);
  }
  const bool wasApplying = applying_;
  applying_ = true;
  setMinimumSize(std::max(minW, 0), std::max(minH, 0));
  setMaximumSize(maxW, maxH);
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
  if (on) {
    strip_ = new TitleStrip(this);
    strip_->setTitle(windowTitle());
    strip_->setResizable(resizable_);
    placeStrip();
    if (isVisible() && !isMinimized()) strip_->show();
  } else {
    delete strip_;
    strip_ = nullptr;
  }
}

QRect Window::outerRect() const {
  const int strip = strip_ && strip_->isVisible() ? TitleStrip::kHeight : 0;
  return QRect(knownPos_.x(), knownPos_.y() - strip, knownSize_.width(),
               knownSize_.height() + strip);
}

void Window::placeStrip() {
  if (!strip_) return;
  const QRect g(knownPos_, knownSize_);
  strip_->setGeometry(g.x(), g.y() - TitleStrip::kHeight, g.width(), TitleStrip::kHeight);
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
  updateSizeLimits(size());
}

void Window::applyFlags(Qt::WindowFlags flags) {
  if (flags == windowFlags()) return;
  // Changing the flags re-creates the native window and hides it; put it back as it was.
  const bool wasVisible = isVisible();
  const QRect g(knownPos_, knownSize_);
  const bool wasApplying = applying_;
  applying_ = true;
  setWindowFlags(flags);
  setGeometry(g);
  if (wasVisible) show();
  applying_ = wasApplying;
  knownSize_ = size();
  knownPos_ = geometry().topLeft();
  if (strip_) {
    Qt::WindowFlags stripFlags = strip_->windowFlags();
    stripFlags.setFlag(Qt::WindowStaysOnTopHint, flags.testFlag(Qt::WindowStaysOnTopHint));
    if (stripFlags != strip_->windowFlags()) {
      const bool stripVisible = strip_->isVisible();
      strip_->setWindowFlags(stripFlags);
      if (stripVisible) strip_->show();
    }
    placeStrip();
  }
}

void Window::rememberRequestedSize(const QSize& size) {
  requestedSizes_.removeAll(size);
  requestedSizes_.append(size);
  if (requestedSizes_.size() > kRememberedSizes) requestedSizes_.removeFirst();
}

void Window::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeStrip();
  // Every size we pass through (limits change on the way) goes to the window system too.
  if (applying_) rememberRequestedSize(size());
  if (applying_ || size() == knownSize_) return;
  if (event->spontaneous() && requestedSizes_.contains(size())) {
    // The window system reports a size we asked for before the last one: our own
    // resize arriving late, not a drag. The last size holds.
    QTimer::singleShot(0, this, &Window::restoreKnownGeometry);
    return;
  }
  knownSize_ = size();
  if (!isVisible()) {
    pendingResized_ = true;
    return;
  }
  // The window system resized us (a user drag): run the handler once it settles.
  userResizeTimer_.start();
}

void Window::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  placeStrip();
  const QPoint pos = geometry().topLeft();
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
  if (geometry() == known) return;
  const bool wasApplying = applying_;
  applying_ = true;
  setGeometry(known);
  applying_ = wasApplying;
  placeStrip();
}

void Window::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) {
    mappedAt_.start();
    systemMove_ = false;
    if (geometry().topLeft() != knownPos_ || size() != knownSize_) restoreKnownGeometry();
  }
  if (pendingMoved_) {
    pendingMoved_ = false;
    runMoved();
  }
  if (pendingResized_) {
    pendingResized_ = false;
    runResized();
  }
  if (strip_ && isVisible() && !isMinimized()) {
    placeStrip();
    strip_->show();
  }
}

void Window::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (strip_ && !event->spontaneous()) strip_->hide();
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
  Event_MouseExit();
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
      if (strip_) strip_->setVisible(isVisible() && !isMinimized());
      break;
    default:
      break;
  }
}

void Window::userMoveTo(const QPoint& topLeft) { applyGeometry(QRect(topLeft, knownSize_)); }

void Window::userResizeTo(const QSize& wanted) {
  const int minW = std::max(minWidth_, 1);
  const int minH = std::max(minHeight_, 1);
  const QSize size(std::clamp(wanted.width(), minW, std::max(maxWidth_, minW)),
                   std::clamp(wanted.height(), minH, std::max(maxHeight_, minH)));
  if (size == this->size()) return;
  const bool wasApplying = applying_;
  applying_ = true;
  updateSizeLimits(size);
  resize(size);
  applying_ = wasApplying;
  knownSize_ = this->size();
  placeStrip();
  if (isVisible()) userResizeTimer_.start();
}
