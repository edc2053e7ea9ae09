/*
 * Sets up the frameless mini window and paints its picture stretched over the whole window; a
 * picture given as a function is loaded at the first paint or query and kept until setBackdrop
 * replaces it.
 */
#include "keyboard/window/Finestra2.h"

#include <QPainter>

#include <utility>

#include "framework/Resources.h"

Finestra2::Finestra2(QWidget* parent) : Window(parent) {
  setTitle(QStringLiteral("Orvanta"));
  setFrameless(true);
  setNoFocusWindow(true);
  setSize(90, 41);
  setBackdrop(&iconatastieramedia);
}

Finestra2::~Finestra2() = default;

QImage Finestra2::Backdrop() const {
  // The pointer is cleared before the call, so each reader runs once: even a null image is kept,
  // not retried.
  if (backdropPicture_) backdrop_ = std::exchange(backdropPicture_, nullptr)();
  return backdrop_;
}

void Finestra2::setBackdrop(const QImage& image) {
  backdropPicture_ = nullptr;
  backdrop_ = image;
  update();
}

void Finestra2::setBackdrop(QImage (*picture)()) {
  backdropPicture_ = picture;
  backdrop_ = QImage();
  update();
}

void Finestra2::setMiniSize(int width, int height, QImage (*backdrop)()) {
  setWidth(width);
  setHeight(height);
  setBackdrop(backdrop);
}

void Finestra2::paintEvent(QPaintEvent*) {
  const QImage backdrop = Backdrop();
  if (backdrop.isNull()) return;
  QPainter painter(this);
  painter.drawImage(rect(), backdrop);
}
