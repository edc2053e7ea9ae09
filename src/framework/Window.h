#pragma once
// A top-level window with the program's window model: Left/Top/Width/Height are
// the content area in global coordinates, and the window events run in a fixed,
// predictable order (see the comments on the setters).
//
// A window with a title strip is still one top-level window: the strip is a child
// across its top, and the controls live on content() below it, so the window manager
// moves, stacks, fades and shows both together.

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

class TitleStrip;

class Window : public QWidget {
  Q_OBJECT
 public:
  explicit Window(QWidget* parent = nullptr);
  ~Window() override;

  // Content area, global coordinates. A move by code runs Event_Moved once (a move
  // from inside Event_Moved applies without running it again); on a hidden window it
  // runs once just before the window shows. Unchanged values run nothing.
  int Left() const;
  void setLeft(int left);
  int Top() const;
  void setTop(int top);
  int Width() const;
  // On a shown window runs Event_Resized once, synchronously (a set from inside
  // Event_Resized applies the size without running it again); on a hidden window
  // the size is kept and Event_Resized runs once just before the window shows.
  // A size below MinWidth is applied too: the limits bound only the user's drags.
  void setWidth(int width);
  int Height() const;
  void setHeight(int height);
  // Both at once, one Event_Resized.
  void setSize(int width, int height);

  // Limits of the user's resizing.
  int MinWidth() const { return minWidth_; }
  void setMinWidth(int w);
  int MinHeight() const { return minHeight_; }
  void setMinHeight(int h);
  int MaxWidth() const { return maxWidth_; }
  void setMaxWidth(int w);
  int MaxHeight() const { return maxHeight_; }
  void setMaxHeight(int h);

  QString Title() const;
  void setTitle(const QString& title);

  bool Visible() const;
  void Show();
  void Hide();
  // Asks Event_CancelClose(false); unless cancelled runs Event_Close, hides the
  // window, emits closed() and destroys it later. Returns false when cancelled.
  bool Close();
  // The same for the application's quit path: Event_CancelClose(true).
  bool closeForQuit();
  // Closes every open Window for quitting; false as soon as one cancels.
  static bool closeAllForQuit();

  // A resize by the user (window system or the strip's grip) runs Event_Resized once
  // the drag pauses; these tell whether one waits, and run it now (tests, or code
  // that must see the final size at once).
  bool userResizePending() const { return userResizeTimer_.isActive(); }
  void finishUserResize();

  // Runs Event_Open once (the single-instance accessor calls it on first access).
  void runOpen();
  bool isOpened() const { return opened_; }

  // The self-drawn title strip, 16 px above Top; the content geometry keeps its numbers.
  // Switching it on moves the window's controls onto content(), where they stay.
  void setHasTitleStrip(bool on);
  bool hasTitleStrip() const { return strip_ != nullptr; }
  // What the window covers on screen: the content and the title strip above it.
  QRect outerRect() const;
  TitleStrip* titleStrip() const { return strip_; }
  // The widget that holds the controls, at Left/Top: the window itself until it has had
  // a title strip.
  QWidget* content() { return content_ ? content_ : this; }
  const QWidget* content() const { return content_ ? content_ : this; }

  // No window-system frame.
  void setFrameless(bool on);
  bool isFrameless() const { return frameless_; }
  // Keyboard windows: never take the focus (tool window, stays on top). Off again,
  // the window can be activated.
  void setNoFocusWindow(bool on);
  bool isNoFocusWindow() const { return noFocus_; }
  // Of a keyboard window: where its most used keys lie (the letter rows and Return), in
  // global coordinates, which our other windows cover last; empty when none stand out.
  virtual QRect mainKeysRect() const { return {}; }
  // Whether the user may resize the window (the title strip shows a size grip). A window
  // the user may not resize keeps the size the program gives it whatever the window
  // system does.
  void setResizable(bool on);
  bool isResizable() const { return resizable_; }

 signals:
  // After Event_Close; the window is destroyed later.
  void closed();

 protected:
  virtual void Event_Open() {}
  virtual void Event_Close() {}
  virtual bool Event_CancelClose(bool appQuitting) {
    Q_UNUSED(appQuitting);
    return false;
  }
  virtual void Event_Moved() {}
  virtual void Event_Resized() {}
  virtual void Event_MouseEnter() {}
  virtual void Event_MouseExit() {}
  virtual void Event_Activate() {}
  virtual void Event_Deactivate() {}
  // The window system minimised the window (its minimise button, a pager, a key); runs
  // once the state change is through. Nothing here: the window stays minimised.
  virtual void Event_Minimized() {}

  // Hands the move the user started on the title strip to the window manager, the
  // pointer at `globalPointer`; false when there is none to take it, and the strip moves
  // the window itself. The window already stands where the pointer's travel put it. The
  // default asks Qt, which measures the travel from the last pointer event the window
  // had, so the travel before the hand-over is lost; windows on the platform's services
  // hand it over exactly.
  virtual bool handOverMove(const QPointF& globalPointer);

  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class TitleStrip;
  bool closeWith(bool appQuitting);
  void applyGeometry(const QRect& rect);
  void runResized();
  void runMoved();
  void applyFlags(Qt::WindowFlags flags);
  void updateSizeLimits();
  void updateSizeLimits(const QSize& target);
  void applyLimitsNow();
  // Height of the strip above the content, 0 without one.
  int stripHeight() const;
  // The top-level geometry for a content rect, and the content rect the window has now.
  QRect outerOf(const QRect& content) const;
  QPoint contentPos() const;
  QSize contentSize() const;
  void setOuterGeometry(const QRect& content);
  void placeStrip();
  void reportExitUnlessInside();
  // The user's drags from the title strip.
  void userMoveTo(const QPoint& topLeft);
  // The window manager moves the window for the user (a strip drag it took over).
  void userSystemMoveStarted() { systemMove_ = true; }
  void restoreKnownGeometry();
  void rememberRequestedSize(const QSize& size);
  void userResizeTo(const QSize& size);

  int minWidth_ = 0, minHeight_ = 0;
  int maxWidth_ = QWIDGETSIZE_MAX, maxHeight_ = QWIDGETSIZE_MAX;
  bool opened_ = false;
  enum class CloseStage { None, Asking, Closing };
  CloseStage closeStage_ = CloseStage::None;
  bool closedDone_ = false;
  bool inResized_ = false;
  bool inMoved_ = false;
  bool applying_ = false;
  bool pendingResized_ = false;
  bool pendingMoved_ = false;
  bool frameless_ = false;
  bool noFocus_ = false;
  bool resizable_ = true;
  QSize knownSize_;
  QPoint knownPos_;
  // Sizes set by code lately: the window system's late echo of an older one is no drag.
  QList<QSize> requestedSizes_;
  // Since when the window is mapped: a window manager that places it elsewhere right
  // after it maps is overruled, the program's place holds.
  QElapsedTimer mappedAt_;
  bool systemMove_ = false;
  QTimer userResizeTimer_;
  TitleStrip* strip_ = nullptr;  // child across the top, owned by this window
  QWidget* content_ = nullptr;   // child below the strip, owned by this window
  // A menu of ours that opened while the pointer was inside: leaving for it is no exit.
  QPointer<QWidget> popupInside_;
};
