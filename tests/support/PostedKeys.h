#pragma once
// What the fake key poster recorded, in short tokens that tests compare as lists.
#include <QString>

#include "platform/fake/FakePlatform.h"

namespace testsupport {

// One posted event as a short token: "key 97/0" (character/virtual key, down and up),
// "down 0/57", "up 0/57", and "shift+" / "shift-" for one modifier event (likewise
// "option" for the left Option, "right-option" for the right one, "control", "command" and
// "shortcut").
inline QString postedToken(const platform::FakeKeyPoster::Call& call) {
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
    case Kind::RightOption:
      return QStringLiteral("right-option") + sign;
    case Kind::Control:
      return QStringLiteral("control") + sign;
    case Kind::Command:
      return QStringLiteral("command") + sign;
    case Kind::Shortcut:
      return QStringLiteral("shortcut") + sign;
    case Kind::Mouse:
      return QStringLiteral("mouse");
    case Kind::ReleaseAll:
      return QStringLiteral("release-all");
  }
  return {};
}

}  // namespace testsupport
