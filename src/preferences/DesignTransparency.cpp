// The Transparency tab: the keyboard's transparency and level, turning opaque under the
// pointer with its two delays, and the mini window's transparency and level.

#include "keyboard/base/KeyboardControls.h"
#include "preferences/DesignTable.h"

namespace {

using namespace prefsdesign;
using prefsbinding::OnCancel;
using prefsbinding::period;
using prefsbinding::Store;

constexpr Row italic(Row row) {
  row.italic = true;
  return row;
}

// The tick marks of the final delay stand below their check box's caption; they are
// children of the page, so that the box neither clips nor greys them.
constexpr Row kTransparency[] = {
    tick("StaticText52", 269, 285, 25, 13, "1"),
    // The fade delays act on the keyboard's timers as they move.
    slider("Slider11", 271, 255, 146, 8, false, 1000, 1, 6000, 1, 300)
        .shows(period<&KeyboardControls::TimerRitardoTraspOFF>)
        .loadsWhile("CheckBox5")
        .store(Store::AtOnce)
        .onCancel(OnCancel::Kept),
    label("StaticText46", 181, 245, 80, 20, "Final Delay:", 12, false, Qt::AlignRight),
    tick("StaticText54", 399, 225, 64, 15, "3 seconds"),
    bar("Separator76", 405, 215),
    bar("Separator77", 380, 215),
    bar("Separator78", 355, 215),
    bar("Separator79", 329, 215),
    bar("Separator80", 304, 215),
    bar("Separator81", 279, 215),
    tick("StaticText55", 269, 225, 25, 13, "1"),
    slider("Slider10", 272, 197, 146, 8, false, 1000, 1, 3000, 1, 300)
        .shows(period<&KeyboardControls::TimerRitardoTraspON>)
        .loadsWhile("CheckBox5")
        .store(Store::AtOnce)
        .onCancel(OnCancel::Kept),
    tick("StaticText56", 399, 285, 64, 15, "6 seconds"),
    check("CheckBox5", 177, 157, 284, 20, "Make keyboard opaque when cursor above", false)
        .shows(&Settings::TrasparenzaGraduale)
        .loadsWhile("CheckBox6"),
    bar("Separator70", 405, 275),
    bar("Separator71", 380, 275),
    bar("Separator72", 355, 275),
    bar("Separator73", 329, 275),
    bar("Separator74", 304, 275),
    bar("Separator75", 279, 275),
    tick("StaticText57", 387, 129, 25, 13, "90%"),
    bar("Separator20", 396, 118),
    bar("Separator43", 370, 118),
    bar("Separator82", 342, 118),
    bar("Separator83", 317, 118),
    bar("Separator44", 293, 118),
    bar("Separator84", 265, 118),
    tick("StaticText58", 255, 129, 25, 13, "0%"),
    // Previewed on the keyboard as it moves.
    slider("Slider4", 258, 97, 151, 16, false, 170, 0, 240, 10, 10, true)
        .shows(&Settings::LivelloTrasparenza)
        .onCancel(OnCancel::PutBack),
    label("StaticText13", 207, 93, 39, 20, "Level:", 12, false, Qt::AlignRight),
    check("CheckBox6", 177, 64, 220, 21, "Make keyboard transparent")
        .shows(&Settings::TrasparenzaAttiva),
    label("StaticText60", 186, 188, 80, 20, "Initial Delay:", 12, false, Qt::AlignRight),
    check("CheckBox10", 177, 353, 277, 21, "Make minimized keyboard transparent")
        .shows(&Settings::TrasparenzaFinRidotte),
    bar("Separator94", 318, 402),
    tick("StaticText66", 254, 413, 25, 13, "0%"),
    italic(tick("StaticText65", 385, 413, 37, 13, "95%")),
    bar("Separator21", 395, 402),
    bar("Separator55", 370, 402),
    bar("Separator56", 344, 402),
    bar("Separator51", 291, 402),
    bar("Separator57", 265, 402),
    slider("Slider7", 256, 383, 151, 16, false, 75, 0, 95, 1, 1, true)
        .shows(&Settings::LivelloTrasparenzaFinRidotte),
    label("StaticText30", 207, 379, 39, 20, "Level:", 12, false, Qt::AlignRight),
    bar("Separator41", 79, 328, 424, 1),
};

}  // namespace

std::span<const Row> prefsdesign::transparencyTab() { return kTransparency; }
