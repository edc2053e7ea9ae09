#include "framework/TitleStrip.h"

#include "framework/Window.h"

TitleStrip::TitleStrip(Window* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), owner_(owner) {}
TitleStrip::~TitleStrip() = default;
void TitleStrip::setTitle(const QString& title) {
  title_ = title;
  update();
}
void TitleStrip::setHasCloseBox(bool on) { close_ = on; }
void TitleStrip::setHasCollapseBox(bool on) { collapse_ = on; }
void TitleStrip::setHasZoomBox(bool on) { zoom_ = on; }
void TitleStrip::setHasToolbarButton(bool on) { toolbar_ = on; }
void TitleStrip::setHasMenuButton(bool on) { menu_ = on; }
void TitleStrip::setResizable(bool on) { resizable_ = on; }
QRect TitleStrip::partRect(Part) const { return {}; }
TitleStrip::Part TitleStrip::partAt(const QPoint&) const { return Part::None; }
void TitleStrip::paintEvent(QPaintEvent*) {}
void TitleStrip::mousePressEvent(QMouseEvent*) {}
void TitleStrip::mouseMoveEvent(QMouseEvent*) {}
void TitleStrip::mouseReleaseEvent(QMouseEvent*) {}
void TitleStrip::mouseDoubleClickEvent(QMouseEvent*) {}
