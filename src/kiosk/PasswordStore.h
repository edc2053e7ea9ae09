#pragma once
// The kiosk password's stored form and its file. A password is stored as an Argon2id
// string (libsodium's crypto_pwhash_str, interactive limits, fresh salt) over the
// password folded to lower case, so that letter case never counts. A line that is not
// such a string is a password kept in clear by an older version; it still matches
// (letter case ignored, compared in constant time) until it is replaced.
// The empty password never matches: no stored value means no password.

#include <QString>
#include <optional>

namespace kiosk {

class Sodium;

// The file "Password" in the preferences folder; empty when there is no such folder.
QString passwordFilePath();

// The hash form of `password`; empty when the password is empty or hashing failed.
QString passwordHash(const QString& password);
// Whether `stored` is in the hash form.
bool isHashForm(const QString& stored);
// Whether `stored` is a hash string that `sodium` can check a password against: the
// hash form, with parameters, salt and hash the library reads. Nothing is without the
// library (nullptr).
bool isReadableHash(const QString& stored, const Sodium* sodium);
// Whether the typed password matches the stored form.
bool checkPassword(const QString& stored, const QString& typed);

// The same with the functions of `sodium` in place of the shared library (Sodium.h).
// Without a library (nullptr) nothing is hashed and nothing matches.
QString passwordHash(const QString& password, const Sodium* sodium);
bool checkPassword(const QString& stored, const QString& typed, const Sodium* sodium);

// The first line of the password file, when it holds a usable stored form. A missing,
// unreadable, empty, binary or over-long file, one that is not a regular file of ours,
// and a line that starts as a hash string but is not one the library can read (no
// password could ever match it) give nothing.
std::optional<QString> readPasswordFile(const QString& path);
// Replaces the file with `stored` and a line end, atomically, readable by its owner
// only. Refuses (false) an empty value and a path that is a link or not a regular file.
bool writePasswordFile(const QString& path, const QString& stored);

}  // namespace kiosk
