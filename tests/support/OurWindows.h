#pragma once
// What the tests of our windows on a real X server share: the program started with the
// keyboard quiet, the keyboard, a menu command picked as the user picks it, a shown
// window of a kind, a widget's centre, a window's place as the X server shows it, and
// xdotool for the pointer and keys.
#include <QApplication>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "app/App.h"
#include "framework/Menu.h"
#include "framework/SingleInstance.h"
#include "keyboard/window/Finestra1.h"
#include "support/X11Program.h"

namespace testsupport {

inline Finestra1& keyboard() { return SingleInstance<Finestra1>::get(); }

// The program started and opened, its keyboard's key clicks, dwell and key sound off.
inline std::unique_ptr<app> startQuietProgram() {
  auto program = std::make_unique<app>();
  program->start();
  program->Event_Open();
  Finestra1& k = keyboard();
  k.settings.AutoClick = false;
  k.settings.MultiClick = false;
  k.settings.SuonoTasto = false;
  return program;
}

// Runs the menu command as the user's pick of it does.
inline void dispatch(const char* item) {
  App().menuBar().dispatch(App().menuBar().item(QString::fromLatin1(item)));
}

// The visible top-level window of type T, or none.
template <class T>
T* shown() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<T*>(top); window && window->isVisible()) return window;
  return nullptr;
}

inline QPoint centreOf(const QWidget& w) { return w.mapToGlobal(w.rect().center()); }

inline int xdotool(const QStringList& arguments) {
  return QProcess::execute(QStringLiteral("xdotool"), arguments);
}

// Where the X server shows a top-level window of ours.
inline QRect onScreen(const QWidget& window) {
  return windowInfo(QString::number(window.winId())).rect;
}

}  // namespace testsupport
