#include "framework/Placement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <utility>

#include "framework/Geometry.h"
#include "framework/ScrollFit.h"
#include "framework/Window.h"
#include "platform/Platform.h"

namespace {

// What a window manager's frame may add around a window not framed yet: borders and a
// title bar.
constexpr QMargins kFrameAllowance(4, 28, 4, 4);
// How long after a show the window manager's own placing is put right, and how often
// the window's place is read meanwhile.
constexpr int kKeepMs = 2000;
constexpr int kSettleMs = 50;

QPoint inside(QPoint at, QSize size, const QRect& area) {
  return QPoint(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())),
                std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
}

qint64 overlap(const QRect& a, const QRect& b) {
  const QRect common = a.intersected(b);
  return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

qint64 areaOf(const QRect& r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

// The screen that holds most of `rect`, else the one nearest to it.
QScreen* screenAround(const QRect& rect) {
  QScreen* best = nullptr;
  qint64 most = 0;
  for (QScreen* screen : QGuiApplication::screens()) {
    if (const qint64 common = overlap(screen->geometry(), rect); common > most) {
      best = screen;
      most = common;
    }
  }
  if (best) return best;
  const QPoint centre = rect.center();
  qint64 nearest = std::numeric_limits<qint64>::max();
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect g = screen->geometry();
    const qint64 dx = std::max({g.left() - centre.x(), 0, centre.x() - g.right()});
    const qint64 dy = std::max({g.top() - centre.y(), 0, centre.y() - g.bottom()});
    if (dx * dx + dy * dy < nearest) {
      best = screen;
      nearest = dx * dx + dy * dy;
    }
  }
  return best ? best : QGuiApplication::primaryScreen();
}

// The shown keyboard windows, `window` left out: their frames, and their main keys (the
// whole frame where a keyboard names none).
struct Keyboards {
  QList<QWidget*> windows;
  QList<QRect> frames;
  QList<QRect> mainKeys;
};

Keyboards keyboardsBeside(const QWidget& window) {
  Keyboards keyboards;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* keyboard = qobject_cast<Window*>(top);
    if (keyboard && keyboard != &window && keyboard->isVisible() && keyboard->isNoFocusWindow()) {
      const QRect frame = keyboard->frameGeometry();
      const QRect main = keyboard->mainKeysRect().intersected(frame);
      keyboards.windows.append(keyboard);
      keyboards.frames.append(frame);
      keyboards.mainKeys.append(main.isEmpty() ? frame : main);
    }
  }
  return keyboards;
}

// The available area of the keyboard's screen.
QRect keyboardArea() {
  const QScreen* screen = keyboardScreen();
  return screen ? availableAreaOf(*screen) : QRect();
}

