#include <QApplication>
#include <QTimer>

#include "app/App.h"
#include "app/OneKeyboard.h"
#include "framework/Resources.h"
#include "platform/Platform.h"

#include <unistd.h>
#include <cstdio>
#include <exception>

namespace {

// An error that escapes a handler ends the run as a quit does: the event loop stops and
// the normal teardown follows, so nothing is left held or half-closed.
class Application : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
      qCritical("Orvanta: unexpected error: %s", error.what());
    } catch (...) {
      qCritical("Orvanta: unexpected error");
    }
    QCoreApplication::exit(1);
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  // The keyboard's windows are small and repaint a key at a time: plain image uploads
  // cost less than shared-memory ones, whose buffer Qt must see released by the server
  // (a round trip) before it paints again, which would hold up the next click's keystroke.
  const bool chooseUploads = !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
  if (chooseUploads) qputenv("QT_XCB_NO_MITSHM", "1");
  Application application(argc, argv);
  // Read once, when the connection opens; programs we start choose for themselves.
  if (chooseUploads) qunsetenv("QT_XCB_NO_MITSHM");
  QApplication::setApplicationName(QStringLiteral("Orvanta"));
  // The keyboard window is often hidden (in the mini window); only the quit path ends the run.
  QApplication::setQuitOnLastWindowClosed(false);

  // One keyboard per session: a second start shows the running one and ends here,
  // before anything reads or writes a file of ours.
  OneKeyboard session;
  if (!session.claim()) return 0;

  std::unique_ptr<platform::Platform> services = platform::Platform::create();
  platform::Platform::install(services.get());

  int status = 0;
  {
    app program;
    program.start();
    program.endProcessOnStuckQuit();
    session.showRequested = [&program] { return program.showKeyboard(); };
    session.takenOver = [&program] { program.giveWay(); };
    // The application's open event is the first thing the event loop delivers.
    QTimer::singleShot(0, &program, &app::Event_Open);
    status = QApplication::exec();
    session.showRequested = nullptr;
    session.takenOver = nullptr;
    program.Event_Close();
    program.teardown();
    releaseResources();
  }

  platform::Platform::install(nullptr);
  services->speech().shutdown();
  if (services->sounds().awaitsServer() || services->speech().awaitsServer()) {
    // A speech or sound service that never answered is still waited for by a thread of
    // the speech engine or of the audio library, whose clean-up at exit would wait for it
    // too. Everything of ours is written and closed: the process ends here.
    // Only our own output: a stream of a library may be locked by its stuck thread.
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(status);
  }
  return status;
}
