// The Sound tab: the key click and its volume, and the three interface sounds.

#include "preferences/DesignTable.h"

namespace {

using namespace prefsdesign;

// The six volume marks run from 235 to 361, about 25 pixels apart, which matches the slider's
// steps of 20 from 0 to 100. The design value of 70 matters beyond the first display: it is what
// the slider keeps when Event_Open finds a stored volume of 0. GroupBox3 comes before its captions
// and popups so that build can find it as their parent.
constexpr Row kSound[] = {
    tick("StaticText22", 351, 141, 25, 13, "Max"),
    bar("Separator58", 361, 130),
    bar("Separator14", 338, 130),
    bar("Separator15", 313, 130),
    bar("Separator16", 285, 130),
    bar("Separator11", 260, 130),
    tick("StaticText3", 225, 143, 25, 13, "Min"),
    bar("Separator1", 235, 130),
    // A stored volume of 0 is loaded as none chosen.
    slider("Slider1", 228, 113, 146, 8, false, 70, 0, 100, 20, 20)
        .shows(&Settings::volumeclick)
        .specialLoad(),
    label("StaticText1", 166, 104, 64, 20, "Volume:", 12, false),
    check("CheckBox1", 138, 73, 301, 29, "Play a typewriter sound when a key is pressed")
        .shows(&Settings::SuonoTasto),
    group("GroupBox3", 111, 175, 354, 142, "Interface Sound Effects"),
    popup("PopupMenuSuono1", "GroupBox3", 332, 212, 118, 20).shows(&Settings::SuonoONOFF),
    label("StaticText70", 130, 213, 190, 20, " Minimizing/Maximizing sound:", 12, true,
          Qt::AlignRight, "GroupBox3"),
    label("StaticText71", 130, 246, 190, 20, "Cut/Copy/Sel all/Paste sound:", 12, true,
          Qt::AlignRight, "GroupBox3"),
    popup("PopupMenuSuono2", "GroupBox3", 332, 245, 118, 20).shows(&Settings::SuonoCOPYPASTE),
    label("StaticText72", 130, 278, 190, 20, "Pref/Zoom/Dash sound:", 12, true, Qt::AlignRight,
          "GroupBox3"),
    popup("PopupMenuSuono3", "GroupBox3", 332, 277, 118, 20).shows(&Settings::SuonoPREFZOOM),
};

}  // namespace

// The view needs no copy or release; the rows live as long as the program.
std::span<const Row> prefsdesign::soundTab() { return kSound; }
