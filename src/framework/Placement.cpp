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
#include "framework/Window.h"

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

// The shown keyboard windows, `window` left out.
QList<QRect> keyboardRects(const QWidget& window) {
  QList<QRect> rects;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    const auto* keyboard = qobject_cast<const Window*>(top);
    if (keyboard && keyboard != &window && keyboard->isVisible() && keyboard->isNoFocusWindow())
      rects.append(keyboard->frameGeometry());
  }
  return rects;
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
// for a window never shown, where it stands.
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
    // Framed, where a window manager frames it, once it is exposed.
    const QWindow* handle = window_.windowHandle();
    const bool framed = window_.isVisible() && handle && handle->isExposed();
    const QRect frame = framed ? window_.frameGeometry() : window_.geometry() + kFrameAllowance;
    const int title = framed ? window_.geometry().top() - frame.top() : kFrameAllowance.top();
    const QList<QRect> keyboards = keyboardRects(window_);
    const QScreen* screen = keyboards.isEmpty()
                                ? window_.screen()
                                : QGuiApplication::screenAt(keyboards.first().center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QPoint at = placeClear(frame, title, screen->availableGeometry(), keyboards, button_);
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

  void rememberButton() { button_ = buttonUnderPointer(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The show comes before the window is mapped: its place is read once it is exposed.
    const bool keeping = settle_.isActive();
    if (watched == &window_ && event->type() == QEvent::Show) {
      shownAt_.start();
      last_ = {};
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
    }
    return false;
  }

 private:
  static constexpr const char* kName = "placer";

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
};

}  // namespace

QPoint placeClear(const QRect& frame, int titleHeight, const QRect& area,
                  const QList<QRect>& keyboards, const QRect& button) {
  const QSize size = frame.size();
  const QPoint from = frame.topLeft();
  QList<QPoint> candidates{from};
  // Beside a keyboard first: to its right, else its left, below, above.
  for (const QRect& k : keyboards) candidates << placeBeside(size, k, area);
  QList<QRect> obstacles = keyboards;
  if (!button.isEmpty()) obstacles.append(button);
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
  // all but that, then the more of the keyboards it covers the worse.
  auto cost = [&](QPoint at) {
    const QRect placed(at, size);
    const QRect title(at, QSize(size.width(), titleHeight));
    qint64 total = 0;
    if (!button.isEmpty() && placed.intersects(button)) total += qint64(1) << 50;
    for (const QRect& k : keyboards)
      total += (titleHeight > 0 ? overlap(title, k) * 100000 : 0) + overlap(placed, k);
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
