#include "framework/ScrollFit.h"

#include <QEvent>
#include <QFrame>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "framework/Placement.h"
#include "framework/Window.h"

namespace {
constexpr const char* kName = "scrollFit";
}  // namespace

ScrollFit::ScrollFit(Window& window, const QList<QWidget*>& pinned)
    : QObject(&window), window_(window), design_(window.Width(), window.Height()) {
  setObjectName(QLatin1String(kName));
  for (QWidget* widget : pinned) {
    if (!widget) continue;
    pinned_.append(widget);
    pinnedAt_.insert(widget, widget->pos());
    widget->installEventFilter(this);
  }
  window.installEventFilter(this);
}

void ScrollFit::attach(Window& window, const QList<QWidget*>& pinned) {
  if (of(window)) return;
  (new ScrollFit(window, pinned))->refit();
}

ScrollFit* ScrollFit::of(QWidget& window) {
  return static_cast<ScrollFit*>(
      window.findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly));
}

bool ScrollFit::scrolls() const {
  return scroll_ && (window_.Width() < design_.width() || window_.Height() < design_.height());
}

void ScrollFit::refit() {
  // The room of the whole window, less its title strip where it has one.
  const int strip = window_.outerRect().height() - window_.Height();
  fit(roomFor(window_) - QSize(0, strip));
}

void ScrollFit::fit(QSize room) {
  const QSize design = design_;
  const bool tall = design.height() > room.height();
  const bool wide = design.width() > room.width();
  // As designed, as long as it has always fitted.
  if (!tall && !wide && !scroll_) return;
  makeScrollArea();

  // A scroll bar along one side takes room from the other.
  const int bar = window_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
  QSize size = design;
  if (tall) size.setWidth(std::min(design.width() + bar, room.width()));
  if (wide) size.setWidth(room.width());
  if (size.width() < design.width()) size.setHeight(std::min(design.height() + bar, room.height()));
  if (tall) size.setHeight(room.height());

  // The pinned buttons keep the band below their top edge, outside the part that scrolls.
  int band = 0;
  for (const QPointer<QWidget>& widget : pinned_) {
    if (widget) band = std::max(band, design.height() - pinnedAt_.value(widget).y());
  }
  band = std::clamp(band, 0, size.height());
  const bool wasApplying = std::exchange(applying_, true);
  scroll_->setGeometry(0, 0, size.width(), size.height() - band);
  page_->resize(design.width(), design.height() - band);
  const QPoint shift(design.width() - size.width(), design.height() - size.height());
  for (const QPointer<QWidget>& widget : pinned_) {
    if (!widget) continue;
    const QPoint at = pinnedAt_.value(widget) - shift;
    const QPoint shown(std::max(at.x(), 0), std::max(at.y(), 0));
    pinnedShown_.insert(widget, shown);
    widget->move(shown);
    widget->raise();
  }
  applied_ = size;
  window_.setSize(size.width(), size.height());
  applying_ = wasApplying;
}

void ScrollFit::makeScrollArea() {
  if (scroll_) return;
  QWidget* holder = window_.content();
  scroll_ = new QScrollArea(holder);
  scroll_->setObjectName(QStringLiteral("scrollArea"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(false);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  page_ = new QWidget;
  page_->setObjectName(QStringLiteral("page"));
  page_->resize(design_);
  // Every control but the pinned ones moves onto the page, where it keeps its place.
  const QObjectList children = holder->children();
  for (QObject* child : children) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget == scroll_ || widget->isWindow() || pinnedAt_.contains(widget)) continue;
    const bool shown = !widget->isHidden();
    const QRect g = widget->geometry();
    widget->setParent(page_);
    widget->setGeometry(g);
    widget->setVisible(shown);
  }
  scroll_->setWidget(page_);
  scroll_->lower();
  scroll_->show();
}

void ScrollFit::refitSoon() {
  if (refitQueued_) return;
  refitQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    refitQueued_ = false;
    refit();
  });
}

bool ScrollFit::eventFilter(QObject* watched, QEvent* event) {
  if (applying_) return false;
  if (watched == &window_ && event->type() == QEvent::Resize) {
    // The window's code set a new design size (the window knows it only once the resize
    // has landed).
    // A size of ours may arrive late, once a hidden window shows: a side that reads as
    // we set it is no new design.
    const int strip = window_.outerRect().height() - window_.Height();
    const QSize now = static_cast<QResizeEvent*>(event)->size() - QSize(0, strip);
    if (now.width() != applied_.width()) design_.setWidth(now.width());
    if (now.height() != applied_.height()) design_.setHeight(now.height());
    if (scroll_ || window_.isVisible()) refitSoon();
  } else if (event->type() == QEvent::Move) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && pinnedAt_.contains(widget) && widget->pos() != pinnedShown_.value(widget)) {
      pinnedAt_.insert(widget, widget->pos());
      if (scroll_) refitSoon();
    }
  }
  return false;
}
