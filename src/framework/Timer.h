#pragma once
// A timer with the program's own semantics on top of QTimer: Mode 0 off, 1 once,
// 2 repeating; setting Mode 1 or 2 restarts the count; a once-timer is Mode 0 again
// when it fires, before its Action runs.

#include <QObject>
#include <QTimer>
#include <functional>

class Timer : public QObject {
  Q_OBJECT
 public:
  explicit Timer(QObject* parent = nullptr);
  ~Timer() override;

  int Period() const { return period_; }
  // Stored as given; a period <= 0 is counted as 10 ms so it never floods.
  void setPeriod(int ms);
  // The period the count really uses.
  int countedPeriod() const { return effectivePeriod(); }

  int Mode() const { return mode_; }
  // 1 or 2 (re)starts the count even when already running; 0 stops.
  void setMode(int mode);

  bool Enabled() const { return enabled_; }
  // false stops without losing Mode; true restarts the count when Mode != 0.
  void setEnabled(bool enabled);

  // Key-input timers skip their Action while a modal wait runs (see Modal.h).
  bool ModalGuarded() const { return modalGuarded_; }
  void setModalGuarded(bool guarded) { modalGuarded_ = guarded; }

  // True while a count runs (or a once-timer waits for a modal wait to end).
  bool isCounting() const;

  // Runs exactly as an elapsed period would, and restarts a repeating count.
  void fire();

  std::function<void()> Action;

 private:
  void restart();
  void elapsed();
  int effectivePeriod() const { return period_ <= 0 ? 10 : period_; }

  QTimer timer_;
  int period_ = 1000;
  int mode_ = 0;
  bool enabled_ = true;
  bool modalGuarded_ = false;
};
