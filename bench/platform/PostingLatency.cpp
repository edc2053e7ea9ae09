// Posting latency of the X11 key poster: from the call that posts a key to the key press
// arriving in a focused window of another connection, over 1000 keys. Prints the median
// and the 99th percentile; asserts nothing.
//
// Run under an X server, e.g. a private one:
//   tests/with-xvfb build/stage/bin/bench_posting_latency
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "LatencyReceiver.h"
#include "platform/x11/X11Services.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  const auto services = platform::x11::X11Services::create();
  bench::LatencyReceiver receiver;
  if (!services || !receiver.ready()) {
    std::fprintf(stderr, "bench_posting_latency: needs an X server with XTEST and XKB\n");
    return 1;
  }

  constexpr int kKeys = 1000;
  constexpr int kVirtualKeyA = 0;
  std::vector<double> micros;
  micros.reserve(kKeys);
  for (int i = 0; i < kKeys; ++i) {
    const auto start = std::chrono::steady_clock::now();
    services->keys().pressKey(0, kVirtualKeyA);
    receiver.waitForKeyPress();
    const auto end = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  std::sort(micros.begin(), micros.end());
  std::printf("posting latency over %d keys: median %.1f us, p99 %.1f us, max %.1f us\n", kKeys,
              micros[micros.size() / 2], micros[micros.size() * 99 / 100], micros.back());
  return 0;
}
