// How long the first use of each sound takes (the one decode), and what a key click
// costs afterwards: play() from memory, with or without an audio device.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/x11/DesktopServices.h"

namespace {

// BM_Decode picks an entry by its index, so the DenseRange below must end at the last one: 7 for
// these eight.
const char* const kSounds[] = {"ClickWave.wav", "Block.wav", "LoadUp.mp3",     "Slasher.mp3",
                               "Sucklet.mp3",   "Whip.mp3",  "whitenoise.mp3", "ScratchyPluck.mp3"};

QString resource(const char* name) {
  // The macro must expand to a string literal, as it is joined with "/" at compile time.
  return QStringLiteral(ORVANTA_RESOURCES_SOURCE "/") + QLatin1String(name);
}

void BM_Decode(benchmark::State& state) {
  const QString path = resource(kSounds[state.range(0)]);
  qint64 bytes = 0;
  for (auto _ : state) {
    const auto decoded = platform::decodeSoundFile(path);
    if (!decoded) {
      state.SkipWithError("sound file missing or unreadable");
      // The return after SkipWithError also leaves out the label and the counter.
      return;
    }
    bytes = decoded->samples.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetLabel(kSounds[state.range(0)]);
  state.counters["pcm_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Decode)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_ClickPlay(benchmark::State& state) {
  // Loading happens before the timed loop, so its cost stays out of the click figure.
  const auto service = platform::makeDesktopSoundService();
  const auto click = service->load(resource("ClickWave.wav"));
  if (!click) {
    state.SkipWithError("ClickWave.wav missing");
    return;
  }
  click->setVolume(0);
  for (auto _ : state) {
    click->setVolume(0);
    click->play();
    // No event loop runs during the benchmark, so events queued by play() are handled here and
    // count towards the iteration's time.
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_ClickPlay)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Must exist before the benchmarks run, since BM_ClickPlay processes its events.
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
