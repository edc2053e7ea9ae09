// The Sound tab's previews: choosing an interface sound plays it, and moving the volume
// slider plays the key click at the new volume (except its first change, the one that
// loading makes).

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>

#include "framework/Resources.h"
#include "keyboard/window/Finestra1.h"
#include "platform/Platform.h"
#include "preferences/Openers.h"
#include "preferences/Preferenze.h"
#include "preferences/PrefsSupport.h"

namespace {

using SoundFn = std::shared_ptr<platform::Sound> (*)();

// The project sound of each named row, in the rows' order.
constexpr SoundFn kRowSounds[] = {ClickWave, Block,   whitenoise,    Whip,
                                  Sucklet,   Slasher, ScratchyPluck, LoadUp};

void fill(QComboBox& popup) {
  popup.insertSeparator(popup.count());
  for (const char* name : prefs::kSoundNames) popup.addItem(QString::fromLatin1(name));
}

// Rows 2-9 play their sound once, at the volume the sound already has.
void playRow(int row) {
  const int index = row - prefs::kFirstSoundRow;
  if (index < 0 || index >= int(std::size(kRowSounds))) return;
  if (const auto sound = kRowSounds[index]()) sound->play();
}

}  // namespace

void Preferenze::PopupMenuSuono1_Open() { fill(*PopupMenuSuono1); }
void Preferenze::PopupMenuSuono2_Open() { fill(*PopupMenuSuono2); }
void Preferenze::PopupMenuSuono3_Open() { fill(*PopupMenuSuono3); }

void Preferenze::PopupMenuSuono1_Change() {
  if (PreferencesKey::of(tastiera()).PreferenzeVisibile()) playRow(PopupMenuSuono1->currentIndex());
}
void Preferenze::PopupMenuSuono2_Change() {
  if (PreferencesKey::of(tastiera()).PreferenzeVisibile()) playRow(PopupMenuSuono2->currentIndex());
}
void Preferenze::PopupMenuSuono3_Change() {
  if (PreferencesKey::of(tastiera()).PreferenzeVisibile()) playRow(PopupMenuSuono3->currentIndex());
}

void Preferenze::Slider1_ValueChanged() {
  if (!primavolta) {
    primavolta = true;
    return;
  }
  if (const auto click = ClickWave()) {
    click->setVolume(Slider1->value());
    click->play();
  }
}

void Preferenze::CheckBox1_Action() {
  const bool on = CheckBox1->isChecked();
  Slider1->setEnabled(on);
  StaticText1->setEnabled(on);
}
