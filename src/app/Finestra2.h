#pragma once
// The mini window: a small floating picture of the keyboard that stands in for it while
// the keyboard is hidden. Reached through SingleInstance<Finestra2>.

#include <QImage>

#include "framework/Window.h"

class Finestra2 : public Window {
  Q_OBJECT
 public:
  explicit Finestra2(QWidget* parent = nullptr);
  ~Finestra2() override;

  // The picture drawn over the whole window; a null image draws nothing.
  QImage Backdrop() const { return backdrop_; }
  void setBackdrop(const QImage& image);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage backdrop_;
};
