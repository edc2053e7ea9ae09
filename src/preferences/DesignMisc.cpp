// The Misc. tab: the long-press context-menu aid with its hold time and tolerance, the
// status-bar item, the zoom key and maximize button, keeping the keyboard on the screen,
// every workspace, full-screen visibility, and what the close box does.

#include "preferences/DesignTable.h"

namespace {

using namespace prefsdesign;

// Slider2 does not count in seconds: its range 2 to 11 spans the marks 0.5 to 2.0, so by the marks
// one step is a sixth of a second, 5 stands at 1.0 and 8 at 1.5. Slider3 counts pixels, and
// Separator7 beside it shows them: its design width of 10 is replaced by the stored tolerance on
// loading and by the slider's value afterwards. CheckBox13 hangs on CheckBox4 both ways: while
// that is unticked, it keeps its unticked design value on loading, and OK leaves its setting
// alone.
constexpr Row kMisc[] = {
    check("CheckBox4", 116, 68, 336, 29, "Open menus when the mouse button is hold pressed")
        .shows(&Settings::MenuContestualiAttivi),
    label("StaticText2", 157, 98, 49, 20, "Delay:", 12, false),
    slider("Slider3", 207, 161, 146, 8, false, 5, 1, 20, 1, 3).shows(&Settings::TolleranzaMenu),
    label("StaticText7", 135, 152, 68, 20, "Tolerance:", 12, false),
    bar("Separator5", 214, 178),
    bar("Separator6", 340, 178),
    tick("StaticText8", 201, 189, 30, 13, "1"),
    tick("StaticText9", 328, 187, 66, 18, "20 pixels"),
    bar("Separator7", 396, 194, 10, 4),
    bar("Separator8", 301, 124),
    tick("StaticText10", 263, 189, 30, 13, "10"),
    bar("Separator9", 244, 178),
    tick("StaticText11", 231, 189, 30, 13, "5"),
    bar("Separator10", 309, 178),
    tick("StaticText12", 297, 189, 30, 13, "15"),
    slider("Slider2", 207, 107, 146, 8, false, 6, 2, 11, 1, 3)
        .shows(&Settings::TempoMenuContestuali),
    bar("Separator3", 214, 124),
    bar("Separator4", 340, 124),
    tick("StaticText5", 201, 135, 30, 13, "0.5"),
    tick("StaticText6", 335, 133, 66, 18, "2.0 seconds"),
    tick("StaticText14", 243, 135, 30, 13, "1.0"),
    bar("Separator13", 257, 124),
    tick("StaticText15", 287, 135, 30, 13, "1.5"),
    bar("Separator38", 275, 178),
    label("StaticText42", 83, 47, 123, 20, "Contextual menus"),
    bar("Separator54", 194, 54, 308, 5),
    check("CheckBox13", 116, 214, 288, 20, "Open contextual menus only in the file manager", false)
        .shows(&Settings::MenuContestualiSoloFinder)
        .loadsWhile("CheckBox4")
        .storedWhile("CheckBox4"),
    check("CheckBox12", 216, 258, 220, 20, "Show Orvanta in the system tray")
        .shows(&Settings::StatusItemOA),
    bar("Separator87", 83, 246, 419, 2),
    check("CheckBox14", 216, 281, 220, 20, "Enable Zoom Button").shows(&Settings::TastoZoomEnabled),
    radio("RadioButton2", nullptr, 216, 419, 175, 20, "Iconize the keyboard")
        .shows(&Settings::FunzioneCloseButton, int(CloseBoxAction::Hide)),
    radio("RadioButton7", nullptr, 216, 444, 193, 20, "Quit the application")
        .shows(&Settings::FunzioneCloseButton, int(CloseBoxAction::Close)),
    label("StaticText21", 83, 419, 124, 20, "Use Closebox to:", 12, true, Qt::AlignRight),
    check("CheckBox15", 216, 327, 243, 20, "Keep the keyboard inside the screen")
        .shows(&Settings::TastieraDentroSchermo),
    check("CheckBox17", 216, 350, 286, 20, "Display the keyboard in every workspace")
        .shows(&Settings::MostraInTuttiSpaces),
    bar("Separator88", 83, 404, 419, 2),
    check("CheckBox19", 216, 304, 190, 20, "Show Maximize Button").shows(&Settings::MostraMaximize),
    check("CheckBox22", 216, 373, 286, 20, "Make visible the keyboard in full screen mode")
        .shows(&Settings::MostraInFullScreenMode),
};

}  // namespace

// RadioButton2 and RadioButton7 name no group box, so the tab's page is their parent and they
// exclude each other there. Another radio button added to this table without a group box would
// join them, and checking it would uncheck the close box choice.
std::span<const Row> prefsdesign::miscTab() { return kMisc; }
