// Figures for the key click's sound, printed (never asserted): from a click on a key to
// the first audible sample that the sound server plays, over 50 clicks, median and p90.
// Run it with a sound server to record, for instance:
//   tests/with-xvfb tests/with-pulse build/stage/bin/audio_bench
// The figure includes the recorder's own latency (parec, about 10 ms).
#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "Percentile.h"
#include "Recorder.h"
#include "app/App.h"
#include "framework/BevelButton.h"
#include "framework/SingleInstance.h"
#include "keyboard/window/Finestra1.h"
#include "platform/Platform.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  std::unique_ptr<platform::Platform> services = platform::Platform::create();
  platform::Platform::install(services.get());
  app program;
  program.start();
  program.Event_Open();
  Finestra1& keyboard = SingleInstance<Finestra1>::get();
  keyboard.settings.SuonoTasto = true;
  keyboard.settings.volumeclick = 70;

  Recorder recorder;
  if (!recorder.running()) {
    std::fprintf(stderr, "audio_bench: nothing to record (run it under tests/with-pulse)\n");
    return 1;
  }
  constexpr int kClicks = 50;
  std::vector<double> latencies;
  int unheard = 0;
  for (int i = 0; i < kClicks; ++i) {
    const qint64 at = recorder.mark();
    keyboard.Tasto(26)->click();
    recorder.record(300);
    const qint64 first = recorder.firstAudible(at, 300);
    if (first < 0)
      ++unheard;
    else
      latencies.push_back(1000.0 * double(first - at) / Recorder::kRate);
    recorder.record(100);  // the click's tail passes before the next one
  }
  std::printf("click to first audible sample over %d clicks: median %.1f ms, p90 %.1f ms", kClicks,
              percentile(latencies, 0.5), percentile(latencies, 0.9));
  std::printf(", not heard within 300 ms: %d\n", unheard);
  program.teardown();
  return 0;
}
