// A separate program that stands for the application under the pointer and being typed
// into: one window that takes the focus and reports on standard output, one line each:
//   READY <x> <y> <width> <height>   it has the focus; its window's place on screen
//   BUTTON <button> <x> <y>          a mouse button went down, at that screen point
//   KEY <text> <shift>               a key went down; shift is 1 while Shift is held
// It quits when its standard input closes, so it never outlives the test.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <unistd.h>
#include <cstdio>

namespace {

void report(const QByteArray& line) {
  std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

class Target : public QWidget {
 protected:
  void mousePressEvent(QMouseEvent* event) override {
    const int button = event->button() == Qt::LeftButton     ? 1
                       : event->button() == Qt::MiddleButton ? 2
                       : event->button() == Qt::RightButton  ? 3
                                                             : 0;
    const QPoint at = event->globalPosition().toPoint();
    report("BUTTON " + QByteArray::number(button) + ' ' + QByteArray::number(at.x()) + ' ' +
           QByteArray::number(at.y()));
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->text().isEmpty()) return;  // modifier keys
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    report("KEY " + event->text().toUtf8().toPercentEncoding() + ' ' + (shift ? "1" : "0"));
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  Target window;
  window.setWindowTitle(QStringLiteral("receiver"));
  window.setFocusPolicy(Qt::StrongFocus);
  window.setGeometry(600, 500, 400, 300);

  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&input] {
    char buffer[256];
    if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
      input.setEnabled(false);
      QApplication::quit();
    }
  });

  window.show();
  QTimer focusPoll;
  QObject::connect(&focusPoll, &QTimer::timeout, [&] {
    if (window.isActiveWindow() && window.hasFocus()) {
      focusPoll.stop();
      const QRect g = window.geometry();
      report("READY " + QByteArray::number(g.x()) + ' ' + QByteArray::number(g.y()) + ' ' +
             QByteArray::number(g.width()) + ' ' + QByteArray::number(g.height()));
      return;
    }
    window.activateWindow();
    window.setFocus();
  });
  focusPoll.start(50);
  return QApplication::exec();
}
