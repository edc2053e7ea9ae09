#pragma once
// A fresh application object and preferences folder for every test, and the keyboard
// window opened with the defaults. The dialogs' modal wait and the application's quit
// request are replaced, so that a test answers the dialogs and sees the quit requests.
#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QFile>

#include <functional>

#include "dialogs/RegistraModifiche.h"
#include "framework/Timer.h"
#include "keyboard/behaviour/CloseAndQuit.h"
#include "keyboard/settings/Preferences.h"
#include "support/ProgramFixture.h"

class BehaviourFixture : public ProgramFixture {
 public:
  void opened() override {
    shown.clear();
    answer = nullptr;
    quitRequests = 0;
    Finestra1& k = keyboard();
    k.quitFlow().ShowModal = [this](QDialog& dialog) {
      shown.push_back(dialog.objectName());
      if (answer) answer(dialog);
      return dialog.result();
    };
    k.quitFlow().QuitRequest = [this] { ++quitRequests; };
  }

  void TearDown() override {
    RegistraModifiche::closeOpen();
    ProgramFixture::TearDown();
  }

  static void setChecked(const char* item, bool on) {
    MenuItem* found = App().menuBar().item(QString::fromLatin1(item));
    ASSERT_NE(found, nullptr) << item;
    found->setChecked(on);
  }

  // The pointer entering and leaving a window, as the window system reports them.
  static void enter(QWidget& window) {
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&window, &event);
  }
  static void leave(QWidget& window) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&window, &event);
  }

  static bool prefsWritten() { return QFile::exists(prefs::filePath()); }

  // Clicks the named button of the dialog being shown (after ticking its box when asked).
  static std::function<void(QDialog&)> press(const char* button, bool tickBox = false) {
    return [button, tickBox](QDialog& dialog) {
      if (tickBox) {
        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
        ASSERT_NE(box, nullptr);
        box->setChecked(true);
      }
      auto* b = dialog.findChild<QAbstractButton*>(QString::fromLatin1(button));
      ASSERT_NE(b, nullptr) << button;
      b->click();
    };
  }

  // objectName of every dialog shown, in order, joined by commas.
  std::string shownDialogs() const { return shown.join(QLatin1Char(',')).toStdString(); }
  QStringList shown;
  std::function<void(QDialog&)> answer;  // what the user does in the dialog
  int quitRequests = 0;
};
