// Key placement, window sizing and the layout tables of the five styles.

#include <QProgressBar>
#include <QTextEdit>

#include "LayoutFixture.h"
#include "framework/Controls.h"
#include "framework/Geometry.h"

using F1 = Finestra1;
using layout::KeyRef;

namespace {

// Tests start from the fixture's state: extended style, no key gap, no toolbar row, word captions
// and closed notes. A test that needs anything else sets it itself.
class Geometry : public LayoutFixture {};

// ---- placement of one key --------------------------------------------------------

TEST_F(Geometry, PlacementGivesSizeSpacingShiftAndTextSize) {
  // Key sizes are given in half-pitches and positions in pixels. The half-pitch F is the window
  // width divided by the style's units, rounded down, and the pitch is 2F: for the extended style
  // 528 / 44 gives F 12 and a pitch of 24.
  struct Case {
    const char* what;
    Style style;
    int width;
    KeyGap spacing;
    bool toolbar;
    bool toolbarButton;  // DTastoToolbar instead of DTasto
    double w, h;
    QRect expected;
    int textSize;
  };
  // With F 12 a 2 by 2 key fills 24 pixels, less a gap of 4 for Large or 2 for Small, so 20 or 22.
  // At F 14 Medium takes 3 from 28 and leaves 25. A width of 650 gives 14.77, cut to F 14, so the
  // key is 28 wide. With the toolbar on, both kinds of button move down by one pitch, here 24.
  const Case cases[] = {
      {"large spacing",
       Style::Extended,
       528,
       KeyGap::Large,
       false,
       false,
       2,
       2,
       {0, 0, 20, 20},
       12},
      {"toolbar shift",
       Style::Extended,
       528,
       KeyGap::Large,
       true,
       false,
       2,
       2,
       {0, 24, 20, 20},
       12},
      {"toolbar button",
       Style::Extended,
       528,
       KeyGap::Large,
       false,
       true,
       3,
       1.5,
       {0, 0, 36, 18},
       10},
      {"toolbar button, row on",
       Style::Extended,
       528,
       KeyGap::Medium,
       true,
       true,
       3,
       1.5,
       {0, 24, 36, 18},
       10},
      {"truncated half-pitch",
       Style::Extended,
       650,
       KeyGap::None,
       false,
       false,
       2,
       2,
       {0, 0, 28, 28},
       14},
      {"small spacing",
       Style::Extended,
       528,
       KeyGap::Small,
       false,
       false,
       2,
       2,
       {0, 0, 22, 22},
       12},
      {"medium spacing, odd F",
       Style::Extended,
       616,
       KeyGap::Medium,
       false,
       false,
       2,
       2,
       {0, 0, 25, 25},
       14},
      {"no spacing", Style::Extended, 528, KeyGap::None, false, false, 2, 2, {0, 0, 24, 24}, 12},
  };
  // One window serves all the cases, so each sets width, spacing and toolbar anew and nothing
  // carries over from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tickStyle(c.style);
    window->setWidth(c.width);
    window->settings.TipoSpazioTasti = c.spacing;
    window->settings.ToolbarAttiva = c.toolbar;
    BevelButton* k = window->Tasto(1);
    // Hidden beforehand, so that the last check of the loop proves that placing a key also shows
    // it.
    k->setVisible(false);
    if (c.toolbarButton) {
      window->keyLayout().DTastoToolbar(k, c.w, c.h, 0, 0);
    } else {
      window->keyLayout().DTasto(k, c.w, c.h, 0, 0);
    }
    EXPECT_EQ(k->geometry(), c.expected);
    EXPECT_EQ(k->TextSize(), c.textSize);
    EXPECT_FALSE(k->isHidden());
  }
}

// An ordinary key is placed first so that a gap of 4 is in force when the toolbar button is drawn.
// The button must still get its full 3F by 1.5F, 36 by 18 at F 12.
TEST_F(Geometry, ToolbarButtonsIgnoreTheKeyGap) {
  window->setWidth(528);
  window->settings.TipoSpazioTasti = KeyGap::Large;
  window->keyLayout().DTasto(window->Tasto(1), 2, 2, 0, 0);
  EXPECT_EQ(window->keyLayout().SpazioTasti(), 4);
  window->keyLayout().DTastoToolbar(window->tastoCopia, 3, 1.5, 0, 0);
  EXPECT_EQ(window->tastoCopia->size(), QSize(36, 18));
}

