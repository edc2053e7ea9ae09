#include "framework/Resources.h"

#include <QFileInfo>
#include <QImageReader>
#include <QString>

#include <map>

#include "framework/Files.h"
#include "platform/Platform.h"

namespace {

struct SoundSlot {
  bool looked = false;  // the file has been looked for; the slot is final
  std::shared_ptr<platform::Sound> sound;
};

// The kept resources, by file name. Pictures are kept as QImage, which needs no
// running GUI, and all of it goes in releaseResources().
struct Kept {
  std::map<QString, QImage> pictures;
  std::map<QString, SoundSlot> sounds;
};

Kept& kept() {
  static Kept resources;
  return resources;
}

// The file in the Resources folder, or an empty string when there is no such folder.
QString resourceFile(const QString& fileName) {
  const QString folder = resourcesFolder();
  return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + fileName;
}

// The format is the one the name gives, and no other: guessing it asks every image plugin
// about the file, which loads them all and their libraries at start, for PNGs that Qt
// reads by itself.
QImage readPicture(const QString& path) {
  QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

QImage picture(const QString& fileName) {
  QImage& slot = kept().pictures[fileName];
  if (slot.isNull()) {
    const QString path = resourceFile(fileName);
    if (!path.isEmpty()) slot = readPicture(path);
  }
  return slot;
}

std::shared_ptr<platform::Sound> sound(const QString& fileName) {
  SoundSlot& slot = kept().sounds[fileName];
  if (!slot.looked && platform::Platform::hasInstance()) {
    slot.looked = true;
    const QString path = resourceFile(fileName);
    if (!path.isEmpty()) slot.sound = platform::Platform::instance().sounds().load(path);
  }
  return slot.sound;
}

bool runScript(platform::ScriptRunner::Script script) {
  return platform::Platform::hasInstance() && platform::Platform::instance().scripts().run(script);
}

}  // namespace

QImage iconatastieramini2() { return picture(QStringLiteral("iconatastieramini2.png")); }
QImage iconatastierapiccola() { return picture(QStringLiteral("iconatastierapiccola.png")); }
QImage iconatastieramedia() { return picture(QStringLiteral("iconatastieramedia.png")); }
QImage iconatastieramaxi() { return picture(QStringLiteral("iconatastieramaxi.png")); }
QImage iconatastieramedia2() { return picture(QStringLiteral("iconatastieramedia2.png")); }
QImage tastiera_collassata_2() { return picture(QStringLiteral("tastiera_collassata_2.jpg")); }

std::shared_ptr<platform::Sound> ClickWave() { return sound(QStringLiteral("ClickWave.wav")); }
std::shared_ptr<platform::Sound> Block() { return sound(QStringLiteral("Block.wav")); }
std::shared_ptr<platform::Sound> LoadUp() { return sound(QStringLiteral("LoadUp.mp3")); }
std::shared_ptr<platform::Sound> Slasher() { return sound(QStringLiteral("Slasher.mp3")); }
std::shared_ptr<platform::Sound> Sucklet() { return sound(QStringLiteral("Sucklet.mp3")); }
std::shared_ptr<platform::Sound> Whip() { return sound(QStringLiteral("Whip.mp3")); }
std::shared_ptr<platform::Sound> whitenoise() { return sound(QStringLiteral("whitenoise.mp3")); }
std::shared_ptr<platform::Sound> ScratchyPluck() {
  return sound(QStringLiteral("ScratchyPluck.mp3"));
}

bool ScriptAvvisoZoom() {
  return runScript(platform::ScriptRunner::Script::OpenAccessibilitySettings);
}
void ScriptDashboard() { runScript(platform::ScriptRunner::Script::BeforeDashboard); }

void releaseResources() {
  kept().pictures.clear();
  kept().sounds.clear();
}
