#pragma once
// One keyboard per user session. Two keyboards would lie exactly on top of each other,
// and the last to quit would overwrite the other's settings. The first start holds a
// lock file and listens on a local socket in the user's runtime folder; a second start
// finds the lock taken, asks the running keyboard over the socket to show itself, and
// ends without touching the preferences file. The lock is QLockFile's, which tells a
// stale lock (its process gone) from a live one, so a crash never blocks the next start.
//
// The session is the user and the X display: keyboards on other displays (other
// sessions, test servers) do not see each other.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

class OneKeyboard : public QObject {
  Q_OBJECT
 public:
  OneKeyboard();
  ~OneKeyboard() override;

  // True when this process is the session's keyboard (or there is no session to share:
  // no display). False when another keyboard runs: it has been asked to show itself.
  bool claim();

  // Called when a later start asks this keyboard to show itself.
  std::function<void()> showRequested;

 private:
  void onConnection();

  QString base_;  // runtime folder and session name, without suffix
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<QLocalServer> server_;
};
