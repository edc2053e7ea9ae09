/*
 * Turns labels and groups into plain file system calls under one root folder, keeping no state but
 * that folder's path. A label operation gets its path from labelPath(), which checks the root, the
 * title and the group in turn; a group operation makes the same checks itself and then calls
 * groupFolder(). kindOf() next tells what lies at the path, and that decides whether to act, to
 * succeed with nothing to do, or to refuse. Changes report through an Outcome, whose default value
 * means done, while listings answer a problem with an empty list. Text has "\n" breaks in memory
 * and "\r" breaks on disk, and withNewLines() is the common step of the conversions.
 */
#include "labels/LabelsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "framework/Files.h"
#include "framework/SingleInstance.h"
#include "keyboard/window/Finestra1.h"

namespace labels {

namespace {

// What lies at a path, without following a symbolic link.
enum class Kind { Missing, File, Folder, Link, Other };

// Uses lstat, so a link is reported as Link even when it leads nowhere. Any lstat failure counts
// as Missing, whatever its errno. Only the last part of the path is kept from being followed;
// links in the folders above it are.
Kind kindOf(const QString& path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return Kind::Missing;
  if (S_ISLNK(st.st_mode)) return Kind::Link;
  if (S_ISREG(st.st_mode)) return Kind::File;
  if (S_ISDIR(st.st_mode)) return Kind::Folder;
  return Kind::Other;
}

QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

Outcome failed(Outcome::Code code, const QString& message) { return {code, message}; }

// Why an item that is there but is no regular file is not read or written as a label.
Outcome notALabelFile(Kind kind, const QString& title) {
  // Callers have already dealt with File and Missing, so what reaches the second message is a
  // folder or a special item such as a socket.
  if (kind == Kind::Link)
    return failed(
        Outcome::Failed,
        QStringLiteral("%1 is a symbolic link; labels never follow links.").arg(quoted(title)));
  return failed(Outcome::Failed,
                QStringLiteral("%1 is not a label file of this group.").arg(quoted(title)));
}

// Renames without replacing: an item already at `to` makes it fail with EEXIST.
int renameNoReplace(const QString& from, const QString& to) {
  const QByteArray a = QFile::encodeName(from);
  const QByteArray b = QFile::encodeName(to);
  // The kernel tests and renames in one step, so an item that another process creates at the last
  // moment is not overwritten.
  if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
    return 0;
  // EINVAL and ENOSYS mean that the file system or the kernel lacks this kind of rename; any other
  // error is the real result and goes to the caller.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the no-replace rename: look first.
  if (kindOf(to) != Kind::Missing) return EEXIST;
  // Plain rename() would replace an existing file, or an empty folder when a folder is renamed,
  // hence the look before it.
  return ::rename(a.constData(), b.constData()) == 0 ? 0 : errno;
}

QString errorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The visible items of a folder in its own order: files and folders, not links.
QStringList visibleItems(const QString& folder) {
  // Without QDir::Hidden, names with a leading "." are left out, which is why newNameProblem()
  // refuses them. Folders inside a group are listed as labels too, although reading one is
  // refused.
  return QDir(folder).entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                QDir::Unsorted);
}

QString withNewLines(QString text) {
  // The pair goes first: if a lone CR were replaced before it, "a\r\nb" would become "a\n\nb",
  // with a blank line too many.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  text.replace(QChar(0x2029), QLatin1Char('\n'));  // paragraph and line separators of
  text.replace(QChar(0x2028), QLatin1Char('\n'));  // rich-text controls
  return text;
}

}  // namespace

QString nameProblem(const QString& name) {
  if (name.isEmpty()) return QStringLiteral("The name is empty.");
  // Either one would make a path that leads to the folder itself or to its parent instead of an
  // item in it.
  if (name == QLatin1String(".") || name == QLatin1String(".."))
    return QStringLiteral("\".\" and \"..\" cannot be used as a name.");
  if (name.contains(QLatin1Char('/'))) return QStringLiteral("A name cannot contain \"/\".");
  // Paths reach the system calls as C strings, so a NUL would cut the name short and "ab" followed
  // by NUL and "c" would act on "ab".
  if (name.contains(QChar(0))) return QStringLiteral("A name cannot contain a NUL character.");
  // The limit counts encoded bytes, not characters: with a limit of 255 and UTF-8 names, 128
  // letters "à" take 256 bytes and are refused.
  if (QFile::encodeName(name).size() > NAME_MAX)
    return QStringLiteral("The name is too long for the file system.");
  return {};
}

