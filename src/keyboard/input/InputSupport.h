#pragma once
// Small shared pieces of the key-input handlers.

#include <QString>

#include "platform/Platform.h"

namespace input {

// On/off settings are "acceso" when on; like every string test of the program the
// comparison ignores letter case, and any other value (the empty one too) is off.
inline bool isOn(const QString& setting) {
  return setting.compare(QLatin1String("acceso"), Qt::CaseInsensitive) == 0;
}

inline platform::KeyPoster& keys() { return platform::Platform::instance().keys(); }

// The layout in which Option types hex digits: a typed key leaves Option latched there
// and the left Option key latches without re-captioning.
inline bool hexInputLayout() {
  return platform::Platform::instance().layout().layoutName().compare(
             QLatin1String("Unicode Hex Input"), Qt::CaseInsensitive) == 0;
}

}  // namespace input