// The button under the pointer, in global coordinates; empty when there is none.
QRect buttonUnderPointer() {
  QWidget* widget = QApplication::widgetAt(QCursor::pos());
  while (widget && !qobject_cast<QAbstractButton*>(widget) && !widget->isWindow())
    widget = widget->parentWidget();
  if (!widget || widget->isWindow()) return {};
  return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Keeps one window placed: by the rule when it is about to show (with room for a frame),
// then for a moment after the show each time it is exposed or moved, and each time its
// place reads the same twice in a row (a window being framed reports passing places on
// the way). Before it is exposed its place is not read: Qt knows neither the frame nor,
// for a window never shown, where it stands. Later, a window that grows is kept inside.
class Placer : public QObject {
 public:
  explicit Placer(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(QLatin1String(kName));
    window.installEventFilter(this);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] { placeOnceSettled(); });
  }

  // The placer of `window`, made on first use.
  static Placer& of(QWidget& window) {
    auto* placer = window.findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
    return placer ? *static_cast<Placer*>(placer) : *new Placer(window);
  }

  void place() {
    fitSize();
    // Framed, where a window manager frames it, once it is exposed.
    const QRect frame = frameNow();
    const int title = window_.geometry().top() - frame.top();
    const Keyboards keyboards = keyboardsBeside(window_);
    const QRect area = keyboardArea();
    if (area.isEmpty()) return;
    const QPoint at = placeClear(frame, title, area, keyboards.frames, button_, keyboards.mainKeys);
    // Where it must cover some of a keyboard, it lies above it.
    const QRect placed(at, frame.size());
    above_ = nullptr;
    for (qsizetype i = 0; i < keyboards.frames.size(); ++i) {
      if (placed.intersects(keyboards.frames[i])) above_ = keyboards.windows[i];
    }
    moveTo(at, frame);
    stackAbove();
  }

  void rememberButton() { button_ = buttonUnderPointer(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The show comes before the window is mapped: its place is read once it is exposed.
    const bool keeping = settle_.isActive();
    if (watched == &window_ && event->type() == QEvent::Show) {
      shownAt_.start();
      last_ = {};
      stacked_ = false;
      settle_.start();
      // Its native window exists from the show on; it tells when the window is exposed.
      if (QWindow* handle = window_.windowHandle(); handle && handle != watchedHandle_) {
        handle->installEventFilter(this);
        watchedHandle_ = handle;
      }
    } else if (keeping && watched == watchedHandle_ && event->type() == QEvent::Expose) {
      // Mapped, and framed where a window manager frames it: put right once the
      // exposure has landed.
      placeSoon();
    } else if (keeping && watched == &window_ &&
               (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
      // The window manager moved it.
      placeSoon();
    } else if (watched == &window_ && event->type() == QEvent::WindowActivate) {
      QTimer::singleShot(0, this, [this] {
        stacked_ = false;
        stackAbove();
      });
    } else if (watched == &window_ && event->type() == QEvent::Resize && window_.isVisible()) {
      // It grew, or shrank, long after it was placed: it stays inside.
      QTimer::singleShot(0, this, [this] {
        if (window_.isVisible() && exposed()) keepInside();
      });
    }
    return false;
  }

 private:
  static constexpr const char* kName = "placer";

  QRect frameNow() const {
    const bool framed = window_.isVisible() && exposed();
    return framed ? window_.frameGeometry() : window_.geometry() + kFrameAllowance;
  }

  // The window sized down to the area where it is larger: a window of fixed design
  // scrolls; a dialog that lays itself out takes the room, once it is shown with the
  // size it chose.
  void fitSize() {
    if (ScrollFit* fit = ScrollFit::of(window_)) {
      fit->refit();
      return;
    }
    if (qobject_cast<Window*>(&window_) || !window_.isVisible()) return;
    const QSize room = roomFor(window_);
    const QSize size = window_.size();
    if (size.width() <= room.width() && size.height() <= room.height()) return;
    const QSize fitted = size.boundedTo(room).expandedTo(window_.minimumSize());
    if (fitted != size) window_.resize(fitted);
  }

  // Inside the area, by the least move.
  void keepInside() {
    fitSize();
    const QRect frame = frameNow();
    const QRect area = keyboardArea();
    if (area.isEmpty() || area.contains(frame)) return;
    moveTo(inside(frame.topLeft(), frame.size(), area), frame);
  }

  // Moves the window whose frame is `frame` so that the frame's corner lies at `at`.
  void moveTo(QPoint at, const QRect& frame) {
    const QPoint by = at - frame.topLeft();
    if (by.isNull()) return;
    if (auto* window = qobject_cast<Window*>(&window_)) {
      // Its content area, below its title strip, in the frame; set whole, since a
      // window not shown yet may not know where it stands.
      const QPoint content = window_.geometry().topLeft() - frame.topLeft() +
                             QPoint(0, window->outerRect().height() - window->Height());
      window->setLeft(at.x() + content.x());
      window->setTop(at.y() + content.y());
    } else {
      window_.move(window_.pos() + by);
    }
  }

  // Above the keyboard window it covers, once it is on screen: once each show (a window
  // of ours opened over it later stays above it), and again when it is activated (the
  // window manager then raises the keyboard along with it).
  void stackAbove() {
    if (stacked_ || !above_ || !window_.isVisible() || !exposed()) return;
    stacked_ = true;
    platform::Platform::instance().effects().stackAbove(&window_, above_);
  }

  void placeSoon() {
    QTimer::singleShot(0, this, [this] {
      if (settle_.isActive() && exposed()) place();
    });
  }

  bool exposed() const { return window_.windowHandle() && window_.windowHandle()->isExposed(); }

  void placeOnceSettled() {
    if (!window_.isVisible() || shownAt_.elapsed() > kKeepMs) {
      settle_.stop();
      return;
    }
    if (!exposed()) return;
    const std::pair now(window_.frameGeometry(), window_.geometry());
    if (std::exchange(last_, now) != now) return;
    place();
  }

  QWidget& window_;
  QRect button_;
  QElapsedTimer shownAt_;
  QTimer settle_;
  std::pair<QRect, QRect> last_;
  QPointer<QWindow> watchedHandle_;
  // The keyboard it covers some of, and so lies above.
  QPointer<QWidget> above_;
  bool stacked_ = false;
};

}  // namespace

