// The Appearance tab: bevelled keys, the space between the keys, and words or symbols
// on the modifier keys.

#include "preferences/DesignTable.h"

namespace {

using namespace prefsdesign;

// A group box row has to stand before the radio buttons that name it, because build looks the
// parent up among the controls already made. Qt keeps one button checked per parent, so the gap
// choices and the label choices do not clear each other. Children still use window pixels:
// RadioButton1 at 123, 131 lands 10, 27 inside GroupBox2 at 113, 104.
constexpr Row kAppearance[] = {
    check("CheckBox18", 113, 69, 181, 20, "Enable 3D Keyboard").shows(&Settings::TastiTreD),
    group("GroupBox2", 113, 104, 353, 63, "Space between the keys"),
    radio("RadioButton1", "GroupBox2", 123, 131, 100, 20, "None")
        .shows(&Settings::TipoSpazioTasti, int(KeyGap::None)),
    radio("RadioButton8", "GroupBox2", 221, 131, 100, 20, "Small")
        .shows(&Settings::TipoSpazioTasti, int(KeyGap::Small)),
    radio("RadioButton9", "GroupBox2", 306, 131, 100, 20, "Medium")
        .shows(&Settings::TipoSpazioTasti, int(KeyGap::Medium)),
    radio("RadioButton10", "GroupBox2", 393, 131, 47, 20, "Big")
        .shows(&Settings::TipoSpazioTasti, int(KeyGap::Large)),
    bar("Separator59", 77, 187, 424, 8),
    group("GroupBox4", 113, 207, 354, 70, "Modifier keys labels"),
    radio("RadioButton12", "GroupBox4", 153, 241, 100, 20, "Use text", true)
        .shows(&Settings::UsaSimboli, 0),
    radio("RadioButton13", "GroupBox4", 313, 241, 100, 20, "Use symbols")
        .shows(&Settings::UsaSimboli, 1),
};

}  // namespace

// The span views a constant array with static storage, so it stays valid after the call.
std::span<const Row> prefsdesign::appearanceTab() { return kAppearance; }
