// "Make keyboard opaque when cursor above" on a real X server, as the window manager and
// the user see it: the keyboard's opacity on the server, read every few milliseconds,
// while the pointer enters and leaves it at set moments.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <vector>

#include "Desktop.h"
#include "framework/Timer.h"
#include "keyboard/behaviour/Fading.h"
#include "keyboard/window/Finestra1.h"
#include "platform/Platform.h"
#include "support/OpenedProgram.h"
#include "support/Placement.h"
#include "support/Wait.h"

namespace {

constexpr int kLevel = 240;  // "Make keyboard transparent" at its highest level
constexpr int kDelay = 400;  // the initial and the final delay

void moveTo(QPoint p) {
  QProcess::execute(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
}

const QPoint kAway(1200, 900);

enum class Seen { Transparent, Opaque };

// One moment of a case: at `atMs` after its start the pointer enters or leaves.
struct Move {
  int atMs;
  bool enter;
};

// The opacity the server has for the keyboard, sampled while the moves happen.
struct Sample {
  qint64 atMs;
  double opacity;
};

class FadingX11 : public OpenedProgram {
 public:
  void SetUp() override {
    OpenedProgram::SetUp();
    moveTo(kAway);
    Finestra1& k = keyboard();
    k.settings.TrasparenzaAttiva = true;
    k.settings.LivelloTrasparenza = kLevel;
    k.settings.TrasparenzaGraduale = true;
    k.TimerRitardoTraspON->setPeriod(kDelay);
    k.TimerRitardoTraspOFF->setPeriod(kDelay);
    // As the start leaves a transparent keyboard.
    k.fade().setNTrasparenza(kLevel);
    platform::Platform::instance().effects().setTransparency(&k, kLevel);
    k.setLeft(200);
    k.setTop(150);
    k.Show();
    ASSERT_TRUE(testsupport::waitPlaced(k));
  }

  unsigned long window() { return keyboard().winId(); }
  QPoint inside() { return keyboard().mapToGlobal(keyboard().rect().center()); }

  // Runs the moves and samples the opacity until `durationMs`.
  std::vector<Sample> run(const std::vector<Move>& moves, int durationMs) {
    std::vector<Sample> samples;
    QElapsedTimer clock;
    clock.start();
    size_t next = 0;
    while (clock.elapsed() < durationMs) {
      if (next < moves.size() && clock.elapsed() >= moves[next].atMs) {
        moveTo(moves[next].enter ? inside() : kAway);
        ++next;
      }
      samples.push_back({clock.elapsed(), desktop::opacity(window())});
      QTest::qWait(4);
    }
    return samples;
  }

  // Brings the keyboard to rest, opaque with the pointer over it.
  void restOpaque() {
    moveTo(inside());
    ORVANTA_ASSERT_UNTIL(desktop::opacity(window()) > 0.999, 5000);
  }
};

const double kTransparent = 1.0 - kLevel / 255.0;

bool isTransparent(double opacity) { return opacity < kTransparent + 0.01; }
bool isOpaque(double opacity) { return opacity > 0.999; }

// How many different values between the two ends the fade passed through.
int stepsBetween(const std::vector<Sample>& samples) {
  std::vector<double> seen;
  for (const Sample& s : samples) {
    if (isTransparent(s.opacity) || isOpaque(s.opacity)) continue;
    if (seen.empty() || std::abs(seen.back() - s.opacity) > 1e-6) seen.push_back(s.opacity);
  }
  return int(seen.size());
}

TEST_F(FadingX11, TransparentWhileThePointerIsAway) {
  for (const Sample& s : run({}, 600)) EXPECT_TRUE(isTransparent(s.opacity)) << s.atMs;
}

TEST_F(FadingX11, OpacityFollowsThePointerAfterEachDelayInSteps) {
  struct Case {
    const char* name;
    bool startOpaque;
    std::vector<Move> moves;
    Seen end;       // where it rests at the end
    bool fadeRuns;  // a fade passes through steps on the way
  } const cases[] = {
      {"enter and rest", false, {{0, true}}, Seen::Opaque, true},
      {"leave and stay away", true, {{0, false}}, Seen::Transparent, true},
      {"enter and leave within the initial delay",
       false,
       {{0, true}, {kDelay / 3, false}},
       Seen::Transparent,
       false},
      {"leave and come back within the final delay",
       true,
       {{0, false}, {kDelay / 3, true}},
       Seen::Opaque,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.startOpaque) {
      restOpaque();
    } else {
      moveTo(kAway);
      ORVANTA_ASSERT_UNTIL(isTransparent(desktop::opacity(window())), 5000);
    }
    const std::vector<Sample> samples = run(c.moves, kDelay * 3 + 600);
    // Nothing changes before the delay after the first move has passed.
    for (const Sample& s : samples) {
      if (s.atMs >= kDelay * 3 / 4) break;
      EXPECT_EQ(isOpaque(s.opacity), c.startOpaque) << "at " << s.atMs << " ms: " << s.opacity;
    }
    const double last = samples.back().opacity;
    EXPECT_TRUE(c.end == Seen::Opaque ? isOpaque(last) : isTransparent(last)) << last;
    if (c.fadeRuns)
      EXPECT_GE(stepsBetween(samples), 3) << "a fade, not a jump";
    else
      EXPECT_EQ(stepsBetween(samples), 0);
  }
}

}  // namespace
