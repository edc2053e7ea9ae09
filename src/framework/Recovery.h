#pragma once
// Text the user typed and did not store, kept when the program must end without asking
// (a termination signal, the session's end). Each recovery is a file of its own in the
// preferences folder, and a list there names the files until the next start tells the
// user where they are.

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes `text` to a new file "<stem> <date and time>.txt" in the preferences folder (the
// home folder when there is none), never replacing an earlier one, and adds its path to
// the list `listName` beside it. Returns the path written; empty on failure, with the
// reason in `error`.
QString keepForRecovery(const QString& stem, const QString& listName, const QByteArray& text,
                        QString* error = nullptr);

// The paths the list `listName` names, in the system's form; the list is removed, so the
// files are named once.
QStringList takeRecovered(const QString& listName);
