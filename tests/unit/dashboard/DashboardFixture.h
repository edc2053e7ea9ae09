#pragma once
// A fresh application object and keyboard window for every test, on the recording fake
// of the desktop services with a US layout, and short names for what the fake recorded.
#include <QStringList>

#include <ostream>

#include "dashboard/FinestraDashboard.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "support/ProgramFixture.h"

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
    Finestra1& k = keyboard();
    k.SuonoTasto = QStringLiteral("acceso");
    k.SuonoPREFZOOM = QStringLiteral("Whip");
    k.EvidenziaTasto = QStringLiteral("spento");
    k.AvvisoQuitDisattivato = QStringLiteral("acceso");
    k.RichiestaUscita = [] {};
    k.Show();
  }

  void TearDown() override {
    SingleInstance<FinestraDashboard>::destroy();
    ProgramFixture::TearDown();
  }

  static FinestraDashboard& dashboard() { return SingleInstance<FinestraDashboard>::get(); }
  static FinestraDashboard* openDashboard() {
    return SingleInstance<FinestraDashboard>::existing();
  }

  // One posted event as a short token: "key 97/0" (character/virtual key, down and up),
  // "down 0/57", "up 0/57", "shift+" / "shift-" (likewise option, control, command).
  static QString token(const platform::FakeKeyPoster::Call& call) {
    using Kind = platform::FakeKeyPoster::Kind;
    const QString codes = QStringLiteral("%1/%2").arg(call.keyChar).arg(call.virtualKey);
    const QString sign = call.down ? QStringLiteral("+") : QStringLiteral("-");
    switch (call.kind) {
      case Kind::Key:
        return QStringLiteral("key ") + codes;
      case Kind::KeyDown:
        return QStringLiteral("down ") + codes;
      case Kind::KeyUp:
        return QStringLiteral("up ") + codes;
      case Kind::Shift:
        return QStringLiteral("shift") + sign;
      case Kind::Option:
        return QStringLiteral("option") + sign;
      case Kind::Control:
        return QStringLiteral("control") + sign;
      case Kind::Command:
        return QStringLiteral("command") + sign;
      default:
        return QStringLiteral("other");
    }
  }

  static QStringList posted() {
    QStringList tokens;
    for (const auto& call : fake().keys().calls()) tokens << token(call);
    return tokens;
  }
  static QStringList played() { return fake().sounds().playedNames(); }
};
