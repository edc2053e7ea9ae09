/*
 * Writes each text to its own file before appending the path to a newline-separated list, which
 * the reading side loads whole, deletes and splits back into paths.
 */
#include "framework/Recovery.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "framework/Files.h"

namespace {

// A list longer than this is not one of ours.
constexpr qint64 kListLimit = 1 << 20;

}  // namespace

QString keepForRecovery(const QString& stem, const QString& listName, const QByteArray& text,
                        QString* error) {
  QString folder = preferencesFolder();
  if (folder.isEmpty()) folder = QDir::homePath();
  const QDir dir(folder);
  const QString stamp =
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
  QString path = dir.filePath(QStringLiteral("%1 %2.txt").arg(stem, stamp));
  // A second text with the same stem within one second gets " (2)", a third " (3)"; isSymLink()
  // also catches a dangling link, for which exists() is false.
  for (int n = 2; QFileInfo(path).exists() || QFileInfo(path).isSymLink(); ++n)
    path = dir.filePath(QStringLiteral("%1 %2 (%3).txt").arg(stem, stamp).arg(n));
  if (!writeFileAtomically(path, text, error)) return {};

  QByteArray list;
  readRegularFile(dir.filePath(listName), &list, nullptr, kListLimit);
  list += path.toUtf8() + '\n';
  // The text is already on disk, so the path is returned even if this write fails.
  writeFileAtomically(dir.filePath(listName), list);
  return path;
}

QStringList takeRecovered(const QString& listName) {
  const QString folder = preferencesFolder();
  if (folder.isEmpty()) return {};
  const QString listPath = QDir(folder).filePath(listName);
  QByteArray list;
  if (!readRegularFile(listPath, &list, nullptr, kListLimit)) return {};
  QFile::remove(listPath);
  QStringList paths;
  // Every entry ends in a newline, so two paths split into three pieces, the last one empty.
  for (const QByteArray& line : list.split('\n'))
    if (!line.isEmpty()) paths << QDir::toNativeSeparators(QString::fromUtf8(line));
  return paths;
}
