#pragma once
// The keyboard fixture (support/KeyboardFixture.h) with the key click on and the speech
// failures caught, and short names for what the fake recorded.
#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <ostream>

#include "framework/Controls.h"
#include "support/KeyboardFixture.h"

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

class InputTest : public KeyboardFixture {
 protected:
  // The key click on at volume 60, and speech failures told to the test.
  void SetUp() override {
    KeyboardFixture::SetUp();
    w().settings.SuonoTasto = true;
    w().settings.volumeclick = 60;
    w().input().SpeechFailedMessage = [this](QWidget*, const QString& message) {
      messages_ << message;
      if (duringMessage_) duringMessage_();
    };
  }

  static QStringList played() { return fake().sounds().playedNames(); }

  QStringList messages_;
  std::function<void()> duringMessage_;
};

}  // namespace input_test
