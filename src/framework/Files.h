#pragma once
// Special folders and safe file reading and writing.
//
// Every file the program reads or writes goes through the guard below: only a regular
// file passes. A FIFO, device node, socket or folder in its place is refused with a
// message that says what is there, and is never opened for a blocking read or replaced.
// A symbolic link is followed only to a regular file owned by the user (dotfile
// managers link the preferences into place); a link to anything else, or to another
// user's file, is refused.

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QString>
#include <QStringList>

// $XDG_CONFIG_HOME/orvanta (default ~/.config/orvanta), created on demand;
// an empty string when no folder can be formed.
QString preferencesFolder();
// Where that folder is or would be, for messages; nothing is created.
QString preferencesFolderName();

// applicationDirPath()/../Resources; empty when that folder doesn't exist.
QString resourcesFolder();

// The file that reading or writing `path` really touches: `path` itself, or the target
// of a symbolic link at `path` when that target is a regular file of the user's.
// A missing path passes as itself when `mayBeMissing` (a file about to be created).
// Anything else gives an empty string and, in `error`, a sentence for the user.
QString checkedFilePath(const QString& path, QString* error = nullptr, bool mayBeMissing = false);

// Opens the regular file at `path` (through the guard above) for reading. The file is
// opened non-blocking and checked again once open, so a FIFO put in its place meanwhile
// cannot block the program.
bool openRegularFile(QFile& file, const QString& path, QString* error = nullptr);

// Reads the whole regular file at `path` (through the guard above), refusing one larger
// than `maxBytes` without reading it.
bool readRegularFile(const QString& path, QByteArray* bytes, QString* error = nullptr,
                     qint64 maxBytes = qint64(16) << 20);

// Replaces the file at path with exactly bytes. A failed or interrupted write leaves
// the previous file whole. The path must pass the guard above (missing is fine); a link
// is kept and its target replaced. The data and the folder entry are synced to disk
// before this returns true. perms, when given, are applied to the new file.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                         QFileDevice::Permissions perms = {});

// Removes what interrupted atomic writes of the named files left in `folder` (their
// temporary siblings "<name>.XXXXXX"). Only regular files of the user's are removed.
void removeStaleTemporaries(const QString& folder, const QStringList& names);

// Moves the file or folder to the desktop's trash.
bool moveToTrash(const QString& path);

// One plain path component: not empty, no "/", no NUL, not "." or "..".
bool isPlainName(const QString& name);
