/*
 * Puts the keyboard window into a known state before each test and destroys the single dashboard
 * both before and after it, so no latch or window place passes on through that object. A derived
 * fixture that overrides opened() calls this one first and then adds its own steps.
 */
#pragma once
// A fresh application object and keyboard window for every test, on the recording fake
// of the desktop services with a US layout, and short names for what the fake recorded.
#include <QStringList>

#include <ostream>

#include "dashboard/FinestraDashboard.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/behaviour/CloseAndQuit.h"
#include "support/PostedKeys.h"
#include "support/ProgramFixture.h"

// GoogleTest finds this overload by argument-dependent lookup, so a failed comparison prints
// readable text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << "{\"" << list.join(QStringLiteral("\", \"")).toStdString() << "\"}";
}

class DashboardFixture : public ProgramFixture {
 public:
  void opened() override {
    SingleInstance<FinestraDashboard>::destroy();
    fake().keys().releaseAll();
    fake().layout().setLayout(QStringLiteral("English (US)"), {});
    fake().layout().setRightOptionChoosesThirdLevel(false);
    Finestra1& k = keyboard();
    k.settings.SuonoTasto = true;
    k.settings.SuonoPREFZOOM = QStringLiteral("Whip");
    k.settings.EvidenziaTasto = false;
    k.settings.AvvisoQuitDisattivato = true;
    // The empty handler makes a quit request do nothing here.
    k.quitFlow().QuitRequest = [] {};
    k.Show();
  }

  void TearDown() override {
    SingleInstance<FinestraDashboard>::destroy();
    ProgramFixture::TearDown();
  }

  static FinestraDashboard& dashboard() { return SingleInstance<FinestraDashboard>::get(); }
  // Gives null when no dashboard exists, whereas dashboard() builds one; use this to check for
  // absence.
  static FinestraDashboard* openDashboard() {
    return SingleInstance<FinestraDashboard>::existing();
  }

  static QStringList posted() {
    QStringList tokens;
    for (const auto& call : fake().keys().calls()) tokens << testsupport::postedToken(call);
    return tokens;
  }
  static QStringList played() { return fake().sounds().playedNames(); }
};
