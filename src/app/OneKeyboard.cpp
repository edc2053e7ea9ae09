#include "app/OneKeyboard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace {

constexpr char kShow[] = "show\n";
// The running keyboard's answer, once it has shown itself.
constexpr char kShown[] = "shown\n";
// Told to a keyboard that did not answer, by the start that serves the session instead.
constexpr char kTaken[] = "taken\n";
// How long a later start waits for that answer before it runs a keyboard of its own.
constexpr int kAnswerWaitMs = 2000;
// A start sends one short line; anything longer is not ours.
constexpr int kLineLimit = 16;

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

// The socket address of `path`; nothing when the path is too long for one.
std::optional<sockaddr_un> addressOf(const QString& path) {
  const QByteArray encoded = QFile::encodeName(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (encoded.isEmpty() || size_t(encoded.size()) >= sizeof address.sun_path) return std::nullopt;
  std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
  return address;
}

Descriptor newSocket(int flags = 0) {
  return Descriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0));
}

// What the keyboard listening on the session's socket said to a request to show itself.
enum class Answer {
  Shown,   // it is shown: it serves the session
  Silent,  // it took the request and said nothing in time: stopped, hung, or not ours
  Nobody,  // nobody listens, or it went without an answer (a keyboard on its way out)
};

// Asks the keyboard listening at `path` to show itself and waits until `deadline` for
// its answer. Shown only when it answered that it is shown: a socket takes a connection
// and a request even while the process behind it is stopped or never reads.
Answer askToShow(const QString& path, const QDeadlineTimer& deadline) {
  const auto address = addressOf(path);
  if (!address) return Answer::Nobody;
  // Non-blocking: a listener whose queue is full refuses at once rather than holding us.
  const Descriptor socket = newSocket(SOCK_NONBLOCK);
  if (!socket.valid()) return Answer::Nobody;
  if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
    return errno == EAGAIN ? Answer::Silent : Answer::Nobody;
  const ssize_t length = sizeof kShow - 1;
  if (::send(socket.get(), kShow, length, MSG_NOSIGNAL) != length) return Answer::Nobody;
  QByteArray answer;
  while (!answer.contains('\n') && answer.size() < kLineLimit) {
    pollfd readable{socket.get(), POLLIN, 0};
    const int ready = ::poll(&readable, 1, int(std::max<qint64>(deadline.remainingTime(), 0)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return Answer::Silent;  // no answer in time
    char bytes[kLineLimit];
    const ssize_t got = ::recv(socket.get(), bytes, sizeof bytes, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (got <= 0) return Answer::Nobody;  // gone without an answer (on its way out, or not ours)
    answer.append(bytes, qsizetype(got));
  }
  return answer.startsWith(kShown) ? Answer::Shown : Answer::Nobody;
}

// Tells whoever listens at `path` (a keyboard that did not answer) that another keyboard
// serves the session from now on. It reads that once it runs again, and gives way.
void tellTakenOver(const QString& path) {
  const auto address = addressOf(path);
  if (!address) return;
  const Descriptor socket = newSocket(SOCK_NONBLOCK);
  if (!socket.valid()) return;
  if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
    return;
  ::send(socket.get(), kTaken, sizeof kTaken - 1, MSG_NOSIGNAL);
}

// The file system's identity of the socket at `path`; nothing when there is none.
std::optional<std::pair<quint64, quint64>> socketIdentity(const QString& path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISSOCK(st.st_mode))
    return std::nullopt;
  return std::pair<quint64, quint64>(quint64(st.st_dev), quint64(st.st_ino));
}

}  // namespace

// A later start that connected, until it has said its line or gone.
struct OneKeyboard::Caller {
  Descriptor socket;
  std::unique_ptr<QSocketNotifier> notifier;
  QByteArray line;
};

OneKeyboard::OneKeyboard() = default;

OneKeyboard::~OneKeyboard() {
  callers_.clear();
  serverNotifier_.reset();
  if (server_.valid()) {
    server_ = Descriptor();
    // The socket's name may be another keyboard's now; that one's stays.
    if (servesSession()) ::unlink(QFile::encodeName(socketPath_).constData());
  }
}

bool OneKeyboard::servesSession() const {
  // The name missing (a cleaner took it) leaves this keyboard the session's: nobody else
  // took it over.
  const auto identity = socketIdentity(socketPath_);
  return !identity || *identity == socketIdentity_;
}

void OneKeyboard::giveWay() {
  if (gaveWay_) return;
  gaveWay_ = true;
  qWarning("Orvanta: another keyboard serves this session now; this one ends");
  callers_.clear();
  if (serverNotifier_) serverNotifier_->setEnabled(false);
  lock_ = Descriptor();
  if (takenOver) takenOver();
}

bool OneKeyboard::claim() {
  // Only an X session has a display to share; elsewhere (offscreen, tests) every start runs.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return true;
  const QString folder = runtimeFolder();
  if (folder.isEmpty()) return true;  // nowhere safe to meet: run rather than leave no keyboard
  // The display's name as a file name: letters, digits and dots; "_" for anything else.
  QString display = qEnvironmentVariable("DISPLAY");
  for (QChar& c : display) {
    const char16_t u = c.unicode();
    if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
          u == u'.'))
      c = QLatin1Char('_');
  }
  base_ = folder + QStringLiteral("/orvanta-display") + display;

  const QString name = base_ + QStringLiteral(".socket");
  Descriptor lock(::open(QFile::encodeName(base_ + QStringLiteral(".lock")).constData(),
                         O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (!lock.valid()) return true;  // cannot tell: run
  bool locked = ::flock(lock.get(), LOCK_EX | LOCK_NB) == 0;
  if (!locked && errno != EWOULDBLOCK) return true;  // cannot tell: run
  // The keyboard that answers on the session's socket serves the session: the lock's
  // holder, or a keyboard that started while the holder did not answer. One that is still
  // starting answers once its event loop runs; one that is ending lets the lock go.
  const QDeadlineTimer deadline(kAnswerWaitMs);
  for (;;) {
    const Answer answer = askToShow(name, deadline);
    if (answer == Answer::Shown) return false;
    if (locked && answer == Answer::Nobody) break;  // the session is ours alone
    if (deadline.hasExpired()) {
      // Stopped, hung, or not a keyboard at all: better two keyboards than none, and the
      // silent one gives way once it runs again.
      qWarning("Orvanta: the running keyboard does not answer; starting another one");
      break;
    }
    QThread::msleep(ulong(std::clamp<qint64>(deadline.remainingTime(), 0, 50)));
    if (!locked) locked = ::flock(lock.get(), LOCK_EX | LOCK_NB) == 0;
  }
  // Without the lock (its holder is silent) this keyboard serves all the same: later
  // starts find it on the socket.
  if (locked) lock_ = std::move(lock);
  if (!listen(name))
    qWarning("Orvanta: a second start will not find this keyboard: %s", std::strerror(errno));
  return true;
}

bool OneKeyboard::listen(const QString& name) {
  const auto address = addressOf(name);
  if (!address) {
    errno = ENAMETOOLONG;
    return false;
  }
  Descriptor socket = newSocket(SOCK_NONBLOCK);
  if (!socket.valid()) return false;
  // Left by a keyboard that ended without cleaning up, or the socket of one that did not
  // answer: that one is told that this keyboard serves the session now.
  tellTakenOver(name);
  ::unlink(address->sun_path);
  if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
    return false;
  ::chmod(address->sun_path, 0600);  // only this user may ask
  if (::listen(socket.get(), 4) != 0) {
    const int error = errno;
    ::unlink(address->sun_path);
    errno = error;
    return false;
  }
  socketPath_ = name;
  const auto identity = socketIdentity(name);
  socketIdentity_ = identity.value_or(std::pair<quint64, quint64>());
  server_ = std::move(socket);
  serverNotifier_ = std::make_unique<QSocketNotifier>(server_.get(), QSocketNotifier::Read);
  connect(serverNotifier_.get(), &QSocketNotifier::activated, this, &OneKeyboard::onConnection);
  return true;
}

void OneKeyboard::onConnection() {
  if (gaveWay_) return;
  // A later start that found this keyboard silent (stopped, hung) serves the session from
  // its own socket now; the requests queued meanwhile are for that one.
  if (!servesSession()) {
    giveWay();
    return;
  }
  for (;;) {
    Descriptor socket(::accept4(server_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!socket.valid()) return;  // none left (or a failed one: the next start tries again)
    auto caller = std::make_unique<Caller>();
    caller->socket = std::move(socket);
    caller->notifier =
        std::make_unique<QSocketNotifier>(caller->socket.get(), QSocketNotifier::Read);
    Caller* const raw = caller.get();
    connect(caller->notifier.get(), &QSocketNotifier::activated, this,
            [this, raw] { onCallerReadable(raw); });
    callers_.push_back(std::move(caller));
  }
}

void OneKeyboard::onCallerReadable(Caller* caller) {
  char bytes[kLineLimit];
  const ssize_t got = ::recv(caller->socket.get(), bytes, sizeof bytes, 0);
  if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (got > 0) caller->line.append(bytes, qsizetype(got));
  const bool ended = got <= 0 || caller->line.contains('\n') || caller->line.size() >= kLineLimit;
  if (!ended) return;
  const bool show = caller->line.startsWith("show");
  const bool taken = caller->line.startsWith("taken");
  // Done with this caller; its notifier is inside its own signal, so it goes later.
  caller->notifier->setEnabled(false);
  caller->notifier.release()->deleteLater();
  const auto it = std::find_if(callers_.begin(), callers_.end(),
                               [caller](const auto& c) { return c.get() == caller; });
  if (it == callers_.end()) return;
  const std::unique_ptr<Caller> done = std::move(*it);
  callers_.erase(it);
  if (taken || !servesSession()) {
    giveWay();
    return;
  }
  // The answer tells the caller that it may end; without it (a keyboard on its way out)
  // the caller asks again or runs a keyboard of its own.
  if (show && showRequested && showRequested())
    ::send(done->socket.get(), kShown, sizeof kShown - 1, MSG_NOSIGNAL);
}
