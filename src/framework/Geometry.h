#pragma once
// Reals become pixels in one place: truncation toward zero, as the program's
// layout arithmetic expects (2.9 -> 2, -2.9 -> -2).

#include <QRect>

#include <algorithm>

inline int toPixels(double value) { return static_cast<int>(value); }

// Where a window of `size` goes so that it stays clear of `avoid` (the keyboard) inside
// `area`: to its right, else its left, else below, else above, lined up with its top or
// left edge as far as the area allows. When no side has room, the side with the most
// room, kept inside the area as far as the window fits.
inline QPoint placeBeside(const QSize& size, const QRect& avoid, const QRect& area) {
  auto inside = [&](int x, int y) {
    return QPoint(std::max(area.left(), std::min(x, area.right() + 1 - size.width())),
                  std::max(area.top(), std::min(y, area.bottom() + 1 - size.height())));
  };
  const int right = area.right() + 1 - (avoid.right() + 1);
  const int left = avoid.left() - area.left();
  const int below = area.bottom() + 1 - (avoid.bottom() + 1);
  const int above = avoid.top() - area.top();
  if (right >= size.width()) return inside(avoid.right() + 1, avoid.top());
  if (left >= size.width()) return inside(avoid.left() - size.width(), avoid.top());
  if (below >= size.height()) return inside(avoid.left(), avoid.bottom() + 1);
  if (above >= size.height()) return inside(avoid.left(), avoid.top() - size.height());
  const int most = std::max({right, left, below, above});
  if (most == right) return inside(avoid.right() + 1, avoid.top());
  if (most == left) return inside(avoid.left() - size.width(), avoid.top());
  if (most == below) return inside(avoid.left(), avoid.bottom() + 1);
  return inside(avoid.left(), avoid.top() - size.height());
}
