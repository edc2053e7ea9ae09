/*
 * Works out how wide the keyboard may be on its screen and brings a wanted width within bounds.
 */
#include "menus/KeyboardWidth.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "framework/Placement.h"
#include "keyboard/window/Finestra1.h"

namespace appmenu {

int widestKeyboard(const Finestra1& window) {
  // A size of at least 1 by 1 keeps the centre inside the rectangle.
  const QRect keyboard(window.Left(), window.Top(), std::max(window.Width(), 1),
                       std::max(window.Height(), 1));
  const QScreen* screen = QGuiApplication::screenAt(keyboard.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  const int available = screen ? availableAreaOf(*screen).width() : window.MaxWidth();
  return std::min(window.MaxWidth(), available);
}

// The minimum is applied last: wanted 900, minimum 400 and widest 300 give 300, then 400.
int boundedWidth(int wanted, int minWidth, int widest) {
  return std::max(std::min(wanted, widest), minWidth);
}

}  // namespace appmenu
