#include "framework/Window.h"

#include "framework/TitleStrip.h"

Window::Window(QWidget* parent) : QWidget(parent, Qt::Window) {}
Window::~Window() = default;

int Window::Left() const { return geometry().x(); }
void Window::setLeft(int left) { move(left, Top()); }
int Window::Top() const { return geometry().y(); }
void Window::setTop(int top) { move(Left(), top); }
int Window::Width() const { return geometry().width(); }
void Window::setWidth(int width) { resize(width, Height()); }
int Window::Height() const { return geometry().height(); }
void Window::setHeight(int height) { resize(Width(), height); }
void Window::setSize(int width, int height) { resize(width, height); }
void Window::setMinWidth(int w) { minWidth_ = w; }
void Window::setMinHeight(int h) { minHeight_ = h; }
void Window::setMaxWidth(int w) { maxWidth_ = w; }
void Window::setMaxHeight(int h) { maxHeight_ = h; }
QString Window::Title() const { return windowTitle(); }
void Window::setTitle(const QString& title) { setWindowTitle(title); }
bool Window::Visible() const { return isVisible(); }
void Window::Show() { show(); }
void Window::Hide() { hide(); }
bool Window::Close() { return closeWith(false); }
bool Window::closeForQuit() { return closeWith(true); }
bool Window::closeAllForQuit() { return true; }
void Window::runOpen() {
  if (opened_) return;
  opened_ = true;
  Event_Open();
}
void Window::setHasTitleStrip(bool) {}
void Window::setFrameless(bool on) { frameless_ = on; }
void Window::setNoFocusWindow(bool on) { noFocus_ = on; }
void Window::setResizable(bool on) { resizable_ = on; }
void Window::resizeEvent(QResizeEvent* e) { QWidget::resizeEvent(e); }
void Window::moveEvent(QMoveEvent* e) { QWidget::moveEvent(e); }
void Window::showEvent(QShowEvent* e) { QWidget::showEvent(e); }
void Window::hideEvent(QHideEvent* e) { QWidget::hideEvent(e); }
void Window::closeEvent(QCloseEvent* e) { QWidget::closeEvent(e); }
void Window::enterEvent(QEnterEvent* e) { QWidget::enterEvent(e); }
void Window::leaveEvent(QEvent* e) { QWidget::leaveEvent(e); }
void Window::changeEvent(QEvent* e) { QWidget::changeEvent(e); }
bool Window::closeWith(bool appQuitting) {
  if (Event_CancelClose(appQuitting)) return false;
  Event_Close();
  hide();
  emit closed();
  deleteLater();
  return true;
}
void Window::applyGeometry(const QRect&) {}
void Window::runResized() {}
void Window::runMoved() {}
void Window::applyFlags(Qt::WindowFlags) {}
void Window::updateSizeLimits() {}
void Window::placeStrip() {}
void Window::userMoveTo(const QPoint&) {}
void Window::userResizeTo(const QSize&) {}
