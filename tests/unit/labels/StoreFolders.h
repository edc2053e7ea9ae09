#pragma once
// A fresh labels store for a test: the groups folder "Gruppi" in the preferences folder,
// and a home and data folder of the test's own beside it, so that the desktop's Trash of
// the test is on the same file system and never the user's.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

#include "framework/Files.h"

namespace labelstest {

struct StoreFolders {
  QString prefs;  // the preferences folder
  QString root;   // its "Gruppi"
  QString home;   // HOME and XDG_DATA_HOME of the test
  QString trash;  // the Trash's files folder

  StoreFolders() {
    prefs = preferencesFolder();
    root = prefs + "/Gruppi";
    home = QDir::cleanPath(prefs + "/../home");
    QDir(root).removeRecursively();
    QDir(home).removeRecursively();
    QDir().mkpath(root);
    QDir().mkpath(home);
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + "/data").toLocal8Bit());
    trash = home + "/data/Trash/files";
  }

  // Writes a file below the groups folder (its folders made as needed).
  void put(const QString& relative, const QByteArray& bytes) const {
    const QString path = root + "/" + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
  }
  void folder(const QString& relative) const { QDir().mkpath(root + "/" + relative); }
  QByteArray bytes(const QString& relative) const {
    QFile file(root + "/" + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  // Every item below a folder, hidden ones too, without following links: the path
  // relative to the folder, and a file's bytes, "<folder>" or "-> target" for a link.
  static QMap<QString, QByteArray> tree(const QString& top) {
    QMap<QString, QByteArray> items;
    QDirIterator it(top, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      const QFileInfo info(path);
      QByteArray what;
      if (info.isSymLink()) {
        what = "-> " + info.symLinkTarget().toUtf8();
      } else if (info.isDir()) {
        what = "<folder>";
      } else {
        QFile file(path);
        what = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
      }
      items.insert(QDir(top).relativeFilePath(path), what);
    }
    return items;
  }
  QMap<QString, QByteArray> groups() const { return tree(root); }
  QMap<QString, QByteArray> trashed() const { return tree(trash); }
};

}  // namespace labelstest
