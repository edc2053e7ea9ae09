// The Minimized keyboard tab: self-minimizing and self-maximizing with their delays,
// the mini window's own place, its four sizes with their pictures, and rolling the
// keyboard up by a double click on its title bar.

#include "framework/Resources.h"
#include "keyboard/base/KeyboardControls.h"
#include "preferences/DesignTable.h"

namespace {

using namespace prefsdesign;
using prefsbinding::kMiniSize;
using prefsbinding::period;
using prefsbinding::Store;

// The delay sliders count in milliseconds, as their marks show: 20000 stands at "20 seconds" and
// 5000 at "5 seconds". Marks and captions are rows of their own, so a changed range leaves them
// where they are. Slider12 starts at 1, not 0, although its first mark reads 0. Both sliders are
// built disabled, and CheckBox7 and CheckBox21 enable them through their handlers and AlignGroups.
// The size buttons share GroupBox1 as parent and so exclude one another; they stand for the values
// 3 to 6, and none is checked by design.
constexpr Row kMinimized[] = {
    group("GroupBox5", 52, 454, 482, 89, "", 14),
    image("ImageWell5", "GroupBox5", 97, 495, 390, 28, tastiera_collassata_2),
    check("CheckBox23", 132, 464, 323, 23, "Double-click the window's title bar to minimize", true,
          "GroupBox5")
        .shows(&Settings::FinestraCollassabile),
    check("CheckBox8", 117, 250, 329, 23, "Places freely the minimized keyboard on the screen")
        .shows(&Settings::Fin2Libera),
    tick("StaticText16", 372, 113, 72, 13, "20 seconds"),
    tick("StaticText40", 347, 113, 25, 13, "16"),
    tick("StaticText17", 320, 113, 25, 13, "12"),
    tick("StaticText18", 293, 113, 25, 13, "8"),
    tick("StaticText19", 266, 113, 25, 13, "4"),
    tick("StaticText20", 238, 113, 25, 13, "1"),
    // OK lengthens a self-minimizing delay shorter than the final fade and starts the
    // timers.
    slider("Slider5", 242, 83, 151, 16, false, 3000, 1000, 20000, 2000, 2000)
        .shows(period<&KeyboardControls::TimerChiusuraKeyboard>)
        .storedWhile("CheckBox7")
        .store(Store::Special),
    label("StaticText63", 116, 78, 121, 20, "Minimization Delay:", 12, false, Qt::AlignRight),
    check("CheckBox7", 116, 53, 243, 20, "Enable self-minimizing keyboard")
        .shows(&Settings::EffettoScomparsa),
    bar("Separator39", 372, 103),
    bar("Separator18", 357, 103),
    bar("Separator90", 330, 103),
    bar("Separator91", 303, 103),
    bar("Separator49", 276, 103),
    bar("Separator23", 249, 103),
    group("GroupBox1", 54, 294, 480, 144, "Minimized keyboard Size"),
    image("ImageWell2", "GroupBox1", 69, 343, 64, 42, iconatastieramini2),
    image("ImageWell1", "GroupBox1", 161, 343, 83, 52, iconatastierapiccola),
    image("ImageWell3", "GroupBox1", 263, 343, 104, 62, iconatastieramedia),
    radio("RadioButton3", "GroupBox1", 74, 318, 84, 20, "Mini").shows(kMiniSize, 3),
    radio("RadioButton4", "GroupBox1", 168, 318, 100, 20, "Small").shows(kMiniSize, 4),
    radio("RadioButton5", "GroupBox1", 273, 318, 100, 20, "Medium").shows(kMiniSize, 5),
    radio("RadioButton6", "GroupBox1", 385, 318, 100, 20, "Large").shows(kMiniSize, 6),
    image("ImageWell4", "GroupBox1", 379, 343, 144, 82, iconatastieramaxi),
    tick("StaticText67", 373, 214, 72, 13, "5 seconds"),
    bar("Separator40", 383, 204),
    tick("StaticText41", 348, 214, 25, 13, "4"),
    bar("Separator19", 358, 204),
    tick("StaticText68", 321, 214, 25, 13, "3"),
    bar("Separator95", 331, 204),
    tick("StaticText39", 294, 214, 25, 13, "2"),
    bar("Separator92", 304, 204),
    tick("StaticText69", 267, 214, 25, 13, "1"),
    bar("Separator50", 277, 204),
    tick("StaticText61", 239, 214, 25, 13, "0"),
    bar("Separator24", 250, 204),
    slider("Slider12", 243, 184, 151, 16, false, 3000, 1, 5000, 500, 500)
        .shows(period<&KeyboardControls::TimerAperturaKeyboard>)
        .storedWhile("CheckBox21")
        .store(Store::Special),
    label("StaticText64", 117, 179, 121, 20, "Maximization Delay:", 12, false, Qt::AlignRight),
    check("CheckBox21", 116, 154, 243, 20, "Enable self-maximizing keyboard")
        .shows(&Settings::EffettoComparsa),
};

}  // namespace

// Rows are handed over in table order, which decides more than looks: a group box must precede the
// rows that name it, and Qt takes creation order as the default for keyboard focus and for which
// sibling lies on top. A name given to storedWhile is free of this, since build does not read the
// bindings; Slider5 can therefore name CheckBox7, which stands further down.
std::span<const Row> prefsdesign::minimizedTab() { return kMinimized; }
