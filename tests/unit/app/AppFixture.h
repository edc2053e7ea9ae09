#pragma once
// A fresh application object, menu bar and preferences folder for every test; the
// keyboard window is opened by the test and destroyed afterwards.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <map>
#include <memory>

#include "app/App.h"
#include "app/Finestra1.h"
#include "app/Finestra2.h"
#include "app/Preferences.h"
#include "framework/Files.h"
#include "framework/Menu.h"
#include "framework/SingleInstance.h"
#include "platform/fake/FakePlatform.h"

class AppFixture : public ::testing::Test {
 public:
  void SetUp() override {
    // Never QDir("") here: that is the working directory.
    const QString folder = preferencesFolder();
    ASSERT_FALSE(folder.isEmpty());
    QDir(folder).removeRecursively();
    program = std::make_unique<app>();
    program->start();
    fake().clear();
  }

  void TearDown() override {
    SingleInstance<Finestra1>::destroy();
    SingleInstance<Finestra2>::destroy();
    program.reset();
  }

  static platform::FakePlatform& fake() { return platform::FakePlatform::current(); }
  static Finestra1& keyboard() { return SingleInstance<Finestra1>::get(); }
  static Finestra2& mini() { return SingleInstance<Finestra2>::get(); }

  static bool checked(const char* item) {
    const MenuItem* found = App().menuBar().item(QString::fromLatin1(item));
    EXPECT_NE(found, nullptr) << item;
    return found && found->Checked();
  }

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

  std::unique_ptr<app> program;
};
