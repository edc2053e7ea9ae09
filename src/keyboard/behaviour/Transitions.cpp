// The zoom between the keyboard and the mini window: a throw-away picture of the window
// that leaves shrinks or grows into the rectangle of the one that comes, while the real
// windows are hidden and shown at once. It takes no clicks and no focus, and goes away
// by itself when it is done.

#include "keyboard/behaviour/Transitions.h"

#include <QLabel>
#include <QPropertyAnimation>

#include "framework/Window.h"
#include "keyboard/behaviour/MiniWindow.h"

namespace {

constexpr int kZoomMs = 180;

void zoom(QWidget& from, const QRect& to) {
  if (!from.isVisible() || to.isEmpty()) return;
  auto* ghost = new QLabel();
  ghost->setAttribute(Qt::WA_DeleteOnClose);
  ghost->setAttribute(Qt::WA_ShowWithoutActivating);
  ghost->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                        Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
  ghost->setScaledContents(true);
  ghost->setPixmap(from.grab());
  ghost->setGeometry(from.geometry());
  ghost->show();
  auto* animation = new QPropertyAnimation(ghost, "geometry", ghost);
  animation->setDuration(kZoomMs);
  animation->setStartValue(from.geometry());
  animation->setEndValue(to);
  QObject::connect(animation, &QPropertyAnimation::finished, ghost, &QWidget::close);
  animation->start();
}

QRect rectOf(const Window& w) { return {w.Left(), w.Top(), w.Width(), w.Height()}; }

}  // namespace

namespace behaviour {

void zoomInto(QWidget& from, const Window& to) { zoom(from, rectOf(to)); }

}  // namespace behaviour

void MiniWindowLink::EffettoZoomChiusura() {
  if (const Window* mini = mini_.existingMiniWindow()) behaviour::zoomInto(w_, *mini);
}
