#pragma once
// Recording stand-ins for every platform service, for the tests: each call is kept in
// order so that a test can assert on what the program asked of the system.
#include "platform/Platform.h"

namespace platform {
class FakePlatform;  // defined below by the fake backend
}
