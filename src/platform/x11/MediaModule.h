#pragma once
// Sounds and speech live in a library of their own, loaded the first time a sound is
// loaded or a text spoken: a keyboard that never plays or speaks never loads the audio
// and speech libraries (Qt Multimedia, Qt TextToSpeech, libsndfile and what they pull in).
#include <QString>

#include <memory>
#include <optional>

#include "platform/Platform.h"
#include "platform/x11/DesktopServices.h"

namespace platform {

// What the library offers.
struct MediaApi {
  std::unique_ptr<SoundService> (*makeSoundService)();
  std::unique_ptr<SpeechService> (*makeSpeechService)();
  std::optional<DecodedSound> (*decodeSoundFile)(const QString& path);
};

// The library's entry point, by this name.
using MediaEntry = const MediaApi* (*)();
inline constexpr char kMediaEntryName[] = "orvanta_media_api";

// The library, loaded on the first call (from the program's lib folder beside its bin
// folder); null, for the whole run, when it is missing or cannot be loaded.
const MediaApi* mediaModule();

// The services that load the library on first use; without it no sound plays and
// speaking fails.
std::unique_ptr<SoundService> makeLazySoundService();
std::unique_ptr<SpeechService> makeLazySpeechService();

}  // namespace platform
