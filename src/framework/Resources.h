#pragma once
// The program's pictures, sounds and helper scripts. Each picture and sound has one
// accessor, named after its file in the Resources folder beside the program. A
// resource is loaded on its first use and kept; every caller gets the same object.
//
// Pictures come back as QImage (null when absent). A missing picture is looked for
// again at its next use, so a file put back while the program runs is picked up.
// Sounds come back as the shared platform sound (nullptr when absent). A sound is
// looked for once: a file missing then stays absent for the rest of the run. The
// volume belongs to the shared sound: a user that sets none plays it at the volume
// that the last user left on it.

#include <QImage>

#include <memory>

namespace platform {
class Sound;
}

// Mini-window backdrops, one per size: 48x25, 68x35, 88x45 and 126x64.
QImage iconatastieramini2();
QImage iconatastierapiccola();
QImage iconatastieramedia();
QImage iconatastieramaxi();
// The picture on the zoom badge's button.
QImage iconatastieramedia2();
// The rolled-up keyboard shown in the Preferences window.
QImage tastiera_collassata_2();

std::shared_ptr<platform::Sound> ClickWave();
std::shared_ptr<platform::Sound> Block();
std::shared_ptr<platform::Sound> LoadUp();
std::shared_ptr<platform::Sound> Slasher();
std::shared_ptr<platform::Sound> Sucklet();
std::shared_ptr<platform::Sound> Whip();
std::shared_ptr<platform::Sound> whitenoise();
std::shared_ptr<platform::Sound> ScratchyPluck();

// Opens the desktop's accessibility settings (the zoom warning's "Open" button); false
// when the desktop has no settings program that we know.
bool ScriptAvvisoZoom();
// Runs just before the dashboard keyboard opens.
void ScriptDashboard();

// Lets go of every kept picture and sound. main() calls it after the event loop,
// before the application object goes; a later use loads afresh.
void releaseResources();
