#include "app/OneKeyboard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kShow[] = "show\n";

// The user's own runtime folder: $XDG_RUNTIME_DIR, else a private folder in /tmp.
// Empty when neither is a folder that only this user can enter.
QString runtimeFolder() {
  const auto privateFolder = [](const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
  };
  const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg) && privateFolder(xdg)) return xdg;
  const QString own = QDir::tempPath() + QStringLiteral("/orvanta-%1").arg(::geteuid());
  ::mkdir(QFile::encodeName(own).constData(), 0700);
  return privateFolder(own) ? own : QString();
}

// Asks the keyboard listening at `name` to show itself; false when none answers.
bool askToShow(const QString& name) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(500)) return false;
  socket.write(kShow);
  if (!socket.waitForBytesWritten(500)) return false;
  socket.disconnectFromServer();
  return true;
}

}  // namespace

OneKeyboard::OneKeyboard() = default;
OneKeyboard::~OneKeyboard() {
  if (server_) server_->close();
}

bool OneKeyboard::claim() {
  // Only an X session has a display to share; elsewhere (offscreen, tests) every start runs.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return true;
  const QString folder = runtimeFolder();
  if (folder.isEmpty()) return true;  // nowhere safe to meet: run rather than leave no keyboard
  QString display = qEnvironmentVariable("DISPLAY");
  display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.]")), QStringLiteral("_"));
  base_ = folder + QStringLiteral("/orvanta-display") + display;

  lock_ = std::make_unique<QLockFile>(base_ + QStringLiteral(".lock"));
  lock_->setStaleLockTime(0);  // stale only when its process is gone
  const QString name = base_ + QStringLiteral(".socket");
  if (!lock_->tryLock(0)) {
    if (lock_->error() != QLockFile::LockFailedError) return true;  // cannot tell: run
    // The running keyboard may still be starting: give it a moment to listen.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 3000) {
      if (askToShow(name)) return false;
      QThread::msleep(50);
    }
    // A keyboard that holds the lock but never answers is stuck: better two than none.
    qWarning("Orvanta: the running keyboard does not answer; starting another one");
    lock_.reset();
    return true;
  }

  QLocalServer::removeServer(name);  // left by a keyboard that ended without cleaning up
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_.get(), &QLocalServer::newConnection, this, &OneKeyboard::onConnection);
  if (!server_->listen(name))
    qWarning("Orvanta: a second start will not find this keyboard: %s",
             qPrintable(server_->errorString()));
  return true;
}

void OneKeyboard::onConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      // One short line is all a start sends; anything longer is not ours.
      const QByteArray line = socket->read(16);
      if (line.startsWith("show") && showRequested) showRequested();
      socket->disconnectFromServer();
    });
  }
}
