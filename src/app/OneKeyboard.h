#pragma once
// One keyboard per user session. Two keyboards would lie exactly on top of each other,
// and the last to quit would overwrite the other's settings. The first start holds a
// lock file and listens on a Unix-domain socket in the user's runtime folder; a second
// start finds the lock taken, asks the running keyboard over the socket to show itself,
// and ends without touching the preferences file once the keyboard answers that it is
// shown. A keyboard that gives no answer within two seconds (stopped, hung) cannot help
// the user: the start then runs a keyboard of its own, which serves the session from its
// own socket under the same name, and tells the silent one so. Once that one runs again
// it finds the message (or its socket's name taken) and gives way: it ends without
// writing its settings, and one keyboard remains. The lock is an flock() on the lock file,
// which the system drops when its process ends however it ends, so a crash never blocks
// the next start (and taking it writes nothing to disk).
//
// The session is the user and the X display: keyboards on other displays (other
// sessions, test servers) do not see each other.
//
// The socket is a plain one of our own rather than Qt's local server, so that the
// network library and what it loads (Kerberos, proxy lookup) stay out of the process.

#include <QObject>
#include <QString>

#include "framework/Descriptor.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QSocketNotifier;

class OneKeyboard : public QObject {
  Q_OBJECT
 public:
  OneKeyboard();
  ~OneKeyboard() override;

  // True when this process is the session's keyboard (or there is no session to share:
  // no display). False when another keyboard runs: it has been asked to show itself.
  bool claim();

  // Called when a later start asks this keyboard to show itself; true when it is shown,
  // which is what the later start is told.
  std::function<bool()> showRequested;
  // Called once when another keyboard has taken over the session while this one did not
  // answer: this one should end at once, asking nothing and writing no settings.
  std::function<void()> takenOver;

 private:
  struct Caller;
  bool listen(const QString& name);
  void onConnection();
  void onCallerReadable(Caller* caller);
  // Whether the socket under the session's name is still this keyboard's.
  bool servesSession() const;
  void giveWay();

  QString base_;  // runtime folder and session name, without suffix
  QString socketPath_;
  std::pair<quint64, quint64> socketIdentity_;  // device and inode of our socket's name
  bool gaveWay_ = false;
  Descriptor lock_;
  Descriptor server_;
  std::unique_ptr<QSocketNotifier> serverNotifier_;
  std::vector<std::unique_ptr<Caller>> callers_;
};
