#pragma once
// The mini window: a small floating picture of the keyboard that stands in for it while
// the keyboard is hidden. Reached through SingleInstance<Finestra2>.

#include <QImage>

#include "framework/Window.h"
#include "keyboard/behaviour/BehaviourSupport.h"

class Finestra2 : public Window, public behaviour::MiniWindowSizing {
  Q_OBJECT
 public:
  explicit Finestra2(QWidget* parent = nullptr);
  ~Finestra2() override;

  // The picture drawn over the whole window; a null image draws nothing. Given as the
  // resource that reads it, it is read when first asked for (the window is mostly hidden,
  // and reading a picture at start loads the image decoder).
  QImage Backdrop() const;
  void setBackdrop(const QImage& image);
  void setBackdrop(QImage (*picture)());

  // Its behaviour (Finestra2Events.cpp): the press that started a click or a drag, in
  // window and in screen coordinates.
  int MousePosizioneInizioX = 0;
  int MousePosizioneInizioY = 0;
  int MouseClickX = 0;
  int MouseClickY = 0;
  // The opening zoom towards the keyboard; the callers hide and show the windows.
  void EffettoZoomApertura();
  // The pointer's press, drag and release, x and y in window coordinates. A press that
  // ends where it began reopens the keyboard; a drag moves the window.
  bool Event_MouseDown(int x, int y);
  void Event_MouseDrag(int x, int y);
  void Event_MouseUp(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void Event_Moved() override;
  void Event_Resized() override;
  void Event_MouseEnter() override;
  void Event_MouseExit() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void setMiniSize(int width, int height, QImage (*backdrop)()) override;

  mutable QImage backdrop_;
  mutable QImage (*backdropPicture_)() = nullptr;  // reads backdrop_ when it is first asked for
  bool pressed_ = false;
};
