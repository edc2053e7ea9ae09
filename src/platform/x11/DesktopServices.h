#pragma once
// The services that Qt and the system libraries provide alike on every desktop: sounds
// (libsndfile + Qt Multimedia), speech (Qt TextToSpeech), the status-bar item (system
// tray), the helper scripts (fixed programs, no shell) and spell checking (Enchant).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "platform/Platform.h"

namespace platform {
std::unique_ptr<SoundService> makeDesktopSoundService();
std::unique_ptr<SpeechService> makeDesktopSpeechService();
std::unique_ptr<StatusBar> makeDesktopStatusBar();
std::unique_ptr<ScriptRunner> makeDesktopScriptRunner();
// The desktop's own dictionaries (Hunspell, Nuspell, Aspell...) through the Enchant
// broker, whose library is loaded when the first dictionary is asked for. Without the
// library every request answers nullptr.
std::unique_ptr<SpellChecker> makeDesktopSpellChecker();

// A sound file decoded to signed 16-bit PCM, channels interleaved, in the machine's
// byte order.
struct DecodedSound {
  int sampleRate = 0;
  int channels = 0;
  QByteArray samples;

  qint64 frames() const {
    return channels > 0 ? samples.size() / (2 * static_cast<qint64>(channels)) : 0;
  }
};

// Decodes a whole WAV or MP3 file; nothing when it is missing, unreadable or empty.
std::optional<DecodedSound> decodeSoundFile(const QString& path);

// The text as the speech engine is given it for spelling: its characters (user-perceived
// ones, so an accented letter stays whole) separated by spaces.
QString spelledOut(const QString& text);

// A program with its arguments, started without a shell.
struct ProgramCommand {
  QString program;  // the absolute path of the program found
  QStringList arguments;
};

// The first installed program that opens the desktop's accessibility settings, looked
// up in `searchPaths` (the PATH when empty); nothing when none is installed.
std::optional<ProgramCommand> accessibilitySettingsCommand(const QStringList& searchPaths = {});
}  // namespace platform