QScreen* keyboardScreen() {
  // The shown ones first, then the largest: the keyboard before its mini window.
  const Window* best = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    const auto* keyboard = qobject_cast<const Window*>(top);
    if (!keyboard || !keyboard->isNoFocusWindow()) continue;
    if (!best || (keyboard->isVisible() && !best->isVisible()) ||
        (keyboard->isVisible() == best->isVisible() &&
         areaOf(keyboard->outerRect()) > areaOf(best->outerRect())))
      best = keyboard;
  }
  if (!best) return QGuiApplication::primaryScreen();
  return screenAround(best->isVisible() ? best->frameGeometry() : best->outerRect());
}

QRect availableAreaOf(const QScreen& screen) {
  const QRect available = screen.availableGeometry().intersected(screen.geometry());
  return available.isEmpty() ? screen.geometry() : available;
}

QRect availableAreaAround(const QRect& rect) {
  const QScreen* screen = screenAround(rect);
  return screen ? availableAreaOf(*screen) : QRect();
}

QMargins frameMarginsOf(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (window.isVisible() && handle && handle->isExposed()) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                    frame.right() - inner.right(), frame.bottom() - inner.bottom());
  }
  return window.windowFlags().testFlag(Qt::FramelessWindowHint) ? QMargins() : kFrameAllowance;
}

QSize roomFor(const QWidget& window) {
  const QRect area = keyboardArea();
  if (area.isEmpty()) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  return area.marginsRemoved(frameMarginsOf(window)).size();
}

QPoint placeClear(const QRect& frame, int titleHeight, const QRect& area,
                  const QList<QRect>& keyboards, const QRect& button,
                  const QList<QRect>& mainKeys) {
  const QSize size = frame.size();
  const QPoint from = frame.topLeft();
  QList<QPoint> candidates{from};
  // Beside a keyboard first: to its right, else its left, below, above.
  for (const QRect& k : keyboards) candidates << placeBeside(size, k, area);
  QList<QRect> obstacles = keyboards;
  if (!button.isEmpty()) obstacles.append(button);
  // Beside the main keys, where the keyboard must be covered.
  obstacles.append(mainKeys);
  for (const QRect& o : obstacles) {
    candidates << QPoint(o.right() + 1, from.y()) << QPoint(o.right() + 1, o.top())
               << QPoint(o.left() - size.width(), from.y())
               << QPoint(o.left() - size.width(), o.top()) << QPoint(from.x(), o.bottom() + 1)
               << QPoint(o.left(), o.bottom() + 1) << QPoint(from.x(), o.top() - size.height())
               << QPoint(o.left(), o.top() - size.height());
  }
  // Where nothing beside them is clear: along the area's edges and in its corners.
  const int right = area.right() + 1 - size.width();
  const int bottom = area.bottom() + 1 - size.height();
  candidates << QPoint(from.x(), area.top()) << QPoint(right, from.y()) << QPoint(from.x(), bottom)
             << QPoint(area.left(), from.y()) << area.topLeft() << QPoint(right, area.top())
             << QPoint(area.left(), bottom) << QPoint(right, bottom);
  // What a place costs: covering the button rules it out, a title bar under a keyboard
  // all but that, then the more of the keyboards' main keys it covers the worse, then
  // the more of the keyboards.
  auto cost = [&](QPoint at) {
    const QRect placed(at, size);
    const QRect title(at, QSize(size.width(), titleHeight));
    qint64 total = 0;
    if (!button.isEmpty() && placed.intersects(button)) total += qint64(1) << 61;
    for (qsizetype i = 0; i < keyboards.size(); ++i) {
      const QRect& k = keyboards[i];
      if (titleHeight > 0) total += overlap(title, k) << 42;
      if (i < mainKeys.size()) total += overlap(placed, mainKeys[i]) << 20;
      total += overlap(placed, k);
    }
    return total;
  };
  QPoint best;
  qint64 bestCost = std::numeric_limits<qint64>::max();
  for (const QPoint candidate : candidates) {
    const QPoint at = inside(candidate, size, area);
    const qint64 c = cost(at);
    if (c < bestCost) {
      best = at;
      bestCost = c;
    }
    if (c == 0) break;
  }
  return best;
}

void keepPlaced(QWidget& window) {
  Placer& placer = Placer::of(window);
  placer.rememberButton();
  placer.place();
}
