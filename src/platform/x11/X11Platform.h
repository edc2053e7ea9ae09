#pragma once
#include <memory>

#include "platform/Platform.h"

namespace platform {
// The real services on an X11 desktop. Returns nullptr when the X display cannot be
// opened or lacks the XTEST or XKEYBOARD extension.
std::unique_ptr<Platform> makeX11Platform();
}  // namespace platform