QString newNameProblem(const QString& name) {
  if (const QString problem = nameProblem(name); !problem.isEmpty()) return problem;
  if (name.startsWith(QLatin1Char('.')))
    return QStringLiteral(
        "A name cannot begin with \".\": the item would be hidden and "
        "never listed.");
  // The trimmed copy serves this test alone; a name with blanks around other characters passes and
  // keeps them.
  if (name.trimmed().isEmpty()) return QStringLiteral("A name cannot be made of spaces only.");
  return {};
}

// "a\nb" is stored as "a\rb\r" and an empty text as "\r". The closing CR is added even after a
// final line break, so "a\n" becomes "a\r\r" and editableText() gives "a\n" back.
QByteArray fileBytes(const QString& text) {
  QString t = withNewLines(text);
  t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
  return t.toUtf8() + '\r';
}

QString editableText(const QString& fileContent) {
  QString t = withNewLines(fileContent);
  // Takes off one line end at most, the one fileBytes() adds; further ones belong to the user's
  // text.
  if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
  return t;
}

QString typedText(const QString& fileContent) { return withNewLines(fileContent).remove(QChar(0)); }

// The path is cleaned because listLabels() and labelPath() compare it as text with a folder's
// parent: "/x/Gruppi/" has to become "/x/Gruppi" to match.
LabelsStore::LabelsStore(QString groupsFolder)
    : root_(groupsFolder.isEmpty() ? QString() : QDir::cleanPath(groupsFolder)) {}

LabelsStore LabelsStore::current() {
  return LabelsStore(SingleInstance<Finestra1>::get().CartellaGruppi());
}

// A root that is itself a symbolic link is refused, even if it leads to a folder. Listings pass
// nullptr, as they have no way to report the reason.
bool LabelsStore::rootUsable(Outcome* problem) const {
  if (!root_.isEmpty() && kindOf(root_) == Kind::Folder) return true;
  if (problem)
    *problem =
        failed(Outcome::Failed,
               QStringLiteral("The labels folder \"Gruppi\" is missing or is not a folder."));
  return false;
}

// Works on text alone and does not look at the disk; callers check the root and what lies at the
// path themselves.
QString LabelsStore::groupFolder(const QString& name) const {
  if (root_.isEmpty() || !isValidName(name)) return {};
  return root_ + QLatin1Char('/') + name;
}

QStringList LabelsStore::listGroups() const {
  if (!rootUsable(nullptr)) return {};
  return visibleItems(root_);
}

QStringList LabelsStore::listLabels(const QString& groupFolder) const {
  if (!rootUsable(nullptr) || groupFolder.isEmpty()) return {};
  const QFileInfo folder(QDir::cleanPath(groupFolder));
  // Only a direct child of the root passes. With root "/x/Gruppi", the folder "/x/Gruppi/a/b" has
  // the parent "/x/Gruppi/a", and "/x/Gruppi/../a" was cleaned to "/x/a", so both give an empty
  // list.
  if (folder.path() != root_ || !isValidName(folder.fileName())) return {};
  if (kindOf(folder.filePath()) != Kind::Folder) return {};
  return visibleItems(folder.filePath());
}

// Also counts what the listings leave out, such as hidden items and broken links, because
// deleteGroup() relies on the answer to choose between removing a folder and moving it to the
// Trash.
bool LabelsStore::holdsItems(const QString& folder) {
  if (folder.isEmpty() || kindOf(folder) != Kind::Folder) return false;
  return !QDir(folder)
              .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
              .isEmpty();
}

// A path that is returned need not exist; callers look with kindOf(). The title is held only to
// nameProblem(), so that items already stored under a hidden or blank name can still be reached.
QString LabelsStore::labelPath(const QString& groupFolder, const QString& title,
                               Outcome* problem) const {
  if (!rootUsable(problem)) return {};
  const QString titleProblem = nameProblem(title);
  if (!titleProblem.isEmpty()) {
    if (problem) *problem = failed(Outcome::InvalidName, titleProblem);
    return {};
  }
  const QFileInfo folder(QDir::cleanPath(groupFolder));
  if (groupFolder.isEmpty() || folder.path() != root_ || !isValidName(folder.fileName())) {
    if (problem) *problem = failed(Outcome::Failed, QStringLiteral("No group is selected."));
    return {};
  }
  // A linked group has to be caught here, since kindOf() on the label's own path would pass
  // through the link and see an ordinary file.
  switch (kindOf(folder.filePath())) {
    case Kind::Folder:
      break;
    case Kind::Link:
      if (problem)
        *problem = failed(Outcome::Failed, QStringLiteral("The group %1 is a symbolic link; "
                                                          "labels never follow links.")
                                               .arg(quoted(folder.fileName())));
      return {};
    default:
      if (problem)
        *problem = failed(Outcome::Failed, QStringLiteral("The folder of the group %1 is missing.")
                                               .arg(quoted(folder.fileName())));
      return {};
  }
  return folder.filePath() + QLatin1Char('/') + title;
}

