// Bringing the program to the front for typing into its own fields.

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "keyboard/input/KeyInput.h"
#include "keyboard/window/Finestra1.h"
#include "platform/Platform.h"

namespace {

// The window of ours that should get the keys: the active one, else a shown top-level
// window that accepts the focus.
QWidget* focusTarget() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->isWindow() &&
        !top->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) &&
        !top->testAttribute(Qt::WA_ShowWithoutActivating))
      return top;
  }
  return nullptr;
}

}  // namespace

void KeyInput::PortaInPrimoPiano() {
  // The caller is often a window still opening; it shows before the loop turns.
  QTimer::singleShot(0, &w_, [] {
    if (QWidget* target = focusTarget()) platform::Platform::instance().effects().activate(target);
  });
}
