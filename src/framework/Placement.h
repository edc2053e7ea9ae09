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
#include <QMargins>
#include <QPoint>
#include <QRect>

class QScreen;
class QWidget;

// The screen the keyboard is on: that of the shown keyboard window (a window that never
// takes the focus) that covers most, else that of the largest hidden one, else the main
// screen. Our windows open there.
QScreen* keyboardScreen();

// The available area of `screen`: its whole geometry where the window manager's work
// area leaves none of it (a work area that covers only the first of two monitors).
QRect availableAreaOf(const QScreen& screen);

// The available area of the screen that holds most of `rect`, else of the screen nearest
// to it; empty without a screen.
QRect availableAreaAround(const QRect& rect);

// What the window manager's frame adds around the top-level `window`: the frame it has
// once framed, else room for a usual one.
QMargins frameMarginsOf(const QWidget& window);

// The largest size the top-level `window` may take, its frame left out, so that the
// window lies inside the available area of the keyboard's screen.
QSize roomFor(const QWidget& window);

// Places the top-level `window` by the rule now, from where it stands, and again after
// each time it shows.
void keepPlaced(QWidget& window);

// Where a window whose frame is `frame` (its title bar the top `titleHeight` pixels) goes
// by the rule inside `area`, clear of `keyboards` and of `button`: where it stands when
// that is clear, else beside a keyboard or the button, lined up with it. `mainKeys` are
// the keyboards' main keys, covered last where some covering cannot be helped.
QPoint placeClear(const QRect& frame, int titleHeight, const QRect& area,
                  const QList<QRect>& keyboards, const QRect& button,
                  const QList<QRect>& mainKeys = {});
