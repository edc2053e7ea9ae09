#include "keyboard/window/TitleBarEvents.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "framework/TitleStrip.h"
#include "framework/Window.h"
#include "platform/Platform.h"

namespace {

// The modifier keys as the program counts them: Command 1, Shift 2, Option 8, Control 16.
int modifierBits(Qt::KeyboardModifiers mods) {
  int bits = 0;
  if (mods & Qt::MetaModifier) bits |= 1;
  if (mods & Qt::ShiftModifier) bits |= 2;
  if (mods & Qt::AltModifier) bits |= 8;
  if (mods & Qt::ControlModifier) bits |= 16;
  return bits;
}

int buttonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 3;
    default:
      return 0;
  }
}

bool run(const std::function<bool()>& handler) { return handler && handler(); }

}  // namespace

TitleBarEvents::TitleBarEvents(QObject* parent) : QObject(parent) {}

TitleBarEvents::~TitleBarEvents() { stopListening(); }

void TitleBarEvents::Listen(Window* window) {
  stopListening();
  window_ = window;
  if (!window) return;
  window->installEventFilter(this);
  // Clicks in the content region come from the content, below the title strip.
  content_ = window->content();
  if (content_ != window) content_->installEventFilter(this);
  connectStrip();
}

void TitleBarEvents::stopListening() {
  disconnectStrip();
  if (window_) window_->removeEventFilter(this);
  if (content_) content_->removeEventFilter(this);
  window_ = nullptr;
  content_ = nullptr;
  ownMinimise_ = ownMaximise_ = false;
}

void TitleBarEvents::disconnectStrip() {
  for (const QMetaObject::Connection& c : std::as_const(connections_)) disconnect(c);
  connections_.clear();
  strip_ = nullptr;
}

// The window may replace its title strip (when it is switched off and on again); the
// events follow the strip it has now.
void TitleBarEvents::connectStrip() {
  TitleStrip* strip = window_ ? window_->titleStrip() : nullptr;
  if (strip == strip_) return;
  disconnectStrip();
  strip_ = strip;
  if (!strip) return;
  connections_ << connect(strip, &TitleStrip::toolbarClicked, this,
                          [this] { run(WindowToolbarButtonClicked); });
  connections_ << connect(strip, &TitleStrip::collapseClicked, this, [this] { onCollapseBox(); });
  connections_ << connect(strip, &TitleStrip::zoomClicked, this, [this] { onZoomBox(); });
  connections_ << connect(
      strip, &TitleStrip::mouseReleased, this,
      [this](QPoint localPos, int clickCount) { onStripReleased(localPos, clickCount); });
}

void TitleBarEvents::onCollapseBox() {
  if (!window_ || run(WindowCollapse)) return;
  ownMinimise_ = true;
  window_->showMinimized();
}

void TitleBarEvents::onZoomBox() {
  if (!window_ || run(WindowZoom)) return;
  if (window_->isMaximized()) {
    window_->showNormal();
  } else {
    ownMaximise_ = true;
    window_->showMaximized();
  }
}

void TitleBarEvents::onStripReleased(QPoint localPos, int clickCount) {
  if (!MouseUp || !strip_) return;
  const QPoint global = strip_->mapToGlobal(localPos);
  MouseUp(float(global.x()), float(global.y()), modifierBits(QGuiApplication::keyboardModifiers()),
          1, clickCount, 0);
}

void TitleBarEvents::onStateChange(Qt::WindowStates oldState) {
  const Qt::WindowStates now = window_->windowState();
  const bool wasMinimised = oldState & Qt::WindowMinimized;
  const bool isMinimised = now & Qt::WindowMinimized;
  if (isMinimised && !wasMinimised) {
    // Minimised by the window system (a task bar, a pager, a key): reported once the
    // change is through, so that undoing it reaches the window system; the collapse box
    // reported its own before asking.
    if (ownMinimise_)
      ownMinimise_ = false;
    else
      afterStateChange(Qt::WindowMinimized, WindowCollapse);
  } else if (wasMinimised && !isMinimised) {
    run(WindowExpanded);
  }
  const bool wasMaximised = oldState & Qt::WindowMaximized;
  const bool isMaximised = now & Qt::WindowMaximized;
  if (isMaximised && !wasMaximised) {
    if (ownMaximise_)
      ownMaximise_ = false;
    else
      afterStateChange(Qt::WindowMaximized, WindowZoom);
  }
  // Full screen has no title-bar event: a window the user may not resize refuses it.
  if ((now & Qt::WindowFullScreen) && !(oldState & Qt::WindowFullScreen))
    afterStateChange(Qt::WindowFullScreen, [this] { return !window_->isResizable(); });
}

void TitleBarEvents::afterStateChange(Qt::WindowState state, std::function<bool()> handler) {
  QTimer::singleShot(0, this, [this, state, handler = std::move(handler)] {
    if (!window_ || !(window_->windowState() & state)) return;
    // Handled: the window does not keep the state.
    if (!run(handler) || !window_->isVisible()) return;
    window_->setWindowState(window_->windowState() & ~state);
    if (state == Qt::WindowMinimized && platform::Platform::hasInstance())
      platform::Platform::instance().effects().deiconify(window_);
  });
}

bool TitleBarEvents::eventFilter(QObject* watched, QEvent* event) {
  if (!window_ || (watched != window_ && watched != content_)) return false;
  if (watched == content_ && event->type() == QEvent::MouseButtonPress)
    return contentPressed(static_cast<QMouseEvent*>(event));
  if (watched != window_) return false;
  switch (event->type()) {
    case QEvent::WindowStateChange:
      onStateChange(static_cast<QWindowStateChangeEvent*>(event)->oldState());
      break;
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
      // A new strip is only half built when it is added; look once it is done.
      QMetaObject::invokeMethod(
          this, [this] { connectStrip(); }, Qt::QueuedConnection);
      break;
    case QEvent::MouseButtonPress:
      // Without a strip the content is the window itself.
      if (content_ == window_) return contentPressed(static_cast<QMouseEvent*>(event));
      break;
    default:
      break;
  }
  return false;
}

bool TitleBarEvents::contentPressed(const QMouseEvent* mouse) {
  if (!WindowClickContentRgn) return false;
  const int handle = static_cast<int>(window_->internalWinId());
  const QPointF global = mouse->globalPosition();
  const QPointF local = mouse->position();
  return WindowClickContentRgn(handle, handle, float(global.x()), float(global.y()),
                               float(local.x()), float(local.y()), modifierBits(mouse->modifiers()),
                               buttonNumber(mouse->button()), 1, 0);
}
