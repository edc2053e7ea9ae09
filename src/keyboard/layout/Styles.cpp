// The style procedures: each hides exactly the keys its style lacks. Showing is the
// layout's work, so after a switch only the new style's keys are visible.

#include <QTextEdit>

#include "framework/Controls.h"
#include "framework/Menu.h"
#include "framework/Window.h"
#include "framework/WindowKit.h"
#include "keyboard/base/KeyboardHost.h"
#include "keyboard/base/MenuItems.h"
#include "keyboard/layout/KeyLayout.h"
#include "keyboard/layout/LayoutSupport.h"

using layout::KeyRef;
using KC = KeyboardControls;

namespace {

// Holds the same keys as the keypad placement table in Layout.cpp; a key added to one must be
// added to the other, or it stays on screen in styles without a keypad. The plain 0 is key index
// 0: as an int it matches KeyRef's int constructor exactly, ahead of the null member pointers.
constexpr KeyRef kKeypadKeys[] = {&KC::TastoEspandiNumerico,
                                  50,
                                  51,
                                  52,
                                  53,
                                  54,
                                  55,
                                  56,
                                  57,
                                  58,
                                  59,
                                  60,
                                  61,
                                  62,
                                  63,
                                  0,
                                  76,
                                  &KC::TastoEnt};
// Only the standard and extended layouts place these keys, from 14.75L rightwards, past the main
// block's right edge at 14.5L.
constexpr KeyRef kNavigationAndF13[] = {67, 66, 65, 64, 91, 92, 82, 83, 84};
// The reduced style gives their space to the arrows: TastoOpt2 sits at 11.5L in the bottom row of
// the full layout, where the reduced one puts TastoSINISTRA.
constexpr KeyRef kRightControlOption[] = {&KC::TastoContr2, &KC::TastoOpt2};
// Index 76 is skipped between 75 and 77 because it belongs to the keypad.
constexpr KeyRef kFunctionRow[] = {&KC::TastoEsc, 69, 70, 71, 72, 73, 74, 75, 77, 78, 79, 80, 81};

// Every key outside the numeric keypad, row by row.
constexpr KeyRef kOutsideKeypad[] = {&KC::TastoEsc,
                                     69,
                                     70,
                                     71,
                                     72,
                                     73,
                                     74,
                                     75,
                                     77,
                                     78,
                                     79,
                                     80,
                                     81,
                                     82,
                                     83,
                                     84,
                                     1,
                                     2,
                                     3,
                                     4,
                                     5,
                                     6,
                                     7,
                                     8,
                                     9,
                                     10,
                                     11,
                                     12,
                                     13,
                                     &KC::TastoDel,
                                     &KC::TastoTab,
                                     14,
                                     15,
                                     16,
                                     17,
                                     18,
                                     19,
                                     20,
                                     21,
                                     22,
                                     23,
                                     24,
                                     25,
                                     90,
                                     &KC::TastoLock,
                                     26,
                                     27,
                                     28,
                                     29,
                                     30,
                                     31,
                                     32,
                                     33,
                                     34,
                                     35,
                                     36,
                                     &KC::TastoRet,
                                     &KC::TastoShift1,
                                     39,
                                     40,
                                     41,
                                     42,
                                     37,
                                     38,
                                     45,
                                     46,
                                     47,
                                     48,
                                     &KC::TastoShift2,
                                     &KC::TastoContr1,
                                     &KC::TastoOpt1,
                                     &KC::TastoCom1,
                                     &KC::TastoSpazio,
                                     &KC::TastoCom2,
                                     &KC::TastoOpt2,
                                     &KC::TastoContr2,
                                     &KC::TastoSINISTRA,
                                     &KC::TastoGIU,
                                     &KC::TastoDESTRA,
                                     &KC::TastoSU,
                                     65,
                                     66,
                                     67,
                                     64,
                                     91,
                                     92};

// Takes the table by reference to an array, so its length N is deduced and cannot disagree with
// the table.
template <std::size_t N>
void hideKeys(const KeyboardControls& controls, const KeyRef (&keys)[N]) {
  for (const KeyRef& ref : keys) {
    // A reference without a button gives null and is skipped. Hiding leaves position and size
    // alone; the next layout pass sets both before the key is used again.
    if (BevelButton* k = ref.in(controls)) k->setVisible(false);
  }
}

// For controls that are not in the key tables, some of them not BevelButtons; null is accepted.
void hideControl(QWidget* control) {
  if (control) control->setVisible(false);
}

}  // namespace

