#include "kiosk/PasswordStore.h"

#include <string.h>

#include <QDir>
#include <QFileInfo>

#include "framework/Files.h"
#include "kiosk/Sodium.h"

namespace kiosk {
namespace {

// A password file is one short line; anything larger is not one of ours.
constexpr qint64 kMaxFileBytes = 4096;

// The bytes that are hashed and compared: the password folded to lower case, in UTF-8.
QByteArray folded(const QString& password) { return password.toLower().toUtf8(); }

// Wipes a copy of a secret when it goes.
struct Wiped {
  QByteArray bytes;
  ~Wiped() {
    if (!bytes.isEmpty()) explicit_bzero(bytes.data(), size_t(bytes.size()));
  }
};

}  // namespace

QString passwordFilePath() {
  const QString folder = preferencesFolder();
  return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("Password"));
}

bool isHashForm(const QString& stored) {
  if (!stored.startsWith(QLatin1String(crypto_pwhash_STRPREFIX))) return false;
  if (stored.size() >= int(crypto_pwhash_STRBYTES)) return false;
  for (const QChar c : stored)
    if (c.unicode() <= 0x20 || c.unicode() >= 0x7f) return false;
  return true;
}

bool isReadableHash(const QString& stored, const Sodium* sodium) {
  if (!sodium || !isHashForm(stored)) return false;
  // The library reads the whole string (parameters, salt, hash) to tell whether it was
  // made with other limits; -1 means it could not read it.
  const QByteArray hash = stored.toLatin1();
  return sodium->pwhashStrNeedsRehash(hash.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                      crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}

QString passwordHash(const QString& password) { return passwordHash(password, Sodium::shared()); }

QString passwordHash(const QString& password, const Sodium* sodium) {
  if (password.isEmpty() || !sodium) return {};
  const Wiped secret{folded(password)};
  char out[crypto_pwhash_STRBYTES];
  if (sodium->pwhashStr(
          out, secret.bytes.constData(), static_cast<unsigned long long>(secret.bytes.size()),
          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    return {};
  return QString::fromLatin1(out);
}

bool checkPassword(const QString& stored, const QString& typed) {
  return checkPassword(stored, typed, Sodium::shared());
}

bool checkPassword(const QString& stored, const QString& typed, const Sodium* sodium) {
  if (stored.isEmpty() || typed.isEmpty() || !sodium) return false;
  const Wiped secret{folded(typed)};
  if (isHashForm(stored)) {
    const QByteArray hash = stored.toLatin1();
    return sodium->pwhashStrVerify(hash.constData(), secret.bytes.constData(),
                                   static_cast<unsigned long long>(secret.bytes.size())) == 0;
  }
  // Kept in clear: compared through fixed-size digests, so the time does not tell how
  // much of it matched, nor its length.
  const Wiped clear{folded(stored)};
  unsigned char a[crypto_generichash_BYTES];
  unsigned char b[crypto_generichash_BYTES];
  sodium->generichash(a, sizeof a, reinterpret_cast<const unsigned char*>(clear.bytes.constData()),
                      size_t(clear.bytes.size()), nullptr, 0);
  sodium->generichash(b, sizeof b, reinterpret_cast<const unsigned char*>(secret.bytes.constData()),
                      size_t(secret.bytes.size()), nullptr, 0);
  const bool same = sodium->memcmp(a, b, sizeof a) == 0;
  explicit_bzero(a, sizeof a);
  explicit_bzero(b, sizeof b);
  return same;
}

std::optional<QString> readPasswordFile(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  // Only a regular file of the user's, opened so that nothing put in its place blocks.
  Wiped content;
  if (!readRegularFile(path, &content.bytes, nullptr, kMaxFileBytes)) return std::nullopt;
  // The first line, ended by CR, LF or the end of the file.
  qsizetype end = 0;
  while (end < content.bytes.size() && content.bytes[end] != '\n' && content.bytes[end] != '\r')
    ++end;
  const QByteArray line = content.bytes.left(end);
  if (line.isEmpty()) return std::nullopt;
  for (const char c : line)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return std::nullopt;
  // Not UTF-8 text: not a password we could have written or anyone could type.
  QString text = QString::fromUtf8(line);
  if (text.toUtf8() != line) return std::nullopt;
  // A damaged hash string is no password anyone knows: kiosk mode must not lock behind it.
  if (text.startsWith(QLatin1String(crypto_pwhash_STRPREFIX)) &&
      !isReadableHash(text, Sodium::shared()))
    return std::nullopt;
  return text;
}

bool writePasswordFile(const QString& path, const QString& stored) {
  if (path.isEmpty() || stored.isEmpty() || stored.contains(QLatin1Char('\n')) ||
      stored.contains(QLatin1Char('\r')))
    return false;
  // Never written through a link, nor over anything that is not a plain file.
  const QFileInfo info(path);
  if (info.isSymLink() || (info.exists() && !info.isFile())) return false;
  return writeFileAtomically(path, stored.toUtf8() + '\n', nullptr,
                             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace kiosk
