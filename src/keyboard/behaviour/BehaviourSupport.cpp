/*
 * Answers questions about windows, screens and sizes without keeping state: each call reads Qt's
 * current lists, its arguments or a fixed table. keyboardArea() combines live screen areas with
 * edges the caller supplies. applyMiniSize() passes a row of miniSize() to the mini window.
 */
#include "keyboard/behaviour/BehaviourSupport.h"

#include <algorithm>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "framework/Placement.h"
#include "framework/Resources.h"
#include "framework/Window.h"

namespace behaviour {

bool preferencesVisible() {
  // The Preferences window is looked up among the shown windows, so that asking never
  // builds it.
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (const QWidget* window : windows) {
    if (window->isVisible() && (window->objectName() == QLatin1String("Preferenze") ||
                                qstrcmp(window->metaObject()->className(), "Preferenze") == 0))
      return true;
  }
  return false;
}

QRect availableArea() {
  const QList<QScreen*> screens = QGuiApplication::screens();
  return screens.isEmpty() ? QRect() : screens.first()->availableGeometry();
}

QList<QRect> otherScreenAreas() {
  QList<QRect> areas;
  const QList<QScreen*> screens = QGuiApplication::screens();
  // Starts at 1 because availableArea() covers screen 0.
  for (qsizetype i = 1; i < screens.size(); ++i) areas.append(availableAreaOf(*screens[i]));
  return areas;
}

QRect keyboardArea(const Window& keyboard, int bottomEdge, int rightEdge) {
  const QRect main = availableArea();
  const QRect outer = keyboard.outerRect();
  const QRect around = availableAreaAround(outer);
  // Edges at or before the main area's origin would make an empty rectangle.
  if (bottomEdge <= main.top() || rightEdge <= main.left()) return around;
  if (around.isEmpty() || around == main) {
    // A QRect includes both corners, hence the -1: with top 0, a bottomEdge of 1040 gives last row
    // 1039 and height 1040.
    return QRect(QPoint(main.left(), main.top()), QPoint(rightEdge - 1, bottomEdge - 1));
  }
  return around;
}

MiniSize miniSize(int code) {
  switch (code) {
    case 3:
      return {3, 48, 25, &iconatastieramini2};
    case 4:
      return {4, 68, 35, &iconatastierapiccola};
    case 6:
      return {6, 126, 64, &iconatastieramaxi};
    default:
      return {5, 88, 45, &iconatastieramedia};
  }
}

int applyMiniSize(MiniWindowSizing& mini, int code) {
  const MiniSize size = miniSize(code);
  mini.setMiniSize(size.width, size.height, size.backdrop);
  return size.code;
}

// Adding 50 before the division does the rounding: 50 % gives 12800 / 100 = 128, where plain
// truncation would give 127.
int miniTransparency(int percent) {
  // Rounded to the nearest step: 95 % gives 242, an opacity of 5 %.
  return (std::clamp(percent, 0, 100) * 255 + 50) / 100;
}

}  // namespace behaviour
