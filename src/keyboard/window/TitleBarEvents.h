#pragma once
// The title-bar events of one window: the buttons of its title strip, a mouse-up in
// the strip, a click in its content and its window-state changes (minimised is
// collapsed, maximised is zoomed). Nothing is reported until Listen has named the
// window. Each event runs the handler its owner bound; a handler that returns true
// has handled the event, and the window's own handling of it (minimising, maximising)
// is skipped.

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class QEvent;
class QMouseEvent;
class TitleStrip;
class Window;

class TitleBarEvents : public QObject {
  Q_OBJECT
 public:
  explicit TitleBarEvents(QObject* parent = nullptr);
  ~TitleBarEvents() override;

  // Starts reporting the title-bar events of `window` (and stops reporting those of a
  // window named before).
  void Listen(Window* window);
  Window* listenedWindow() const { return window_; }

  std::function<bool()> WindowToolbarButtonClicked;
  std::function<bool()> WindowExpanded;
  std::function<bool()> WindowCollapse;
  std::function<bool()> WindowZoom;
  // There is no Dock to restore from on this desktop; bound for completeness.
  std::function<bool()> WindowRestoreFromDock;
  // x and y are global screen pixels.
  std::function<bool(float x, float y, int modifierKeys, int button, int clickcount,
                     int MouseChord)>
      MouseUp;
  std::function<bool(int ClickedWindowHandle, int UnderMouseWindowHandle, float globalX,
                     float globalY, float x, float y, int modifierKeys, int button, int clickcount,
                     int MouseChord)>
      WindowClickContentRgn;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool contentPressed(const QMouseEvent* mouse);
  void stopListening();
  void connectStrip();
  void disconnectStrip();
  void onCollapseBox();
  void onZoomBox();
  void onStripReleased(QPoint localPos, int clickCount);
  void onStateChange(Qt::WindowStates oldState);
  // Runs the handler once the window system's change to `state` is through; a true
  // result takes the state back.
  void afterStateChange(Qt::WindowState state, std::function<bool()> handler);

  QPointer<Window> window_;
  QPointer<QWidget> content_;
  QPointer<TitleStrip> strip_;
  QList<QMetaObject::Connection> connections_;
  // State changes this object asked for itself, already reported to the handlers.
  bool ownMinimise_ = false;
  bool ownMaximise_ = false;
};