void KeyLayout::CancTastierino() { hideKeys(controls_, kKeypadKeys); }

// Hides only. The keys hidden for a style and those DisegnaTasti places for it do not overlap, so
// a layout pass does not bring a hidden key back. The switch has no default: a new style would
// hide nothing until it gets a case.
void KeyLayout::hideKeysOf(KeyboardStyle style) {
  switch (style) {
    case KeyboardStyle::Extended:
      break;
    // Standard and extended share every table except the keypad, which extended adds at (18L, L),
    // so hiding the keypad is enough.
    case KeyboardStyle::Standard:
      CancTastierino();
      break;
    case KeyboardStyle::Reduced:
      FaiTastieraRidotta();
      break;
    case KeyboardStyle::Minimal:
      FaiTastieraMinima();
      break;
    case KeyboardStyle::Keypad:
      FaiTastierinoNumerico();
      break;
  }
}

void KeyLayout::FaiTastieraRidotta() {
  hideKeys(controls_, kNavigationAndF13);
  hideKeys(controls_, kKeypadKeys);
  hideKeys(controls_, kRightControlOption);
}

// Minimal is reduced without the function row. That row has to go because the main block moves up
// one pitch: the digit row goes from top L to 0, exactly where Esc and F1 to F12 stand.
void KeyLayout::FaiTastieraMinima() {
  FaiTastieraRidotta();
  hideKeys(controls_, kFunctionRow);
}

// Unlike the other style procedures, this one also changes state: the toolbar setting, the notes
// check mark and the triangle. Run it before the sizing and layout, which read the first two to
// choose the height and the key positions.
void KeyLayout::FaiTastierinoNumerico() {
  // DisegnaTasti skips the toolbar row in the keypad style but does not hide it, so its buttons
  // and separator are hidden here. The list is typed as QWidget* because its members have
  // different classes.
  for (QWidget* c : std::initializer_list<QWidget*>{
           controls_.TastoLabel, controls_.TastoMINI, controls_.Separator1, controls_.tastoCopia,
           controls_.tastoTaglia, controls_.tastoSelTutto, controls_.tastoIncolla,
           controls_.TastoPREF, controls_.TastoZoom, controls_.TastoDashboard}) {
    hideControl(c);
  }
  hideKeys(controls_, kOutsideKeypad);
  // Closing the triangle from code runs no action of its own: the window keeps its
  // height and the stored notes height.
  if (controls_.FrecciaAppunti) {
    controls_.FrecciaAppunti->setValue(false);
    // The layout pass moves the triangle without showing it, so it stays hidden through later
    // passes.
    controls_.FrecciaAppunti->setVisible(false);
  }
  // Left on, the setting would push the keypad down one pitch and make the window 7L high instead
  // of 5L: with F = 20, L is 40, so 280 pixels instead of 200, before any title strip. None of the
  // style procedures turns it back on.
  settings_.ToolbarAttiva = false;
  // notesOpen() reads this check mark. While it is on, the sizing would raise the minimum height
  // to 8L + 40 and the layout would show the notes area again. A missing item already counts as
  // closed.
  if (MenuItem* notes = AppuntiAttiva(host_.menuBar())) notes->setChecked(false);
  hideControl(controls_.CampoTesto);
  // This button belongs to the notes panel and is in neither key table, so hideKeys does not reach
  // it.
  hideControl(controls_.tastoLeggi);
  // With no toolbar row in this style, the window's toolbar button goes too; the other style
  // procedures do not restore it.
  windowkit::setHasToolbarButton(window_, false);
}
