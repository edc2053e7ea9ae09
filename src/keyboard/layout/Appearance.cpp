// Key appearance: the bevel of every button and the captions of the special keys.

#include "keyboard/layout/KeyLayout.h"
#include "keyboard/layout/LayoutSupport.h"

using layout::KeyRef;
using F1 = Finestra1;

namespace {

// The named buttons of the keyboard window; the key array is walked by index.
constexpr KeyRef kNamedButtons[] = {&F1::TastoEspandiNumerico,
                                    &F1::TastoEnt,
                                    &F1::TastoTab,
                                    &F1::TastoRet,
                                    &F1::TastoEsc,
                                    &F1::TastoDel,
                                    &F1::TastoLock,
                                    &F1::TastoShift1,
                                    &F1::TastoShift2,
                                    &F1::TastoContr1,
                                    &F1::TastoContr2,
                                    &F1::TastoOpt1,
                                    &F1::TastoOpt2,
                                    &F1::TastoCom1,
                                    &F1::TastoCom2,
                                    &F1::TastoSpazio,
                                    &F1::tastoLeggi,
                                    &F1::TastoSU,
                                    &F1::TastoSINISTRA,
                                    &F1::TastoGIU,
                                    &F1::TastoDESTRA,
                                    &F1::TastoLabel,
                                    &F1::tastoTaglia,
                                    &F1::tastoCopia,
                                    &F1::tastoSelTutto,
                                    &F1::tastoIncolla,
                                    &F1::TastoPREF,
                                    &F1::TastoZoom,
                                    &F1::TastoDashboard,
                                    &F1::TastoMINI};

struct Caption {
  KeyRef key;
  const char16_t* symbol;
  const char16_t* word;
};

// Keys are named for what they post on Linux: Command posts Super, Help posts Insert.
// Where Linux desktops have no common symbol for a key, both forms are short text. The
// Option keys are named with the character keys' captions: Alt, and for the right one
// AltGr where the layout has a third level.
constexpr Caption kCaptions[] = {
    {67, u"Ins", u"Insert"},
    {66, u"\u2196", u"Home"},
    {65, u"\u21DE", u"P. up"},
    {64, u"\u2326", u"Del"},
    {91, u"\u2198", u"End"},
    {92, u"\u21DF", u"P. dn"},
    {&F1::TastoShift1, u"\u21E7", u"Shift"},
    {&F1::TastoShift2, u"\u21E7", u"Shift"},
    {&F1::TastoCom1, u"Super", u"Super"},
    {&F1::TastoCom2, u"Super", u"Super"},
    {&F1::TastoContr1, u"\u2303", u"Ctrl"},
    {&F1::TastoContr2, u"\u2303", u"Ctrl"},
    {&F1::TastoLock, u"\u21EA", u"Lock"},
    {&F1::TastoTab, u"\u21E5", u"Tab"},
    {&F1::TastoDel, u"\u232B", u"Del"},
    {&F1::TastoRet, u"\u21A9", u"Ret"},
    {&F1::TastoEnt, u"\u2324", u"Ent"},
};

void setCaptions(const Finestra1& window, bool symbols) {
  for (const Caption& c : kCaptions) {
    if (BevelButton* k = c.key.in(window)) {
      k->setCaption(QString::fromUtf16(symbols ? c.symbol : c.word));
    }
  }
}

}  // namespace

void KeyLayout::CambiaTipoBevel() {
  const int bevel = w_.settings.TastiTreD ? 3 : 0;
  // Indices without a key (43, 44, 49, 68, 85-89) give no button.
  for (int i = 0; i <= 92; ++i) {
    if (bottone* k = w_.Tasto(i)) k->setBevel(bevel);
  }
  for (const KeyRef& ref : kNamedButtons) {
    if (BevelButton* b = ref.in(w_)) b->setBevel(bevel);
  }
  w_.update();
}

void KeyLayout::CambiaModificatoriSimboli() {
  setCaptions(w_, true);
  DisegnaTasti();
}

void KeyLayout::CambiaModificatoriTesto() {
  setCaptions(w_, false);
  DisegnaTasti();
}
