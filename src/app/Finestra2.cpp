/*
 * Keeps one picture and paints it stretched over the whole frameless window, whatever the window's
 * size.
 */
#include "app/Finestra2.h"

#include <QPainter>

#include "app/Resources.h"

Finestra2::Finestra2(QWidget* parent) : Window(parent) {
  setTitle(QStringLiteral("Orvanta"));
  setFrameless(true);
  setNoFocusWindow(true);
  setSize(90, 41);
  setBackdrop(iconatastieramedia());
}

Finestra2::~Finestra2() = default;

void Finestra2::setBackdrop(const QImage& image) {
  backdrop_ = image;
  // Without this queued repaint the old picture would stay on screen.
  update();
}

void Finestra2::paintEvent(QPaintEvent*) {
  if (backdrop_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(rect(), backdrop_);
}
