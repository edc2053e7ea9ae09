#include "framework/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "framework/Descriptor.h"

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// What is at a path whose type is not a regular file, for the user.
QString kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return QCoreApplication::translate("Files", "a folder");
  if (S_ISFIFO(mode)) return QCoreApplication::translate("Files", "a named pipe (FIFO)");
  if (S_ISSOCK(mode)) return QCoreApplication::translate("Files", "a socket");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QCoreApplication::translate("Files", "a device");
  return QCoreApplication::translate("Files", "not a regular file");
}

QString notRegular(const QString& path, mode_t mode) {
  return QCoreApplication::translate("Files",
                                     "\"%1\" is %2, not a regular file; it was left alone.")
      .arg(shown(path), kindOf(mode));
}

void setError(QString* error, const QString& text) {
  if (error) *error = text;
}

QString systemError(int code) { return QString::fromLocal8Bit(::strerror(code)); }

// Makes the folder entry of a just renamed file durable.
void syncFolder(const QString& folder) {
  const Descriptor dir(
      ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

}  // namespace

QString preferencesFolderName() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
    const QString home = QDir::homePath();
    if (home.isEmpty()) return {};
    base = home + QStringLiteral("/.config");
  }
  return QDir::cleanPath(base + QStringLiteral("/orvanta"));
}

QString preferencesFolder() {
  const QString folder = preferencesFolderName();
  if (folder.isEmpty()) return {};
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

QString checkedFilePath(const QString& path, QString* error, bool mayBeMissing) {
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  if (::lstat(name.constData(), &st) != 0) {
    const int code = errno;
    if (code == ENOENT && mayBeMissing) return path;
    setError(error, QCoreApplication::translate("Files", "\"%1\" cannot be used: %2")
                        .arg(shown(path), systemError(code)));
    return {};
  }
  if (S_ISREG(st.st_mode)) return path;
  if (!S_ISLNK(st.st_mode)) {
    setError(error, notRegular(path, st.st_mode));
    return {};
  }

  // A symbolic link: followed only to a regular file of the user's.
  char resolved[PATH_MAX];
  struct stat target {};
  if (!::realpath(name.constData(), resolved) || ::stat(resolved, &target) != 0) {
    setError(error, QCoreApplication::translate(
                        "Files", "\"%1\" is a link to nothing that exists; it was left alone.")
                        .arg(shown(path)));
    return {};
  }
  const QString targetPath = QFile::decodeName(resolved);
  if (!S_ISREG(target.st_mode)) {
    setError(error, QCoreApplication::translate("Files",
                                                "\"%1\" is a link to %2 (\"%3\"), not to "
                                                "a regular file; it was left alone.")
                        .arg(shown(path), kindOf(target.st_mode), shown(targetPath)));
    return {};
  }
  if (target.st_uid != ::geteuid()) {
    setError(error, QCoreApplication::translate(
                        "Files",
                        "\"%1\" is a link to \"%2\", which belongs to another user; it "
                        "was left alone.")
                        .arg(shown(path), shown(targetPath)));
    return {};
  }
  return targetPath;
}

bool openRegularFile(QFile& file, const QString& path, QString* error) {
  const QString real = checkedFilePath(path, error);
  if (real.isEmpty()) return false;
  // Non-blocking and without following a link: what is opened is exactly what was
  // checked, and a FIFO swapped in meanwhile is seen by the check below, not waited on.
  const int fd =
      ::open(QFile::encodeName(real).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    setError(error, QCoreApplication::translate("Files", "\"%1\" cannot be read: %2")
                        .arg(shown(path), systemError(errno)));
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    setError(error, notRegular(path, st.st_mode));
    ::close(fd);
    return false;
  }
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    setError(error, QCoreApplication::translate("Files", "\"%1\" cannot be read: %2")
                        .arg(shown(path), file.errorString()));
    ::close(fd);
    return false;
  }
  return true;
}

bool readRegularFile(const QString& path, QByteArray* bytes, QString* error, qint64 maxBytes) {
  QFile file;
  if (!openRegularFile(file, path, error)) return false;
  const auto tooLarge = [&](qint64 size) {
    setError(error, QCoreApplication::translate(
                        "Files",
                        "\"%1\" is too large (%2 MB); files of more than %3 MB are not "
                        "opened.")
                        .arg(shown(path))
                        .arg(double(size) / (1 << 20), 0, 'f', 1)
                        .arg(maxBytes >> 20));
    return false;
  };
  if (file.size() > maxBytes) return tooLarge(file.size());
  // At most one byte past the limit, so a file that grows meanwhile costs nothing more.
  QByteArray data = file.read(maxBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    setError(error, QCoreApplication::translate("Files", "\"%1\" cannot be read: %2")
                        .arg(shown(path), file.errorString()));
    return false;
  }
  if (data.size() > maxBytes) return tooLarge(data.size());
  *bytes = std::move(data);
  return true;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error,
                         QFileDevice::Permissions perms) {
  // The new file replaces what the guard lets through: the file itself, or the user's
  // own file at the end of a link (the link stays a link).
  const QString real = checkedFilePath(path, error, /*mayBeMissing=*/true);
  if (real.isEmpty()) return false;

  // Unbuffered, so that a short write (disk full, size limit) shows in write()'s result;
  // through a buffer it would only surface at commit, which then keeps a truncated file.
  QSaveFile file(real);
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
  if (::fsync(file.handle()) != 0) {
    if (error) *error = systemError(errno);
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  syncFolder(QFileInfo(real).absolutePath());
  return true;
}

void removeStaleTemporaries(const QString& folder, const QStringList& names) {
  if (folder.isEmpty()) return;
  const QDir dir(folder);
  // "<name>." and six letters or digits. Compared by hand: this runs at every start, where a
  // pattern would compile a regular expression for each name.
  const auto isTemporaryOf = [](const QString& candidate, const QString& name) {
    constexpr qsizetype kSuffix = 6;
    if (candidate.size() != name.size() + 1 + kSuffix || !candidate.startsWith(name) ||
        candidate[name.size()] != QLatin1Char('.'))
      return false;
    for (qsizetype i = name.size() + 1; i < candidate.size(); ++i) {
      const char16_t c = candidate[i].unicode();
      if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
        return false;
    }
    return true;
  };
  const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : names) {
    for (const QString& candidate : entries) {
      if (!isTemporaryOf(candidate, name)) continue;
      const QByteArray path = QFile::encodeName(dir.filePath(candidate));
      struct stat st {};
      if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
        ::unlink(path.constData());
    }
  }
}

bool moveToTrash(const QString& path) { return QFile::moveToTrash(path); }

bool isPlainName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  return !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}