// Drops the reason for a failure, so an unreadable label and an empty one look the same to the
// caller.
QString LabelsStore::readLabel(const QString& groupFolder, const QString& title) const {
  QString content;
  readLabel(groupFolder, title, &content);
  return content;
}

Outcome LabelsStore::readLabel(const QString& groupFolder, const QString& title,
                               QString* content) const {
  // Cleared before any check, so that each early return leaves the caller with an empty text and
  // not an older one.
  content->clear();
  Outcome problem;
  const QString path = labelPath(groupFolder, title, &problem);
  if (path.isEmpty()) return problem;
  const Kind kind = kindOf(path);
  switch (kind) {
    case Kind::Missing:
      return {};
    case Kind::File:
      break;
    default:
      return notALabelFile(kind, title);
  }
  QByteArray bytes;
  QString error;
  if (!readRegularFile(path, &bytes, &error))
    return failed(Outcome::Failed,
                  QStringLiteral("The label %1 cannot be read: %2").arg(quoted(title), error));
  *content = QString::fromUtf8(bytes);
  return {};
}

Outcome LabelsStore::writeLabel(const QString& groupFolder, const QString& title,
                                const QString& text) const {
  Outcome problem;
  const QString path = labelPath(groupFolder, title, &problem);
  if (path.isEmpty()) return problem;
  const Kind kind = kindOf(path);
  switch (kind) {
    case Kind::Missing:
      // The stricter rule is applied only when a file is about to be created; a label already
      // stored as ".x" can still be rewritten.
      if (const QString invalid = newNameProblem(title); !invalid.isEmpty())
        return failed(Outcome::InvalidName, invalid);
      break;
    case Kind::File:
      // Unchanged text keeps the file as it is, whatever its line ends.
      if (editableText(readLabel(groupFolder, title)) == withNewLines(text)) return {};
      break;
    default:
      return notALabelFile(kind, title);
  }
  QString error;
  if (!writeFileAtomically(path, fileBytes(text), &error))
    return failed(Outcome::Failed,
                  QStringLiteral("The label %1 could not be saved: %2").arg(quoted(title), error));
  return {};
}

Outcome LabelsStore::retitleLabel(const QString& groupFolder, const QString& oldTitle,
                                  const QString& newTitle, const QString& text) const {
  // With the title unchanged this is a plain write, which creates the label if its file has gone;
  // with a new title, a missing file is an error.
  if (oldTitle == newTitle) return writeLabel(groupFolder, newTitle, text);
  Outcome problem;
  const QString from = labelPath(groupFolder, oldTitle, &problem);
  if (from.isEmpty()) return problem;
  const QString to = labelPath(groupFolder, newTitle, &problem);
  if (to.isEmpty()) return problem;
  // Tested before the rename, because by the time writeLabel() runs the file exists under the new
  // title and the stricter rule would no longer be applied.
  if (const QString invalid = newNameProblem(newTitle); !invalid.isEmpty())
    return failed(Outcome::InvalidName, invalid);
  if (kindOf(from) != Kind::File)
    return failed(Outcome::Failed,
                  QStringLiteral("The label %1 is no longer in its group.").arg(quoted(oldTitle)));
  if (const int error = renameNoReplace(from, to)) {
    if (error == EEXIST || error == ENOTEMPTY)
      return failed(Outcome::AlreadyExists,
                    QStringLiteral("The group already holds an item titled %1. "
                                   "Choose another title.")
                        .arg(quoted(newTitle)));
    return failed(Outcome::Failed, QStringLiteral("The label %1 could not be renamed: %2")
                                       .arg(quoted(oldTitle), errorText(error)));
  }
  // The rename stands even if this write fails: the label then has its new title and its old text,
  // and the caller gets the failure.
  return writeLabel(groupFolder, newTitle, text);
}

