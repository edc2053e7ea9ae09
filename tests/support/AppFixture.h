#pragma once
// A fresh application object, menu bar and preferences folder for every test; the
// keyboard window is opened by the test and destroyed afterwards. With the files of the
// data folder and the preferences file as bytes.
#include <QByteArray>
#include <QFile>

#include <map>

#include "keyboard/settings/Preferences.h"
#include "support/ProgramFixture.h"

class AppFixture : public ProgramFixture {
 public:
  static QByteArray data(const char* name) {
    QFile file(QStringLiteral(ORVANTA_TEST_DATA "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
  }

  // The round-trip fixture with some lines replaced (1-based line numbers).
  static QByteArray roundTripWith(const std::map<int, QByteArray>& replaced) {
    QList<QByteArray> lines = data("round-trip.prefs").split('\n');
    lines.removeLast();  // after the final line end
    for (const auto& [line, value] : replaced) lines[line - 1] = value;
    return lines.join('\n') + '\n';
  }

  // The first n lines of the round-trip fixture.
  static QByteArray roundTripFirst(int n) {
    QList<QByteArray> lines = data("round-trip.prefs").split('\n');
    return lines.mid(0, n).join('\n') + '\n';
  }

  static void writePrefs(const QByteArray& bytes) {
    QFile file(prefs::filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  static QByteArray prefsBytes() {
    QFile file(prefs::filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};
