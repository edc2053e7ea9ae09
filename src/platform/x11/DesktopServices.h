#pragma once
// The services that Qt and the system libraries provide alike on every desktop: sounds
// (libsndfile + Qt Multimedia), speech (Qt TextToSpeech), the status-bar item (system
// tray) and the helper scripts (fixed programs, no shell).
#include <memory>

#include "platform/Platform.h"

namespace platform {
std::unique_ptr<SoundService> makeDesktopSoundService();
std::unique_ptr<SpeechService> makeDesktopSpeechService();
std::unique_ptr<StatusBar> makeDesktopStatusBar();
std::unique_ptr<ScriptRunner> makeDesktopScriptRunner();
}  // namespace platform