Outcome LabelsStore::deleteLabel(const QString& groupFolder, const QString& title) const {
  Outcome problem;
  const QString path = labelPath(groupFolder, title, &problem);
  if (path.isEmpty()) return problem;
  bool gone = false;
  const Kind kind = kindOf(path);
  switch (kind) {
    case Kind::Missing:
      // Already gone is what the caller wanted, so it counts as done.
      return {};
    case Kind::File:
      gone = QFile::remove(path);
      break;
    case Kind::Folder:
      // Folders show up among the labels, so they can be deleted here, but rmdir removes only an
      // empty one; a folder with content ends in the failure below.
      gone = QDir().rmdir(path);
      break;
    default:
      break;
  }
  if (gone) return {};
  return failed(Outcome::Failed,
                QStringLiteral("The label %1 could not be deleted.").arg(quoted(title)));
}

Outcome LabelsStore::createGroup(const QString& name) const {
  Outcome problem;
  if (!rootUsable(&problem)) return problem;
  const QString invalid = newNameProblem(name);
  if (!invalid.isEmpty()) return failed(Outcome::InvalidName, invalid);
  const QString path = groupFolder(name);
  // Anything at the path takes the name, a file or a broken link included.
  if (kindOf(path) != Kind::Missing)
    return failed(Outcome::AlreadyExists,
                  QStringLiteral("A group named %1 already exists.").arg(quoted(name)));
  // The process's umask narrows the 0777. mkdir never replaces, so an item that appeared after the
  // look above makes it fail.
  if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0)
    return failed(Outcome::Failed, QStringLiteral("The group %1 could not be created: %2")
                                       .arg(quoted(name), errorText(errno)));
  return {};
}

Outcome LabelsStore::renameGroup(const QString& oldName, const QString& newName) const {
  Outcome problem;
  if (!rootUsable(&problem)) return problem;
  // Both names are checked first because groupFolder() returns an empty path for an invalid one.
  for (const QString& name : {oldName, newName}) {
    const QString invalid = nameProblem(name);
    if (!invalid.isEmpty()) return failed(Outcome::InvalidName, invalid);
  }
  // Comes before the stricter test, so confirming the unchanged name of a group stored as ".x"
  // succeeds.
  if (oldName == newName) return {};
  if (const QString invalid = newNameProblem(newName); !invalid.isEmpty())
    return failed(Outcome::InvalidName, invalid);
  const QString from = groupFolder(oldName);
  const Kind kind = kindOf(from);
  // A plain file passes, since listGroups() shows files as groups too.
  if (kind == Kind::Missing || kind == Kind::Link)
    return failed(Outcome::Failed,
                  QStringLiteral("The group %1 is no longer there.").arg(quoted(oldName)));
  if (const int error = renameNoReplace(from, groupFolder(newName))) {
    if (error == EEXIST || error == ENOTEMPTY)
      return failed(Outcome::AlreadyExists, QStringLiteral("A group named %1 already exists. "
                                                           "Choose another name.")
                                                .arg(quoted(newName)));
    return failed(Outcome::Failed, QStringLiteral("The group %1 could not be renamed: %2")
                                       .arg(quoted(oldName), errorText(error)));
  }
  return {};
}

Outcome LabelsStore::deleteGroup(const QString& name) const {
  Outcome problem;
  if (!rootUsable(&problem)) return problem;
  const QString invalid = nameProblem(name);
  if (!invalid.isEmpty()) return failed(Outcome::InvalidName, invalid);
  const QString path = groupFolder(name);
  const Kind kind = kindOf(path);
  switch (kind) {
    case Kind::Missing:
      return {};
    case Kind::Link:
      return failed(Outcome::Failed,
                    QStringLiteral("The group %1 is a symbolic link; labels never follow links.")
                        .arg(quoted(name)));
    case Kind::Folder:
      if (!holdsItems(path)) {
        // rmdir refuses a folder that is not empty, so an item added since the check is not lost;
        // the deletion fails instead.
        if (QDir().rmdir(path)) return {};
        return failed(Outcome::Failed,
                      QStringLiteral("The group %1 could not be deleted.").arg(quoted(name)));
      }
      break;
    // A file or special item listed as a group goes to the Trash like a folder with content.
    default:
      break;
  }
  // The Trash lives in the user's data folder, which a fresh account may not have yet.
  QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
  if (moveToTrash(path)) return {};
  return failed(Outcome::Failed,
                QStringLiteral("The group %1 could not be moved to the Trash.").arg(quoted(name)));
}

}  // namespace labels
