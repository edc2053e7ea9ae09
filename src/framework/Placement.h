#pragma once
// Where the windows of ours go on the screen, by one rule. The keyboard windows (the
// shown windows that never take the focus) stay above everything, so a window under them
// is lost to the user, and a dialog that takes typing must leave the keys that type into
// it uncovered. Every other window of ours lies inside the available area of the
// keyboard's screen, clear of the keyboard windows where there is room, and never over
// the button that the pointer rests on as it opens (the button whose click opened it: a
// second click there must not answer it). Where no place is clear, it takes the one that
// covers least of the keyboard, and never its own title bar.
//
// A window manager frames and places a window after it maps, and some move a dialog
// over the window it belongs to (xfwm4 centres it there), so the place is kept: for a
// moment after each show, a place that breaks the rule is put right with the frame the
// window really has.

#include <QList>
#include <QPoint>
#include <QRect>

class QWidget;

// Places the top-level `window` by the rule now, from where it stands, and again after
// each time it shows.
void keepPlaced(QWidget& window);

// Where a window whose frame is `frame` (its title bar the top `titleHeight` pixels) goes
// by the rule inside `area`, clear of `keyboards` and of `button`: where it stands when
// that is clear, else beside a keyboard or the button, lined up with it.
QPoint placeClear(const QRect& frame, int titleHeight, const QRect& area,
                  const QList<QRect>& keyboards, const QRect& button);
