// The key click and the three interface sounds. Every sound is one shared object, so
// its volume is set to the click volume before each play.

#include <memory>

#include "framework/Resources.h"
#include "keyboard/input/InputSupport.h"
#include "keyboard/input/KeyInput.h"
#include "keyboard/settings/Settings.h"
#include "platform/Platform.h"

namespace {

void play(const std::shared_ptr<platform::Sound>& sound, int volume) {
  if (!sound) return;  // a missing sound file stays silent
  sound->setVolume(volume);
  sound->play();
}

}  // namespace

void KeyInput::PrepareFeedback() {
  if (settings_.SuonoTasto) ClickWave();
  if (settings_.Parla) platform::Platform::instance().speech().prepare();
}

void KeyInput::Suona() {
  if (!settings_.SuonoTasto) return;
  play(ClickWave(), settings_.volumeclick);
}

void KeyInput::PlayNamed(const QString& name) {
  // The key-click switch silences the interface sounds too.
  if (!settings_.SuonoTasto) return;
  struct Named {
    const char* name;
    std::shared_ptr<platform::Sound> (*sound)();
  };
  static constexpr Named sounds[] = {
      {"ClickWave", ClickWave},
      {"Block", Block},
      {"Whitenoise", whitenoise},
      {"Whip", Whip},
      {"Sucklet", Sucklet},
      {"Slasher", Slasher},
      {"ScratchyPluck", ScratchyPluck},
      {"LoadUp", LoadUp},
  };
  for (const Named& named : sounds) {
    if (name.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0) {
      play(named.sound(), settings_.volumeclick);
      return;
    }
  }
  // "None", an empty name and any other name play nothing.
}

void KeyInput::suonaONOFFfinestra() { PlayNamed(settings_.SuonoONOFF); }
void KeyInput::suonaCOPYPASTE() { PlayNamed(settings_.SuonoCOPYPASTE); }
void KeyInput::suonaPREFZOOM() { PlayNamed(settings_.SuonoPREFZOOM); }