// The layout follows the style setting; the menu's check marks only show it.
TEST_F(Geometry, WithoutAnyStyleMarkTheLayoutFollowsTheStyleSetting) {
  // With no item ticked, a layout that read the menu could not tell the style. The expected
  // numbers come out only if the 36 units of the standard style are used: 650 / 36 gives F 18,
  // where the extended style's 44 would give 14.
  for (Style s : kAllStyles) menuItem(styleItem(s))->setChecked(false);
  window->settings.style = Style::Standard;
  window->setSize(650, 300);
  window->settings.ToolbarAttiva = true;
  window->keyLayout().DTasto(window->Tasto(1), 2, 2, 5, 7);
  // The position passed in is in pixels and is not scaled. Only the toolbar row adds to it: x
  // stays 5 and y becomes 7 + 36 = 43.
  EXPECT_EQ(window->Tasto(1)->geometry(), QRect(5, 43, 36, 36));
  window->keyLayout().RidimensionaTastiera();
  // The width is trimmed to whole half-pitches: 36 * 18 = 648, so 2 of the 650 pixels go.
  EXPECT_EQ(window->Width(), 648);
  // Six key rows and the toolbar row make seven pitches of 36, and the title strip adds 16.
  EXPECT_EQ(window->Height(), 7 * 36 + 16);
}

// ---- window sizing -----------------------------------------------------------------

