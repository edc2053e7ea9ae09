// The built program types: under a private X server, the keyboard program runs as
// users start it (no preferences file), a Qt text field in another process holds the
// focus, and a real pointer (xdotool) clicks the program's keys.
//
// Where each key sits is taken from the program's own layout code, run here on the
// fake platform with the same default settings: the content area's geometry and the
// keys' places in it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "framework/SingleInstance.h"
#include "framework/TitleStrip.h"
#include "keyboard/window/Finestra1.h"
#include "support/TextFieldReceiver.h"
#include "support/X11Program.h"

namespace {

template <class Condition>
bool eventually(Condition condition, int timeoutMs = 10000) {
  return QTest::qWaitFor(condition, timeoutMs);
}

// The top-left of the program's visible window of that size; (-1, -1) when none.
QPoint windowOf(qint64 pid, QSize size) {
  const QStringList ids =
      testsupport::run(QStringLiteral("xdotool"),
                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--pid"), QString::number(pid)})
          .split('\n', Qt::SkipEmptyParts);
  for (const QString& id : ids) {
    if (const QRect rect = testsupport::windowInfo(id).rect; rect.size() == size)
      return rect.topLeft();
  }
  return {-1, -1};
}

class ProgramTyping : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config_.isValid());
    // The layout model: the keyboard window as the program lays it out by default.
    model_ = &SingleInstance<Finestra1>::get();

    ASSERT_TRUE(
        testsupport::startProgram(program_, QStringLiteral(ORVANTA_PROGRAM), config_.path()));
    // The keyboard's window: its keys below a title strip.
    const QSize whole(model_->Width(), model_->Height() + TitleStrip::kHeight);
    ASSERT_TRUE(eventually([&] {
      origin_ = windowOf(program_.processId(), whole) + QPoint(0, TitleStrip::kHeight);
      return origin_.x() >= 0;
    })) << "no program window of "
        << whole.width() << "x" << whole.height();

    receiver_ = std::make_unique<testsupport::TextFieldReceiver>();
    ASSERT_TRUE(receiver_->ready());
  }

  void TearDown() override {
    receiver_.reset();
    program_.terminate();
    if (!program_.waitForFinished(5000)) program_.kill();
    SingleInstance<Finestra1>::destroy();
  }

  // Clicks the program's key at the place the model gives it.
  void click(const QWidget* modelKey) {
    testsupport::clickAt(origin_ + modelKey->geometry().center());
  }

  ::testing::AssertionResult receives(const QString& text) {
    if (eventually([&] { return receiver_->text() == text; })) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the field holds \"" << receiver_->text().toStdString()
                                         << "\", not \"" << text.toStdString() << "\"";
  }

  QTemporaryDir config_;
  Finestra1* model_ = nullptr;
  QProcess program_;
  std::unique_ptr<testsupport::TextFieldReceiver> receiver_;
  QPoint origin_;
};

TEST_F(ProgramTyping, ClicksTypeTextWithALatchedShift) {
  // The keys of "Hello, World!" on a US layout: array indices, and whether Shift is
  // latched first.
  struct Stroke {
    QChar c;
    int index;  // -1: the space bar
    bool shifted;
  };
  const Stroke strokes[] = {
      {'H', 31, true},  {'e', 16, false}, {'l', 34, false}, {'l', 34, false}, {'o', 22, false},
      {',', 46, false}, {' ', -1, false}, {'W', 15, true},  {'o', 22, false}, {'r', 17, false},
      {'l', 34, false}, {'d', 28, false}, {'!', 2, true},
  };
  QString expected;
  for (const Stroke& s : strokes) {
    if (s.shifted) click(model_->TastoShift1);
    click(s.index < 0 ? static_cast<QWidget*>(model_->TastoSpazio) : model_->Tasto(s.index));
    expected += s.c;
    ASSERT_TRUE(receives(expected));
  }
  EXPECT_FALSE(receiver_->lostFocus()) << "the keyboard took the focus";
}

}  // namespace
