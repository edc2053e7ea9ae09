#pragma once
// A focused window on a connection of its own that waits for key presses, so that the
// time from posting a key to its arrival can be measured.
#include <memory>

namespace bench {

class LatencyReceiver {
 public:
  LatencyReceiver();
  ~LatencyReceiver();
  LatencyReceiver(const LatencyReceiver&) = delete;
  LatencyReceiver& operator=(const LatencyReceiver&) = delete;

  bool ready() const;
  // Blocks until the next key press reaches the window.
  void waitForKeyPress();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace bench