TEST_F(Geometry, SizingSetsPitchHeightsAndTrimsTheWidth) {
  struct Case {
    const char* what;
    Style style;
    bool notes;
    bool toolbar;
    bool titleBar;
    int width, height, minHeight;  // before
    int endWidth, endHeight, endMinHeight;
    double pitch;
  };
  // Without notes the height is the rows times the pitch, plus the pitch for the toolbar row and
  // 16 for the title strip: reduced at 290 has F 10 and 6 * 20 + 16 = 136. With notes the minimum
  // for the extended style is 9 pitches + 40 with the toolbar, 9 * 28 + 40 = 292, and 8 pitches +
  // 40 without it, 264. A lower window is raised to that minimum and a taller one keeps its
  // height.
  const Case cases[] = {
      {"drag to 650", Style::Extended, false, true, true, 650, 300, 170, 616, 212, 145, 28},
      {"notes raise the height", Style::Extended, true, true, true, 616, 250, 170, 616, 292, 292,
       28},
      {"notes keep a taller height", Style::Extended, true, true, true, 616, 400, 170, 616, 400,
       292, 28},
      {"notes, toolbar off", Style::Extended, true, false, true, 616, 100, 170, 616, 264, 264, 28},
      {"minimal without title bar", Style::Minimal, false, false, false, 290, 300, 120, 290, 100,
       120, 20},
      {"minimal below its minimum", Style::Minimal, false, false, true, 290, 300, 120, 290, 116,
       120, 20},
      {"minimal, toolbar on", Style::Minimal, false, true, true, 290, 300, 120, 290, 136, 120, 20},
      {"keypad at 200", Style::Keypad, false, false, true, 200, 300, 70, 200, 266, 70, 50},
      {"reduced at once", Style::Reduced, false, false, true, 290, 300, 120, 290, 136, 136, 20},
      {"standard trimmed", Style::Standard, false, false, true, 400, 300, 170, 396, 148, 136, 22},
      {"extended below the old minimum", Style::Extended, false, false, true, 484, 300, 170, 484,
       148, 136, 22},
      {"trim below the minimum width", Style::Extended, false, false, true, 500, 300, 170, 484, 148,
       136, 22},
      {"keypad trimmed below 150", Style::Keypad, false, false, true, 151, 300, 70, 144, 196, 70,
       36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Sizes and minimums set by one case would leak into the next, so each case gets a new window.
    // The new one is built before the old one is destroyed, so two exist for a moment. The new
    // window has its own settings, which is why the spacing is set again.
    window = std::make_unique<Finestra1>(App());
    window->settings.TipoSpazioTasti = KeyGap::None;
    window->setHasTitleStrip(c.titleBar);
    // These minimums do not hold back the trimming: with a minimum of 500 the extended window
    // still ends at 484, and with 150 the keypad ends at 144.
    window->setMinWidth(c.style == Style::Extended ? 500 : 150);
    window->setMinHeight(c.minHeight);
    window->setSize(c.width, c.height);
    tickStyle(c.style);
    // The notes mark lives in the application's menu bar and outlives the window, so it is set for
    // every case, closed ones included.
    setNotes(c.notes);
    window->settings.ToolbarAttiva = c.toolbar;
    window->keyLayout().RidimensionaTastiera();
    EXPECT_EQ(window->keyLayout().Ltasto(), c.pitch);
    EXPECT_EQ(window->Width(), c.endWidth);
    EXPECT_EQ(window->Height(), c.endHeight);
    EXPECT_EQ(window->MinHeight(), c.endMinHeight);
    // Laid out at the final pitch, whether or not the width had to be trimmed: the
    // first key of the second keypad row, or of the digit row.
    const int l = static_cast<int>(c.pitch);
    const int shift = c.toolbar ? l : 0;
    if (c.style == Style::Keypad) {
      EXPECT_EQ(rect(54), QRect(l, l + shift, l, l));
    } else {
      // The minimal style has no function key row, so its digit row starts at the top. In the
      // other styles tested here it lies one pitch lower. The toolbar row moves both down by one
      // more.
      EXPECT_EQ(rect(1), QRect(0, (c.style == Style::Minimal ? 0 : l) + shift, l, l));
    }
  }
}

// On a shown window the trim from 650 to 616 can itself trigger a resize and so another layout.
// The test passes only if that settles, with the keys placed at the final pitch of 28.
TEST_F(Geometry, ShownWindowTrimsThroughItsResizeWithoutLooping) {
  window->settings.ToolbarAttiva = true;
  window->setSize(650, 300);
  window->show();
  window->keyLayout().RidimensionaTastiera();
  EXPECT_EQ(window->Width(), 616);
  EXPECT_EQ(window->Height(), 212);
  EXPECT_EQ(rect(1), QRect(0, 56, 28, 28));
  // Keypad Enter spans the last two rows: it starts at 616 - 28 = 588 and 5 * 28 = 140, and its 56
  // pixels end at 196, seven pitches down.
  EXPECT_EQ(rect(&F1::TastoEnt), QRect(588, 140, 28, 56));
  // Laying out again at the settled width changes nothing.
  window->keyLayout().RidimensionaTastiera();
  EXPECT_EQ(window->Width(), 616);
  EXPECT_EQ(rect(&F1::TastoEnt), QRect(588, 140, 28, 56));
}

// ---- layout tables -------------------------------------------------------------------

struct RectCase {
  // A negative x in the expected rectangle means that only the text size is checked, as in the F
  // 17 rows.
  Style style;
  int width;
  bool toolbar;
  const char* key;
  KeyRef ref;
  QRect expected;
  int textSize;  // -1: not checked
};

TEST_F(Geometry, KeysLieWhereTheTablesPutThem) {
  // Positions and sizes are multiples of F, each cut to whole pixels on its own. At F 15 Esc
  // starts at 1.5 * 15 = 22.5, cut to 22, and is 22 high, while its width of 3F is exactly 45. For
  // the same reason the mini window button at F 13 starts at 539 and is 32 wide, so it ends at
  // 571, one pixel short of the 572 of the window.
  const RectCase cases[] = {
      // extended, F 16
      {Style::Extended, 704, false, "Esc", &F1::TastoEsc, {24, 0, 48, 24}, 13},
      {Style::Extended, 704, false, "F1", 69, {80, 0, 32, 24}, 13},
      {Style::Extended, 704, false, "F12", 81, {432, 0, 32, 24}, 13},
      {Style::Extended, 704, false, "F13", 82, {472, 0, 32, 24}, 13},
      {Style::Extended, 704, false, "F15", 84, {536, 0, 32, 24}, 13},
      {Style::Extended, 704, false, "Help", 67, {472, 32, 32, 32}, 9},
      {Style::Extended, 704, false, "Page Down", 92, {536, 64, 32, 32}, 9},
      {Style::Extended, 704, false, "Up", &F1::TastoSU, {504, 128, 32, 32}, 16},
      {Style::Extended, 704, false, "Left", &F1::TastoSINISTRA, {472, 160, 32, 32}, 16},
      {Style::Extended, 704, false, "Right", &F1::TastoDESTRA, {536, 160, 32, 32}, 16},
      {Style::Extended, 704, false, "right Shift", &F1::TastoShift2, {384, 128, 80, 32}, 16},
      {Style::Extended, 704, false, "right Control", &F1::TastoContr2, {416, 160, 48, 32}, 16},
      {Style::Extended, 704, false, "Clear", &F1::TastoEspandiNumerico, {576, 32, 32, 32}, 9},
      {Style::Extended, 704, false, "keypad 0", 0, {576, 160, 64, 32}, 16},
      {Style::Extended, 704, false, "keypad Enter", &F1::TastoEnt, {672, 128, 32, 64}, 16},
      {Style::Extended, 704, true, "F13, toolbar on", 82, {472, 32, 32, 24}, 13},
      {Style::Extended,
       704,
       true,
       "keypad Enter, toolbar on",
       &F1::TastoEnt,
       {672, 160, 32, 64},
       16},
      // extended, F 15: halves are truncated
      {Style::Extended, 660, false, "grave", 1, {0, 30, 30, 30}, 15},
      {Style::Extended, 660, false, "Delete", &F1::TastoDel, {390, 30, 45, 30}, 15},
      {Style::Extended, 660, false, "Return", &F1::TastoRet, {375, 90, 60, 30}, 15},
      {Style::Extended, 660, false, "Space", &F1::TastoSpazio, {135, 150, 165, 30}, 15},
      {Style::Extended, 660, false, "Esc, odd F", &F1::TastoEsc, {22, 0, 45, 22}, 12},
      {Style::Extended, 660, false, "F1, odd F", 69, {75, 0, 30, 22}, 12},
      {Style::Extended, 660, false, "Help, odd F", 67, {442, 30, 30, 30}, 8},
      {Style::Extended, 748, false, "Home, F 17", 66, {-1, -1, -1, -1}, 10},
      {Style::Extended, 748, false, "F14, F 17", 83, {-1, -1, -1, -1}, 14},
      {Style::Extended, 748, false, "Clear, F 17", &F1::TastoEspandiNumerico, {-1, -1, -1, -1}, 10},
      // standard
      {Style::Standard, 648, false, "backslash", 90, {486, 72, 36, 36}, 18},
      {Style::Standard, 720, false, "Help", 67, {590, 40, 40, 40}, 11},
      {Style::Standard, 720, false, "Page Up", 65, {670, 40, 40, 40}, 11},
      // reduced, F 20
      {Style::Reduced, 580, false, "Esc", &F1::TastoEsc, {30, 0, 60, 30}, 17},
      {Style::Reduced, 580, false, "F12", 81, {540, 0, 40, 30}, 17},
      {Style::Reduced, 580, false, "right Shift", &F1::TastoShift2, {480, 160, 60, 40}, 20},
      {Style::Reduced, 580, false, "Up", &F1::TastoSU, {540, 160, 40, 40}, 20},
      {Style::Reduced, 580, false, "right Command", &F1::TastoCom2, {400, 200, 60, 40}, 20},
      {Style::Reduced, 580, false, "Left", &F1::TastoSINISTRA, {460, 200, 40, 40}, 20},
      {Style::Reduced, 580, false, "Right", &F1::TastoDESTRA, {500, 200, 40, 40}, 20},
      {Style::Reduced, 580, false, "Down", &F1::TastoGIU, {540, 200, 40, 40}, 20},
      {Style::Reduced, 580, false, "quote", 36, {460, 120, 40, 40}, 20},
      // minimal, F 20: the main block one pitch higher
      {Style::Minimal, 580, false, "grave", 1, {0, 0, 40, 40}, 20},
      {Style::Minimal, 580, false, "Delete", &F1::TastoDel, {520, 0, 60, 40}, 20},
      {Style::Minimal, 580, false, "Tab", &F1::TastoTab, {0, 40, 60, 40}, 20},
      {Style::Minimal, 580, false, "backslash", 90, {540, 40, 40, 40}, 20},
      {Style::Minimal, 580, false, "Return", &F1::TastoRet, {500, 80, 80, 40}, 20},
      {Style::Minimal, 580, false, "left Shift", &F1::TastoShift1, {0, 120, 80, 40}, 20},
      {Style::Minimal, 580, false, "slash", 48, {440, 120, 40, 40}, 20},
      {Style::Minimal, 580, false, "Space", &F1::TastoSpazio, {180, 160, 220, 40}, 20},
      {Style::Minimal, 580, false, "right Shift", &F1::TastoShift2, {480, 120, 60, 40}, 20},
      {Style::Minimal, 580, false, "Down", &F1::TastoGIU, {540, 160, 40, 40}, 20},
      // keypad only, F 45
      {Style::Keypad, 360, false, "equals", 50, {90, 0, 90, 90}, 45},
      {Style::Keypad, 360, false, "Enter", &F1::TastoEnt, {270, 270, 90, 180}, 45},
      {Style::Keypad, 360, false, "0", 0, {0, 360, 180, 90}, 45},
      {Style::Keypad, 360, false, "Clear", &F1::TastoEspandiNumerico, {0, 0, 90, 90}, 26},
      // toolbar row, F 12
      {Style::Extended, 528, true, "Labels", &F1::TastoLabel, {0, 0, 48, 18}, 10},
      {Style::Extended, 528, true, "Cut", &F1::tastoTaglia, {54, 0, 36, 18}, 10},
      {Style::Extended, 528, true, "Copy", &F1::tastoCopia, {90, 0, 36, 18}, 10},
      {Style::Extended, 528, true, "Select all", &F1::tastoSelTutto, {126, 0, 36, 18}, 10},
      {Style::Extended, 528, true, "Paste", &F1::tastoIncolla, {162, 0, 36, 18}, 10},
      {Style::Extended, 528, true, "Preferences", &F1::TastoPREF, {204, 0, 36, 18}, 10},
      {Style::Extended, 528, true, "Zoom", &F1::TastoZoom, {240, 0, 36, 18}, 10},
      {Style::Extended, 528, true, "Dashboard", &F1::TastoDashboard, {276, 0, 36, 18}, 10},
      {Style::Extended, 528, true, "mini window", &F1::TastoMINI, {498, 0, 30, 18}, 10},
      {Style::Standard, 576, true, "mini window, standard", &F1::TastoMINI, {528, 0, 40, 24}, 14},
      {Style::Reduced, 580, true, "mini window, reduced", &F1::TastoMINI, {530, 0, 50, 30}, 18},
      {Style::Extended, 572, true, "Cut, odd F", &F1::tastoTaglia, {58, 0, 39, 19}, 11},
      {Style::Extended, 572, true, "mini window, odd F", &F1::TastoMINI, {539, 0, 32, 19}, 11},
  };
  for (const RectCase& c : cases) {
    SCOPED_TRACE(std::string(styleName(c.style)) + " " + std::to_string(c.width) + ": " + c.key);
    // The window is reused from row to row, so the cases also pass through changes of style, width
    // and toolbar. A key's place must depend on the current settings alone, not on the row before.
    layOut(c.style, c.width, c.toolbar);
    BevelButton* k = key(c.ref);
    ASSERT_NE(k, nullptr);
    // The placeholder rectangles have x -1, which no key in the table is expected to have.
    if (c.expected.x() >= 0) {
      EXPECT_EQ(k->geometry(), c.expected);
    }
    if (c.textSize >= 0) {
      EXPECT_EQ(k->TextSize(), c.textSize);
    }
    EXPECT_FALSE(k->isHidden());
  }
}

// At 748 wide F is 17. Word captions on the six navigation keys are reduced to 10, while symbols
// keep the full 17. Clear is reduced in both modes and the arrow key in neither.
TEST_F(Geometry, SymbolCaptionsKeepTheNavigationKeysFullSize) {
  for (const bool symbols : {true, false}) {
    SCOPED_TRACE(symbols ? "symbols" : "words");
    window->settings.UsaSimboli = symbols;
    layOut(Style::Extended, 748);
    const int navigation = symbols ? 17 : 10;
    for (int i : {67, 66, 65, 64, 91, 92}) EXPECT_EQ(window->Tasto(i)->TextSize(), navigation);
    EXPECT_EQ(window->TastoEspandiNumerico->TextSize(), 10);
    EXPECT_EQ(window->TastoSU->TextSize(), 17);
    // A second pass starts again from F: the reductions do not pile up.
    window->keyLayout().DisegnaTasti();
    EXPECT_EQ(window->Tasto(66)->TextSize(), navigation);
    EXPECT_EQ(window->TastoEspandiNumerico->TextSize(), 10);
  }
}

// With F 12 and the toolbar on, the keys end at 7 * 24 = 168. The triangle stands one pixel below,
// at 169, and the notes start at 8.5 pitches, 204. They end 15 pixels above the bottom of the
// window: 300 - 204 - 15 = 81.
TEST_F(Geometry, NotesPanelAndTriangleFollowTheKeys) {
  struct Case {
    const char* what;
    Style style;
    int width;
    bool toolbar;
    bool notes;
    int height;
    QRect speak;  // tastoLeggi
    int notesTop, notesHeight, triangleTop;
  };
  const Case cases[] = {
      {"toolbar on", Style::Extended, 528, true, true, 300, {270, 174, 72, 24}, 204, 81, 169},
      {"toolbar off", Style::Extended, 528, false, true, 300, {270, 150, 72, 24}, 180, 105, 145},
      {"minimal", Style::Minimal, 580, false, true, 400, {450, 210, 120, 40}, 260, 125, 201},
      {"minimal, toolbar on",
       Style::Minimal,
       580,
       true,
       true,
       420,
       {450, 250, 120, 40},
       300,
       105,
       241},
      {"notes closed", Style::Extended, 528, true, false, 0, {}, -1, -1, 169},
      {"keypad only", Style::Keypad, 200, false, false, 0, {}, -1, -1, 301},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window = std::make_unique<Finestra1>(App());
    window->settings.TipoSpazioTasti = KeyGap::None;
    setNotes(c.notes);
    // The height must be set before the layout runs, because the notes panel takes what is left
    // below the keys. A 0 in the table leaves the height to the layout.
    if (c.height > 0) window->setHeight(c.height);
    layOut(c.style, c.width, c.toolbar);
    if (c.notes) {
      EXPECT_EQ(window->Height(), c.height);
      ASSERT_NE(window->CampoTesto, nullptr);
      EXPECT_FALSE(window->CampoTesto->isHidden());
      EXPECT_EQ(window->tastoLeggi->geometry(), c.speak);
      EXPECT_EQ(window->CampoTesto->geometry(),
                QRect(0, c.notesTop, window->width(), c.notesHeight));
    } else {
      // Closed notes build no notes area at all.
      EXPECT_EQ(window->CampoTesto, nullptr);
      EXPECT_TRUE(window->tastoLeggi->isHidden());
    }
    EXPECT_EQ(window->FrecciaAppunti->y(), c.triangleTop);
    // Nothing shows the progress bar: the layout builds none, and one built later
    // stands where the layout keeps it.
    EXPECT_EQ(window->ProgressBar1, nullptr);
    // Calling progressBar() builds the bar, so the check for null has to come before this line.
    EXPECT_EQ(window->progressBar().y(), c.triangleTop + 2);
    // Now that the bar exists, a second layout has to leave it in the same place, two pixels below
    // the triangle's top.
    layOut(c.style, c.width, c.toolbar);
    EXPECT_EQ(window->ProgressBar1->y(), c.triangleTop + 2);
  }
}

// What the user sees of the notes area: its place, font and colours, and the stacking
// order of the keyboard's controls (which one is in front where two overlap).
std::string notesAreaSeen(const Finestra1& w) {
  const QTextEdit* notes = w.CampoTesto;
  if (!notes) return "no notes area";
  const QPalette& p = notes->palette();
  // Qt keeps a widget's children in stacking order, from back to front, so the list of names shows
  // what covers what.
  QStringList stacking;
  for (const QObject* c : w.content()->children()) stacking << c->objectName();
  // The result is one string so that two windows can be compared with a single check, and a
  // failure prints both in full. The highlight colour includes its alpha, since two colours that
  // differ only in transparency would otherwise look equal.
  return QStringLiteral("%1 %2,%3 %4x%5 font %6 %7px, colours %8 %9 %10, stacking %11")
      .arg(notes->isHidden() ? "hidden" : "shown")
      .arg(notes->x())
      .arg(notes->y())
      .arg(notes->width())
      .arg(notes->height())
      .arg(notes->font().family())
      .arg(notes->font().pixelSize())
      .arg(p.color(QPalette::Base).name(), p.color(QPalette::Text).name(),
           p.color(QPalette::Inactive, QPalette::Highlight).name(QColor::HexArgb))
      .arg(stacking.join(' '))
      .toStdString();
}

// The notes area is built the first time the notes open, yet it shows exactly as one
// built with the window does: the window's width (here changed before the opening),
// the place and height the layout gives it, its font and colours, and its place in the
// stacking order.
TEST_F(Geometry, NotesBuiltOnFirstOpeningShowAsIfBuiltWithTheWindow) {
  struct Case {
    const char* what;
    Style style;
    bool toolbar;
    int widthClosed, widthOpen;
  };
  // In the first two cases the width changes between the closed and the open layout, so a panel
  // that kept the width from before the opening would be caught. The third opens at an unchanged
  // width.
  const Case cases[] = {
      {"extended", Style::Extended, false, 616, 748},
      {"extended, toolbar on", Style::Extended, true, 748, 528},
      {"minimal", Style::Minimal, false, 580, 580},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Indexed by the bool of the loop below: 0 holds the panel built on first opening, 1 the one
    // built with the window.
    std::string seen[2];
    for (const bool builtWithTheWindow : {false, true}) {
      // The previous pass left the notes item ticked in the shared menu bar. It must be cleared
      // before the new window is laid out, or the panel would not start closed.
      setNotes(false);
      window = std::make_unique<Finestra1>(App());
      window->settings.TipoSpazioTasti = KeyGap::None;
      // This call builds the panel at once, while the notes are still closed.
      if (builtWithTheWindow) window->notesArea();
      window->Show();
      layOut(c.style, c.widthClosed, c.toolbar);
      // Confirms that the two passes really differ: a layout with closed notes must not build the
      // panel by itself.
      EXPECT_EQ(window->CampoTesto != nullptr, builtWithTheWindow);
      setNotes(true);
      window->setHeight(400);
      layOut(c.style, c.widthOpen, c.toolbar);
      seen[builtWithTheWindow] = notesAreaSeen(*window);
    }
    EXPECT_EQ(seen[0], seen[1]);
    // Equality alone would also hold if both panels were missing or hidden, so these checks pin
    // down that the panel is shown at the left edge, with 14 pixel text and in its place between
    // the keys.
    EXPECT_NE(seen[0].find("shown 0,"), std::string::npos) << seen[0];
    EXPECT_NE(seen[0].find(" 14px"), std::string::npos) << seen[0];
    EXPECT_NE(seen[0].find("TastoCom1 Tasto CampoTesto TastoSU"), std::string::npos) << seen[0];
  }
}

// ---- whole-layout invariants -----------------------------------------------------------

TEST_F(Geometry, EveryStyleFitsItsWindowWithoutOverlaps) {
  const std::vector<NamedKey> keys = allKeys();
  ASSERT_EQ(keys.size(), 104u);
  for (Style style : kAllStyles) {
    // An even and an odd F: at 15 the halves and quarters of a pitch are not whole pixels, and
    // that is where rounding could make keys overlap or leave the window.
    for (int f : {14, 15}) {
      for (bool toolbar : {false, true}) {
        SCOPED_TRACE(std::string(styleName(style)) + " F " + std::to_string(f) +
                     (toolbar ? " toolbar" : ""));
        window = std::make_unique<Finestra1>(App());
        window->settings.TipoSpazioTasti = KeyGap::None;
        // The width is an exact multiple of F, so nothing is trimmed and the expected edges can be
        // computed from F. The keypad style has no toolbar row, so it is laid out without one in
        // both passes.
        layOut(style, unitsOf(style) * f, toolbar && style != Style::Keypad);
        // The style's own procedure runs after the layout, as the result to be checked is the
        // window after a switch of style. Keys that are hidden at this point are left out of the
        // checks.
        runStyleProcedure(*window, style);
        const double l = 2.0 * f;
        const QRect area(0, 0, window->Width(), window->Height());
        std::vector<std::pair<std::string, QRect>> shown;
        for (const NamedKey& k : keys) {
          BevelButton* b = k.ref.in(*window);
          if (!b->isHidden()) shown.emplace_back(k.name, b->geometry());
        }
        if (toolbar && style != Style::Keypad) {
          // The toolbar buttons are not among the 104 keys and are added here, so that they are
          // checked against the keys as well. The list needs a single element type, hence the
          // casts.
          for (BevelButton* b :
               {static_cast<BevelButton*>(window->TastoLabel), window->tastoTaglia,
                window->tastoCopia, window->tastoSelTutto, window->tastoIncolla,
                static_cast<BevelButton*>(window->TastoPREF), window->TastoZoom,
                static_cast<BevelButton*>(window->TastoDashboard), window->TastoMINI}) {
            EXPECT_FALSE(b->isHidden());
            shown.emplace_back(b->objectName().toStdString(), b->geometry());
          }
        }
        int right = 0, bottom = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
          const QRect& r = shown[i].second;
          EXPECT_TRUE(area.contains(r)) << shown[i].first;
          EXPECT_FALSE(r.isEmpty()) << shown[i].first;
          // Computed as x + width because QRect::right() gives the last pixel inside, one less
          // than the edge. The same goes for the bottom.
          right = std::max(right, r.x() + r.width());
          bottom = std::max(bottom, r.y() + r.height());
          for (std::size_t j = i + 1; j < shown.size(); ++j) {
            // Without a key gap neighbours share an edge. QRect does not count that as an
            // intersection, so a failure means that at least one pixel is covered twice.
            EXPECT_FALSE(r.intersects(shown[j].second))
                << shown[i].first << " / " << shown[j].first;
          }
        }
        // Indexed by the style's enum value, so the order must match the enum. The standard style
        // ends a quarter pitch short of its 18: at F 15 that is 540 - 7.5 = 532.5, and its last
        // column, starting at 502 and 30 wide, ends at 532.
        const double rowEnd[] = {22 * l, 18 * l - l / 4, 14.5 * l, 14.5 * l, 4 * l};
        EXPECT_EQ(right, toPixels(rowEnd[static_cast<int>(style)]));
        // The minimal style lacks the function key row, and the keypad alone has five rows.
        const int rows = (style == Style::Minimal || style == Style::Keypad) ? 5 : 6;
        EXPECT_EQ(bottom, toPixels((rows + (toolbar && style != Style::Keypad ? 1 : 0)) * l));
      }
    }
  }
}

// The gap is taken from a key's width and height and its position stays put: at F 15 the pitch is
// 30, the key 25, and the 5 left over separate it from the next key to the right and below.
TEST_F(Geometry, KeySpacingSeparatesNeighboursByTheGap) {
  window->settings.TipoSpazioTasti = KeyGap::Large;
  layOut(Style::Extended, 660);  // F 15, gap 5
  // Stops here if the gap is not 5, since the distances below rest on it.
  ASSERT_EQ(window->keyLayout().SpazioTasti(), 5);
  const QRect q = rect(14), w = rect(15), a = rect(26);
  EXPECT_EQ(w.x() - (q.x() + q.width()), 5);
  EXPECT_EQ(a.y() - (q.y() + q.height()), 5);
  EXPECT_EQ(rect(1), QRect(0, 30, 25, 25));
}

}  // namespace
