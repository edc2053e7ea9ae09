#pragma once
// A window of fixed design (its controls at fixed places) on a screen smaller than the
// design: the window takes the room it has and its controls scroll, while the buttons
// that close it (OK, Cancel) stay in view, at their distance to the window's bottom and
// right edges. Where the design fits, nothing changes: the window keeps the size its
// code gives it and the controls their places.
//
// The design size is the size the window's code sets; keepPlaced() asks for the fit each
// time it places the window, and again whenever the design size changes while it is
// shown.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>

class QScrollArea;
class QWidget;
class Window;

class ScrollFit : public QObject {
 public:
  // Makes `window` fit the room it has from now on, `pinned` kept in view.
  static void attach(Window& window, const QList<QWidget*>& pinned);
  // The fit of `window`; nullptr when it has none.
  static ScrollFit* of(QWidget& window);

  // The design size, and whether the window is smaller than it now.
  QSize designSize() const { return design_; }
  bool scrolls() const;
  // The area that scrolls; nullptr before the window has needed one.
  QScrollArea* scrollArea() const { return scroll_; }

  // Sizes the window to the room it has on the keyboard's screen.
  void refit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ScrollFit(Window& window, const QList<QWidget*>& pinned);
  void fit(QSize room);
  void refitSoon();
  void makeScrollArea();

  Window& window_;
  QList<QPointer<QWidget>> pinned_;
  QHash<QWidget*, QPoint> pinnedAt_;     // their places in the design
  QHash<QWidget*, QPoint> pinnedShown_;  // and where they were put
  QSize design_;
  QSize applied_;  // the size the window was given
  QScrollArea* scroll_ = nullptr;
  QWidget* page_ = nullptr;
  bool applying_ = false;
  bool refitQueued_ = false;
};
