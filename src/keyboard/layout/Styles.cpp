// The style procedures: each hides exactly the keys its style lacks. Showing is the
// layout's work, so after a switch only the new style's keys are visible.

#include <QTextEdit>

#include "framework/Controls.h"
#include "framework/WindowKit.h"
#include "keyboard/layout/KeyLayout.h"
#include "keyboard/layout/LayoutSupport.h"

using layout::KeyRef;
using F1 = Finestra1;

namespace {

constexpr KeyRef kKeypadKeys[] = {&F1::TastoEspandiNumerico,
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
                                  &F1::TastoEnt};
constexpr KeyRef kNavigationAndF13[] = {67, 66, 65, 64, 91, 92, 82, 83, 84};
constexpr KeyRef kRightControlOption[] = {&F1::TastoContr2, &F1::TastoOpt2};
constexpr KeyRef kFunctionRow[] = {&F1::TastoEsc, 69, 70, 71, 72, 73, 74, 75, 77, 78, 79, 80, 81};

// Every key outside the numeric keypad, row by row.
constexpr KeyRef kOutsideKeypad[] = {&F1::TastoEsc,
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
                                     &F1::TastoDel,
                                     &F1::TastoTab,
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
                                     &F1::TastoLock,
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
                                     &F1::TastoRet,
                                     &F1::TastoShift1,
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
                                     &F1::TastoShift2,
                                     &F1::TastoContr1,
                                     &F1::TastoOpt1,
                                     &F1::TastoCom1,
                                     &F1::TastoSpazio,
                                     &F1::TastoCom2,
                                     &F1::TastoOpt2,
                                     &F1::TastoContr2,
                                     &F1::TastoSINISTRA,
                                     &F1::TastoGIU,
                                     &F1::TastoDESTRA,
                                     &F1::TastoSU,
                                     65,
                                     66,
                                     67,
                                     64,
                                     91,
                                     92};

template <std::size_t N>
void hideKeys(const Finestra1& window, const KeyRef (&keys)[N]) {
  for (const KeyRef& ref : keys) {
    if (BevelButton* k = ref.in(window)) k->setVisible(false);
  }
}

void hideControl(QWidget* control) {
  if (control) control->setVisible(false);
}

}  // namespace

void KeyLayout::CancTastierino() { hideKeys(w_, kKeypadKeys); }

void KeyLayout::hideKeysOf(KeyboardStyle style) {
  switch (style) {
    case KeyboardStyle::Extended:
      break;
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
  hideKeys(w_, kNavigationAndF13);
  hideKeys(w_, kKeypadKeys);
  hideKeys(w_, kRightControlOption);
}

void KeyLayout::FaiTastieraMinima() {
  FaiTastieraRidotta();
  hideKeys(w_, kFunctionRow);
}

void KeyLayout::FaiTastierinoNumerico() {
  for (QWidget* c : std::initializer_list<QWidget*>{
           w_.TastoLabel, w_.TastoMINI, w_.Separator1, w_.tastoCopia, w_.tastoTaglia,
           w_.tastoSelTutto, w_.tastoIncolla, w_.TastoPREF, w_.TastoZoom, w_.TastoDashboard}) {
    hideControl(c);
  }
  hideKeys(w_, kOutsideKeypad);
  // Closing the triangle from code runs no action of its own: the window keeps its
  // height and the stored notes height.
  if (w_.FrecciaAppunti) {
    w_.FrecciaAppunti->setValue(false);
    w_.FrecciaAppunti->setVisible(false);
  }
  w_.settings.ToolbarAttiva = false;
  layout::uncheck(layout::kNotes);
  hideControl(w_.CampoTesto);
  hideControl(w_.tastoLeggi);
  windowkit::setHasToolbarButton(w_, false);
}
