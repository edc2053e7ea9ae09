/*
 * Small Qt widgets: an arrow that shows an open or closed state, a picture box and a sunken line.
 * The arrow's direction follows toggled(), so it is right however the state changes, while Action
 * hangs on clicked() and does not run for setValue().
 */
#include "framework/Controls.h"

#include <QPainter>

DisclosureTriangle::DisclosureTriangle(QWidget* parent) : QToolButton(parent) {
  setCheckable(true);
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  setArrowType(Qt::RightArrow);
  connect(this, &QToolButton::toggled, this,
          [this](bool open) { setArrowType(open ? Qt::DownArrow : Qt::RightArrow); });
  connect(this, &QToolButton::clicked, this, [this] {
    if (Action) Action();
  });
}

void DisclosureTriangle::setValue(bool open) { setChecked(open); }

ImageWell::ImageWell(QWidget* parent) : QWidget(parent) {}

void ImageWell::setImage(const QImage& image) {
  image_ = image;
  update();
}

void ImageWell::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QSize scaled = image_.size().scaled(size(), Qt::KeepAspectRatio);
  // A picture that fits keeps its own size; only a larger one shrinks: 200x100 in a 100x100 well
  // is drawn 100x50 at (0, 25).
  const QSize shown =
      image_.width() <= width() && image_.height() <= height() ? image_.size() : scaled;
  const QRect target((width() - shown.width()) / 2, (height() - shown.height()) / 2, shown.width(),
                     shown.height());
  painter.drawImage(target, image_);
}

Separator::Separator(QWidget* parent, Qt::Orientation orientation) : QFrame(parent) {
  setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
  setFrameShadow(QFrame::Sunken);
}
