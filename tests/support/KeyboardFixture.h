#pragma once
// A fresh keyboard window on the recording fake platform for every test, as the program
// opens it: the English (US) layout, its captions shown, no hover click, key repeat, hover
// highlight or speech, and nothing recorded yet. The test main (orvanta_test_main_program)
// installs the fake and starts the application object.
#include <gtest/gtest.h>

#include <QStringList>

#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "platform/fake/FakePlatform.h"
#include "support/PostedKeys.h"

class KeyboardFixture : public ::testing::Test {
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
    w().settings.Parla = false;
    // Captions from the layout, as after the first tick of the layout poll.
    w().TimerLayout->fire();
    fake().clear();
  }

  // The mini window goes too: the keyboard window builds it.
  void TearDown() override {
    SingleInstance<Finestra1>::destroy();
    SingleInstance<Finestra2>::destroy();
  }

  static platform::FakePlatform& fake() { return platform::FakePlatform::current(); }
  Finestra1& w() { return *w_; }

  // Everything posted since the last clear, as tokens.
  static QStringList posted() {
    QStringList tokens;
    for (const auto& call : fake().keys().calls()) tokens << testsupport::postedToken(call);
    return tokens;
  }

 private:
  Finestra1* w_ = nullptr;
};
