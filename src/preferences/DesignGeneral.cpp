// The General tab: hover to click with its delay, key repeat with its delay and speed,
// the hover highlight, speaking the keys, and starting in kiosk mode.

#include "keyboard/base/KeyboardControls.h"
#include "preferences/DesignTable.h"

namespace {

using namespace prefsdesign;
using prefsbinding::kDwell;
using prefsbinding::OnCancel;
using prefsbinding::period;

constexpr Row kGeneral[] = {
    check("CheckBox2", 141, 297, 280, 27, "Highlight the keys below the cursor")
        .shows(&Settings::EvidenziaTasto),
    check("CheckBox3", 141, 336, 191, 21, "Speak keys that are pressed").shows(&Settings::Parla),
    // Unticked, hover clicking stops at once, so that OK and Cancel do not click
    // themselves under a resting pointer.
    check("CheckBox9", 141, 69, 164, 20, "Enable Hover to Click")
        .shows(&Settings::AutoClick)
        .onCancel(OnCancel::Kept),
    slider("Slider6", 236, 101, 146, 8, false, 2000, 500, 3000, 300, 300)
        .shows(kDwell)
        .storedWhile("CheckBox9"),
    label("StaticText27", 185, 92, 49, 20, "Delay:", 12, false),
    bar("Separator32", 243, 119),
    bar("Separator33", 369, 119),
    tick("StaticText28", 231, 129, 30, 13, "0,5"),
    tick("StaticText29", 363, 129, 64, 15, "3 seconds"),
    bar("Separator34", 268, 119),
    bar("Separator35", 319, 119),
    bar("Separator36", 293, 119),
    bar("Separator37", 344, 119),
    check("CheckBox11", 141, 149, 286, 25, "Enable Key Repeat").shows(&Settings::MultiClick),
    slider("Slider8", 236, 179, 146, 23, true, 1000, 300, 2000, 1, 20)
        .shows(period<&KeyboardControls::TimerRitardoInizioMultiClick>)
        .storedWhile("CheckBox11"),
    label("StaticText33", 185, 179, 49, 20, "Delay:", 12, false),
    slider("Slider9", 238, 234, 144, 25, true, 200, 100, 500, 1, 20)
        .shows(period<&KeyboardControls::TimerMultiClick>)
        .storedWhile("CheckBox11"),
    label("StaticText34", 185, 234, 41, 20, "Speed:", 12, false),
    bar("Separator45", 243, 201),
    bar("Separator46", 369, 201),
    bar("Separator47", 243, 256),
    bar("Separator48", 369, 256),
    tick("StaticText35", 231, 207, 30, 19, "Short"),
    tick("StaticText36", 356, 207, 29, 19, "Long"),
    tick("StaticText37", 233, 263, 30, 19, "Fast"),
    tick("StaticText38", 356, 263, 30, 19, "Slow"),
    check("CheckBox20", 141, 394, 280, 20, "Always start in Kiosk Mode")
        .shows(&Settings::KioskMode),
    bar("Separator42", 88, 376, 424, 1),
};

}  // namespace

std::span<const Row> prefsdesign::generalTab() { return kGeneral; }
