/*
 * Builds a dialog name filter from a file type's extension list and holds the one type that the
 * notes use.
 */
#include "menus/FileTypeText.h"

#include <QObject>
#include <QStringList>

QString FileType::nameFilter() const {
  if (Extensions.isEmpty()) return QObject::tr("All files (*)");
  QStringList patterns;
  // "txt;md" gives "*.txt *.md"; empty parts are dropped, so "txt;;md" gives the same.
  for (const QString& extension : Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    patterns << QStringLiteral("*.") + extension;
  return QStringLiteral("%1 (%2)").arg(Name, patterns.join(QLatin1Char(' ')));
}

const FileType& FileTypeText() {
  static const FileType type{QStringLiteral("text"), QString(), QStringLiteral("TEXT"),
                             QStringLiteral("R*ch")};
  return type;
}
