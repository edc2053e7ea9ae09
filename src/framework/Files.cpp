#include "framework/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString preferencesFolder() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
    const QString home = QDir::homePath();
    if (home.isEmpty()) return {};
    base = home + QStringLiteral("/.config");
  }
  const QString folder = QDir::cleanPath(base + QStringLiteral("/orvanta"));
  const QFileInfo info(folder);
  if (info.isDir()) return folder;
  if (info.exists()) return {};  // a file of that name is in the way
  if (!QDir().mkpath(folder)) return {};
  return folder;
}

QString resourcesFolder() {
  const QString folder =
      QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
  return QFileInfo(folder).isDir() ? folder : QString();
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error,
                         QFileDevice::Permissions perms) {
  // Unbuffered, so that a short write (disk full, size limit) shows in write()'s result;
  // through a buffer it would only surface at commit, which then keeps a truncated file.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    if (error) *error = file.errorString();
    return false;
  }
  if (perms != QFileDevice::Permissions() && !file.setPermissions(perms)) {
    if (error) *error = file.errorString();
    file.cancelWriting();
    return false;
  }
  if (file.write(bytes) != bytes.size()) {
    if (error) *error = file.errorString();
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

bool moveToTrash(const QString& path) { return QFile::moveToTrash(path); }

bool isPlainName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  return !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}
