#pragma once
// A fresh keyboard window on the recording fake platform for every test, with the key
// settings in a known state, and short names for what the fake recorded. The test main
// (orvanta_test_main_program) installs the fake and starts the application object, whose
// menu bar holds the notes check mark.
#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <ostream>

#include "framework/Controls.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "platform/fake/FakePlatform.h"
#include "support/PostedKeys.h"

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << "{\"" << list.join(QStringLiteral("\", \"")).toStdString() << "\"}";
}

namespace input_test {

using platform::FakeKeyPoster;
using platform::FakePlatform;
using Modifier = platform::LatchModifier;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SingleInstance<Finestra1>::destroy();
    // What an earlier test left in the simulated system goes.
    fake().keys().releaseAll();
    fake().keys().setFailing(false);
    fake().speech().setFailing(false);
    fake().layout().setLayout(QStringLiteral("English (US)"), {});
    fake().layout().setRightOptionChoosesThirdLevel(false);
    w_ = &SingleInstance<Finestra1>::get();
    w().settings.AutoClick = false;
    w().settings.MultiClick = false;
    w().settings.EvidenziaTasto = false;
    w().settings.SuonoTasto = true;
    w().settings.volumeclick = 60;
    w().settings.Parla = false;
    w().input().SpeechFailedMessage = [this](QWidget*, const QString& message) {
      messages_ << message;
      if (duringMessage_) duringMessage_();
    };
    // Captions from the layout, as after the first tick of the layout poll.
    w().TimerLayout->fire();
    fake().clear();
  }

  // The mini window goes too: the keyboard window builds it.
  void TearDown() override {
    SingleInstance<Finestra1>::destroy();
    SingleInstance<Finestra2>::destroy();
  }

  static FakePlatform& fake() { return FakePlatform::current(); }
  Finestra1& w() { return *w_; }

  // Everything posted since the last clear, as tokens.
  static QStringList posted() {
    QStringList tokens;
    for (const auto& call : fake().keys().calls()) tokens << testsupport::postedToken(call);
    return tokens;
  }
  static QStringList played() { return fake().sounds().playedNames(); }

  QStringList messages_;
  std::function<void()> duringMessage_;

 private:
  Finestra1* w_ = nullptr;
};

}  // namespace input_test
