#pragma once
// The program as it starts, with the kiosk windows' sounds and messages recorded instead
// of shown, and helpers to tick options and to store a kiosk password.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "framework/Controls.h"
#include "framework/TitleStrip.h"
#include "keyboard/behaviour/KioskState.h"
#include "kiosk/AvvisoSafeMode.h"
#include "kiosk/KioskMode.h"
#include "kiosk/Password.h"
#include "kiosk/PasswordStore.h"
#include "support/ProgramFixture.h"

class KioskFixture : public ProgramFixture {
 protected:
  void opened() override {
    openProgram();
    KioskLock::of(keyboard()).KioskWithoutPassword = [this](QWidget*, const QString& text) {
      told << text;
    };
    ASSERT_TRUE(keyboard().Visible());
  }

  void TearDown() override {
    SingleInstance<Password>::destroy();
    SingleInstance<AvvisoSafeMode>::destroy();
    ProgramFixture::TearDown();
  }

  // The Password window, its beeps and messages recorded.
  Password& password() {
    Password& window = SingleInstance<Password>::get();
    if (!window.Beep) {
      window.Beep = [this] { ++beeps; };
      window.ErrorMessage = [this](QWidget*, const QString& text) { messages << text; };
    }
    return window;
  }
  static bool passwordOpen() { return SingleInstance<Password>::existing() != nullptr; }

  static void tick(std::initializer_list<const char*> names) {
    for (const char* name : names) item(name)->setChecked(true);
  }
  static void choose(const char* name) { App().menuBar().dispatch(item(name)); }
  static QString kioskText() { return item("SafeModeEnable")->Text(); }
  static bool kioskOn() { return kioskText() == QLatin1String("Disable Kiosk Mode"); }

  static QByteArray fileBytes() {
    QFile file(kiosk::passwordFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static void writeFile(const QByteArray& bytes) {
    QFile file(kiosk::passwordFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

  // Types into the Password window's fields and presses OK.
  void submit(const QString& first, const QString& second = QString()) {
    password().EditField1->setText(first);
    password().EditField2->setText(second);
    password().PushButton1->click();
  }

  int beeps = 0;
  QStringList messages;
  QStringList told;
};
