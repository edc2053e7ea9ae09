#include "framework/Timer.h"

#include "framework/Modal.h"

#include <algorithm>

namespace {
constexpr int kModalRetryMs = 50;
}  // namespace

Timer::Timer(QObject* parent) : QObject(parent) {
  timer_.setSingleShot(false);
  connect(&timer_, &QTimer::timeout, this, &Timer::elapsed);
}

Timer::~Timer() = default;

void Timer::setPeriod(int ms) {
  period_ = ms;
  timer_.setInterval(effectivePeriod());
}

void Timer::setMode(int mode) {
  mode_ = (mode == 1 || mode == 2) ? mode : 0;
  restart();
}

void Timer::setEnabled(bool enabled) {
  enabled_ = enabled;
  restart();
}

bool Timer::isCounting() const { return timer_.isActive(); }

void Timer::restart() {
  if (!enabled_ || mode_ == 0) {
    timer_.stop();
    return;
  }
  timer_.start(effectivePeriod());
}

void Timer::elapsed() {
  if (!enabled_ || mode_ == 0) {
    timer_.stop();
    return;
  }
  if (modalGuarded_ && ModalGuard::active()) {
    // Skip this tick. A once-timer stays pending and looks again shortly, so it
    // fires soon after the modal wait ends.
    if (mode_ == 1) timer_.start(std::min(effectivePeriod(), kModalRetryMs));
    return;
  }
  if (mode_ == 1) {
    mode_ = 0;
    timer_.stop();
  }
  if (Action) {
    // A copy: the action may set a new Action for this timer while it runs.
    const std::function<void()> action = Action;
    action();
  }
}

void Timer::fire() {
  if (mode_ == 2 && enabled_) timer_.start(effectivePeriod());
  elapsed();
}
