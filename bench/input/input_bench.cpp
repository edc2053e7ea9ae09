// Figures for typing by clicks, printed (never asserted). Run it under an X server with
// no other load, for instance: tests/with-xvfb build/stage/bin/input_bench
//
//  - click to character: from posting a pointer click on a key (XTest) to the key press
//    reaching a text field in another process, over 200 clicks: median and p99;
//  - caption refresh: one LayoutTastiera over all character keys with the real keymap.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "Percentile.h"
#include "app/App.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/window/Finestra1.h"
#include "platform/Platform.h"
#include "support/TextFieldReceiver.h"

namespace {

qint64 nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  std::unique_ptr<platform::Platform> services = platform::Platform::create();
  platform::Platform::install(services.get());
  if (services->backendName() != QLatin1String("x11")) {
    std::fprintf(stderr, "input_bench needs an X server\n");
    return 1;
  }
  app program;
  program.start();
  program.Event_Open();
  Finestra1& keyboard = SingleInstance<Finestra1>::get();
  keyboard.settings.SuonoTasto = false;
  keyboard.setLeft(40);
  keyboard.setTop(120);
  keyboard.Show();
  if (!QTest::qWaitForWindowExposed(&keyboard)) {
    std::fprintf(stderr, "the keyboard window did not show\n");
    return 1;
  }
  keyboard.TimerLayout->fire();

  testsupport::TextFieldReceiver receiver({QStringLiteral("--timestamps")});
  if (!receiver.ready()) {
    std::fprintf(stderr, "the receiver did not get the focus\n");
    return 1;
  }

  constexpr int kClicks = 200;
  const bottone* key = keyboard.Tasto(26);
  const QPoint point = key->mapToGlobal(key->rect().center());
  platform::KeyPoster& poster = services->keys();
  std::vector<double> latenciesMs;
  for (int i = 0; i < kClicks; ++i) {
    const qint64 start = nowNs();
    poster.mouseClick(point, true, true, false);
    poster.mouseClick(point, false, false, false);
    const qint64 arrived = receiver.nextKeyTime(5000);
    if (arrived < 0) {
      std::fprintf(stderr, "click %d: no key press arrived\n", i);
      return 1;
    }
    latenciesMs.push_back(static_cast<double>(arrived - start) / 1e6);
  }
  std::printf("click to character (%d clicks): median %.3f ms, p99 %.3f ms\n", kClicks,
              percentile(latenciesMs, 0.5), percentile(latenciesMs, 0.99));

  constexpr int kRefreshes = 200;
  std::vector<double> refreshMs;
  for (int i = 0; i < kRefreshes; ++i) {
    QElapsedTimer timer;
    timer.start();
    keyboard.input().LayoutTastiera();
    refreshMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  std::printf("caption refresh, all character keys (%d runs): median %.3f ms, p99 %.3f ms\n",
              kRefreshes, percentile(refreshMs, 0.5), percentile(refreshMs, 0.99));

  program.teardown();
  platform::Platform::install(nullptr);
  return 0;
}
