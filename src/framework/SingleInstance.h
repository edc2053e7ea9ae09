#pragma once
// One instance per window class, built on first access. The window's Event_Open
// runs inside that first access; a nested get() while it runs returns the window
// being opened. A window that closes is forgotten, so the next get() builds afresh.

#include <QObject>
#include <QPointer>

#include "framework/Window.h"

template <class T>
class SingleInstance {
 public:
  static T& get() {
    T* window = instance_.data();
    if (!window) {
      // The window owns itself from here: it destroys itself when it closes, and
      // destroy() removes a window that is still open at teardown.
      window = new T();
      instance_ = window;
      QObject::connect(window, &Window::closed, window, [window] {
        if (instance_ == window) forget();
      });
      window->runOpen();
    }
    // Still valid when the open sequence closed the window: it is destroyed later.
    return *window;
  }

  // The instance, or nullptr when none is built; never builds.
  static T* existing() { return instance_.data(); }

  // Forgets the instance without destroying it (the closing window destroys itself).
  static void forget() { instance_ = nullptr; }

  // Destroys the instance now, without close events (application teardown).
  static void destroy() {
    T* window = instance_.data();
    instance_ = nullptr;
    delete window;
  }

 private:
  static inline QPointer<T> instance_;
};
