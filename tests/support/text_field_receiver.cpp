// A separate program that stands for the application being typed into: one window with
// a text field that holds the keyboard focus. It reports on standard output, one line
// each:
//   READY <x> <y>          the field has the focus; its window's top-left on screen
//   TEXT <percent-encoded> the field's whole text, after every change
//   KEY <nanoseconds>      a key press reached the field (steady clock), with --timestamps
//   FOCUSOUT               the field lost the focus
// With --multiline the field is a text area of several lines.
// It quits when its standard input closes, so it never outlives the test.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <unistd.h>
#include <chrono>
#include <cstdio>

namespace {

void report(const QByteArray& line) {
  std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

class Field : public QLineEdit {
 public:
  explicit Field(bool timestamps, QWidget* parent) : QLineEdit(parent), timestamps_(timestamps) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (timestamps_) {
      const auto now = std::chrono::steady_clock::now().time_since_epoch();
      report("KEY " + QByteArray::number(static_cast<qint64>(
                          std::chrono::duration_cast<std::chrono::nanoseconds>(now).count())));
    }
    QLineEdit::keyPressEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    report("FOCUSOUT");
    QLineEdit::focusOutEvent(event);
  }

 private:
  bool timestamps_;
};

class Area : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void focusOutEvent(QFocusEvent* event) override {
    report("FOCUSOUT");
    QPlainTextEdit::focusOutEvent(event);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const bool timestamps = application.arguments().contains(QStringLiteral("--timestamps"));

  QWidget window;
  window.setWindowTitle(QStringLiteral("receiver"));
  auto* layout = new QVBoxLayout(&window);
  QWidget* field = nullptr;
  if (application.arguments().contains(QStringLiteral("--multiline"))) {
    auto* area = new Area(&window);
    QObject::connect(area, &QPlainTextEdit::textChanged,
                     [area] { report("TEXT " + QUrl::toPercentEncoding(area->toPlainText())); });
    field = area;
    window.setGeometry(60, 640, 500, 120);
  } else {
    auto* line = new Field(timestamps, &window);
    QObject::connect(line, &QLineEdit::textChanged,
                     [](const QString& text) { report("TEXT " + QUrl::toPercentEncoding(text)); });
    field = line;
    window.setGeometry(60, 700, 500, 60);
  }
  layout->addWidget(field);

  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&input] {
    char buffer[256];
    if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
      input.setEnabled(false);
      QApplication::quit();
    }
  });

  window.show();
  // Ask for the focus until the window system hands it over, then say so once.
  QTimer focusPoll;
  QObject::connect(&focusPoll, &QTimer::timeout, [&] {
    if (field->hasFocus() && window.isActiveWindow()) {
      focusPoll.stop();
      const QPoint topLeft = window.mapToGlobal(QPoint(0, 0));
      report("READY " + QByteArray::number(topLeft.x()) + ' ' + QByteArray::number(topLeft.y()));
      return;
    }
    window.activateWindow();
    field->setFocus();
  });
  focusPoll.start(50);
  return QApplication::exec();
}
