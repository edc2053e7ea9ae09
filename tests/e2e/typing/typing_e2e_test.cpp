// The built program types: under a private X server, the keyboard program runs as
// users start it (no preferences file), a Qt text field in another process holds the
// focus, and a real pointer (xdotool) clicks the program's keys.
//
// Where each key sits is taken from the program's own layout code, run here on the
// fake platform with the same default settings: the content area's geometry and the
// keys' places in it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

#include "app/App.h"
#include "app/Finestra1.h"
#include "framework/SingleInstance.h"

namespace {

template <class Condition>
bool eventually(Condition condition, int timeoutMs = 10000) {
  return QTest::qWaitFor(condition, timeoutMs);
}

QProcessEnvironment onX11(const QString& configHome) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.remove(QStringLiteral("ORVANTA_PLATFORM"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
  return env;
}

QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(10000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The top-left of the program's visible window of that size; (-1, -1) when none.
QPoint windowOf(qint64 pid, QSize size) {
  const QStringList ids = run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)})
                              .split('\n', Qt::SkipEmptyParts);
  for (const QString& id : ids) {
    const QString shell = run("xdotool", {"getwindowgeometry", "--shell", id});
    QPoint pos;
    QSize found;
    for (const QString& line : shell.split('\n')) {
      const QStringList kv = line.split('=');
      if (kv.size() != 2) continue;
      if (kv[0] == "X") pos.setX(kv[1].toInt());
      if (kv[0] == "Y") pos.setY(kv[1].toInt());
      if (kv[0] == "WIDTH") found.setWidth(kv[1].toInt());
      if (kv[0] == "HEIGHT") found.setHeight(kv[1].toInt());
    }
    if (found == size) return pos;
  }
  return {-1, -1};
}

class ProgramTyping : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config_.isValid());
    // The layout model: the keyboard window as the program lays it out by default.
    model_ = &SingleInstance<Finestra1>::get();

    program_.setProcessEnvironment(onX11(config_.path()));
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_.start(QStringLiteral(ORVANTA_PROGRAM), QStringList{});
    ASSERT_TRUE(program_.waitForStarted(10000));
    const QSize content(model_->Width(), model_->Height());
    ASSERT_TRUE(eventually([&] {
      origin_ = windowOf(program_.processId(), content);
      return origin_.x() >= 0;
    })) << "no program window of "
        << content.width() << "x" << content.height();

    receiver_.setProcessEnvironment(onX11(config_.path()));
    receiver_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&receiver_, &QProcess::readyReadStandardOutput, [this] {
      while (receiver_.canReadLine()) {
        const QByteArray line = receiver_.readLine().trimmed();
        if (line.startsWith("READY")) ready_ = true;
        if (line.startsWith("TEXT ")) text_ = QUrl::fromPercentEncoding(line.mid(5));
        if (line == "FOCUSOUT") lostFocus_ = true;
      }
    });
    receiver_.start(QStringLiteral(ORVANTA_RECEIVER), QStringList{});
    ASSERT_TRUE(eventually([&] { return ready_; }));
  }

  void TearDown() override {
    receiver_.closeWriteChannel();
    if (!receiver_.waitForFinished(3000)) receiver_.kill();
    program_.terminate();
    if (!program_.waitForFinished(5000)) program_.kill();
    SingleInstance<Finestra1>::destroy();
  }

  // Clicks the program's key at the place the model gives it.
  void click(const QWidget* modelKey) {
    const QPoint p = origin_ + modelKey->geometry().center();
    run("xdotool", {"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"});
  }

  ::testing::AssertionResult receives(const QString& text) {
    if (eventually([&] { return text_ == text; })) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the field holds \"" << text_.toStdString()
                                         << "\", not \"" << text.toStdString() << "\"";
  }

  QTemporaryDir config_;
  Finestra1* model_ = nullptr;
  QProcess program_;
  QProcess receiver_;
  QPoint origin_;
  QString text_;
  bool ready_ = false;
  bool lostFocus_ = false;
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
  EXPECT_FALSE(lostFocus_) << "the keyboard took the focus";
}

}  // namespace
