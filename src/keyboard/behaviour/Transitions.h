#pragma once
// The zoom between the keyboard and the mini window (see Transitions.cpp).

class QWidget;
class Window;

namespace behaviour {

// A picture of `from` shrinks or grows into `to`'s rectangle; nothing when `from` is
// hidden or `to` has no size.
void zoomInto(QWidget& from, const Window& to);

}  // namespace behaviour
