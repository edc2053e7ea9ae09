#pragma once
// Small helpers that the keyboard window's behaviour shares between its files: the
// Preferences window's visibility, the main screen's available area, the mini window's
// size table and its transparency scale.

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

class Window;

namespace behaviour {

// Whether the Preferences window is shown; never builds it (a window that does not
// exist is not visible).
bool preferencesVisible();

// The main screen's available area, read now.
QRect availableArea();

// The available areas of the other connected screens, read now.
QList<QRect> otherScreenAreas();

// The available area of the screen the keyboard window stands on (most of it, or nearest
// to it): the main screen's with the bottom and right edges read at start (`bottomEdge`,
// `rightEdge`), another screen's as it is now.
QRect keyboardArea(const Window& keyboard, int bottomEdge, int rightEdge);

// The mini window's size for a size code: 3 Mini, 4 Small, 5 Medium (also any other
// code), 6 Large.
struct MiniSize {
  int code;  // the code the size stands for (5 for any unknown code)
  int width;
  int height;
  QImage (*backdrop)();
};
MiniSize miniSize(int code);
// The mini window as the size table sets it; the mini window implements it.
class MiniWindowSizing {
 public:
  // Takes the width, the height and the backdrop, in that order.
  virtual void setMiniSize(int width, int height, QImage (*backdrop)()) = 0;

 protected:
  ~MiniWindowSizing() = default;
};
// Gives the mini window the width, height and backdrop of the size code, in that order.
// Returns the code it applied (5 for an unknown code).
int applyMiniSize(MiniWindowSizing& mini, int code);

// The mini windows' transparency level is a percentage, 0 to 95 as its Preferences slider
// and captions show; the window effects take 0 (opaque) to 255. The keyboard's own level
// is on that 0-255 scale already.
int miniTransparency(int percent);

}  // namespace behaviour
