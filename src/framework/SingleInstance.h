#pragma once
// One instance per window class, built on first access. The window's Event_Open
// runs inside that first access; a nested get() while it runs returns the window
// being opened. A window that closes is forgotten, so the next get() builds afresh.
// A window class without a default constructor is built by the builder its owner sets.

#include <QObject>
#include <QPointer>
#include <QtGlobal>

#include <functional>
#include <type_traits>
#include <utility>

#include "framework/Window.h"

template <class T>
class SingleInstance {
 public:
  static T& get() {
    T* window = instance_.data();
    if (!window) {
      // The window owns itself from here: it destroys itself when it closes, and
      // destroy() removes a window that is still open at teardown.
      window = build();
      instance_ = window;
      QObject::connect(window, &Window::closed, window, [window] {
        if (instance_ == window) forget();
      });
      window->runOpen();
    }
    // Still valid when the open sequence closed the window: it is destroyed later.
    return *window;
  }

  // How get() builds the window from now on: the builder returns a new window, ready but
  // not yet open. An empty builder restores the default construction.
  using Builder = std::function<T*()>;
  static void setBuilder(Builder builder) { builder_ = std::move(builder); }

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
  static T* build() {
    if (builder_) return builder_();
    if constexpr (std::is_default_constructible_v<T>) {
      return new T();
    } else {
      qFatal("SingleInstance: no builder set for a window that needs one");
    }
  }

  static inline QPointer<T> instance_;
  static inline Builder builder_;
};
