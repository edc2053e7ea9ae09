#pragma once
// Special folders and safe file writing.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// $XDG_CONFIG_HOME/orvanta (default ~/.config/orvanta), created on demand;
// an empty string when no folder can be formed.
QString preferencesFolder();

// applicationDirPath()/../Resources; empty when that folder doesn't exist.
QString resourcesFolder();

// Replaces the file at path with exactly bytes. A failed or interrupted write leaves
// the previous file whole. perms, when given, are applied to the new file.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                         QFileDevice::Permissions perms = {});

// Moves the file or folder to the desktop's trash.
bool moveToTrash(const QString& path);

// One plain path component: not empty, no "/", no NUL, not "." or "..".
bool isPlainName(const QString& name);
