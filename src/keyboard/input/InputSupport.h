#pragma once
// Small shared pieces of the key-input handlers.

#include <QString>

#include "platform/Platform.h"

namespace input {

inline platform::KeyPoster& keys() { return platform::Platform::instance().keys(); }

// The layout in which Option types hex digits: a typed key leaves Option latched there
// and the left Option key latches without re-captioning.
inline bool hexInputLayout() {
  return platform::Platform::instance().layout().layoutName().compare(
             QLatin1String("Unicode Hex Input"), Qt::CaseInsensitive) == 0;
}

}  // namespace input
