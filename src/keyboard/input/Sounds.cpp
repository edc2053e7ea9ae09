// The key click and the three interface sounds. Every sound is one shared object, so
// its volume is set to the click volume before each play.

#include <memory>

#include "framework/Resources.h"
#include "keyboard/input/InputSupport.h"
#include "keyboard/window/Finestra1.h"

namespace {

void play(const std::shared_ptr<platform::Sound>& sound, int volume) {
  if (!sound) return;  // a missing sound file stays silent
  sound->setVolume(volume);
  sound->play();
}

}  // namespace

void Finestra1::Suona() {
  if (!input::isOn(SuonoTasto)) return;
  play(ClickWave(), volumeclick);
}

void Finestra1::PlayNamed(const QString& name) {
  // The key-click switch silences the interface sounds too.
  if (!input::isOn(SuonoTasto)) return;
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
      play(named.sound(), volumeclick);
      return;
    }
  }
  // "None", an empty name and any other name play nothing.
}

void Finestra1::suonaONOFFfinestra() { PlayNamed(SuonoONOFF); }
void Finestra1::suonaCOPYPASTE() { PlayNamed(SuonoCOPYPASTE); }
void Finestra1::suonaPREFZOOM() { PlayNamed(SuonoPREFZOOM); }
