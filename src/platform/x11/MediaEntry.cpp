// The entry point of the sounds-and-speech library (see MediaModule.h).
#include "platform/x11/MediaModule.h"

extern "C" const platform::MediaApi* orvanta_media_api() {
  static const platform::MediaApi api{&platform::makeDesktopSoundService,
                                      &platform::makeDesktopSpeechService,
                                      &platform::decodeSoundFile};
  return &api;
}
