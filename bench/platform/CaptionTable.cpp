// Time to caption the 47 character keys under 8 modifier states with the X11 layout,
// as a keyboard refresh does it. Prints figures; asserts nothing.
//
// Run under an X server, e.g. a private one:
//   tests/with-xvfb build/stage/bin/bench_caption_table
#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>

#include "platform/x11/X11Services.h"

namespace {

// The character keys in the order the keyboard lays them out.
constexpr std::array kCharacterKeys{50, 18, 19, 20, 21, 23, 22, 26, 28, 25, 29, 27, 24, 12, 13, 14,
                                    15, 17, 16, 32, 34, 31, 35, 33, 30, 0,  1,  2,  3,  5,  4,  38,
                                    40, 37, 41, 39, 11, 45, 6,  7,  8,  9,  46, 43, 47, 44, 42};
static_assert(kCharacterKeys.size() == 47);

constexpr std::array kModifierStates{0, 2, 4, 6, 8, 10, 16, 1};

platform::x11::X11Services* services = nullptr;

void CaptionTable(benchmark::State& state) {
  auto& layout = services->layout();
  for (auto _ : state) {
    for (const int modifiers : kModifierStates) {
      for (const int key : kCharacterKeys)
        benchmark::DoNotOptimize(layout.textForKeyCode(key, 3, modifiers));
    }
  }
  state.SetItemsProcessed(state.iterations() * kCharacterKeys.size() * kModifierStates.size());
}
BENCHMARK(CaptionTable)->Unit(benchmark::kMicrosecond);

void LayoutName(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(services->layout().layoutName());
}
BENCHMARK(LayoutName)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  const auto owned = platform::x11::X11Services::create();
  if (!owned) {
    std::fprintf(stderr, "bench_caption_table: needs an X server with XTEST and XKB\n");
    return 1;
  }
  services = owned.get();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
