// Figures for spoken keys, printed (never asserted): from a key's click to the first
// audible sample of its spoken caption, for the first key of a run (speaking on at start,
// the key clicked a moment after the keyboard has opened) and for 20 keys after it, median
// and p90. Run it with a sound server to record, for instance:
//   tests/with-xvfb tests/with-pulse build/stage/bin/speech_bench
// speech-dispatcher is started on demand as on a desktop; set SPEECHD_ADDRESS to a path
// where none listens to measure flite. The figure includes the recorder's own latency
// (parec, about 10 ms).
#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "Recorder.h"
#include "app/App.h"
#include "framework/BevelButton.h"
#include "framework/SingleInstance.h"
#include "keyboard/window/Finestra1.h"
#include "platform/Platform.h"

namespace {

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t rank = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(rank, values.size() - 1)];
}

// The click's time to its first spoken sample in ms; -1 when nothing was heard within 5 s.
double spokenAfterClick(Recorder& recorder, Finestra1& keyboard, int key) {
  const qint64 at = recorder.mark();
  keyboard.Tasto(key)->click();
  recorder.record(1200);
  qint64 first = recorder.firstAudible(at, 1200);
  for (int waited = 1200; first < 0 && waited < 5000; waited += 200) {
    recorder.record(200);
    first = recorder.firstAudible(at, waited + 200);
  }
  return first < 0 ? -1 : 1000.0 * double(first - at) / Recorder::kRate;
}

// Lets what is still spoken end.
void untilSilent(Recorder& recorder) {
  for (int i = 0; i < 50; ++i) {
    const qint64 from = recorder.mark();
    recorder.record(100);
    if (recorder.audibleSamples(from, 100) == 0) return;
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  std::unique_ptr<platform::Platform> services = platform::Platform::create();
  platform::Platform::install(services.get());
  Recorder recorder;
  if (!recorder.running()) {
    std::fprintf(stderr, "speech_bench: nothing to record (run it under tests/with-pulse)\n");
    return 1;
  }
  app program;
  program.start();
  Finestra1& keyboard = SingleInstance<Finestra1>::get();
  keyboard.settings.Parla = true;  // as read from the preferences at start
  program.Event_Open();
  while (!program.openFinished()) recorder.record(10);
  recorder.record(300);

  const double first = spokenAfterClick(recorder, keyboard, 26);
  std::vector<double> later;
  int unheard = 0;
  constexpr int kLater = 20;
  for (int i = 0; i < kLater; ++i) {
    untilSilent(recorder);
    const double ms = spokenAfterClick(recorder, keyboard, 26 + i % 5);
    if (ms < 0)
      ++unheard;
    else
      later.push_back(ms);
  }
  std::printf("first spoken key, click to sound: %.1f ms%s\n", first,
              first < 0 ? " (not heard within 5 s)" : "");
  std::printf("next %d keys: median %.1f ms, p90 %.1f ms, not heard within 5 s: %d\n", kLater,
              percentile(later, 0.5), percentile(later, 0.9), unheard);
  services->speech().shutdown();
  program.teardown();
  return 0;
}
