// Key appearance: the bevel of every button and the captions of the special keys.

#include "framework/Window.h"
#include "keyboard/layout/KeyLayout.h"
#include "keyboard/layout/LayoutSupport.h"

using layout::KeyRef;
using KC = KeyboardControls;

namespace {

// The named buttons of the keyboard window; the key array is walked by index.
constexpr KeyRef kNamedButtons[] = {&KC::TastoEspandiNumerico,
                                    &KC::TastoEnt,
                                    &KC::TastoTab,
                                    &KC::TastoRet,
                                    &KC::TastoEsc,
                                    &KC::TastoDel,
                                    &KC::TastoLock,
                                    &KC::TastoShift1,
                                    &KC::TastoShift2,
                                    &KC::TastoContr1,
                                    &KC::TastoContr2,
                                    &KC::TastoOpt1,
                                    &KC::TastoOpt2,
                                    &KC::TastoCom1,
                                    &KC::TastoCom2,
                                    &KC::TastoSpazio,
                                    &KC::tastoLeggi,
                                    &KC::TastoSU,
                                    &KC::TastoSINISTRA,
                                    &KC::TastoGIU,
                                    &KC::TastoDESTRA,
                                    &KC::TastoLabel,
                                    &KC::tastoTaglia,
                                    &KC::tastoCopia,
                                    &KC::tastoSelTutto,
                                    &KC::tastoIncolla,
                                    &KC::TastoPREF,
                                    &KC::TastoZoom,
                                    &KC::TastoDashboard,
                                    &KC::TastoMINI};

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
    {&KC::TastoShift1, u"\u21E7", u"Shift"},
    {&KC::TastoShift2, u"\u21E7", u"Shift"},
    {&KC::TastoCom1, u"Super", u"Super"},
    {&KC::TastoCom2, u"Super", u"Super"},
    {&KC::TastoContr1, u"\u2303", u"Ctrl"},
    {&KC::TastoContr2, u"\u2303", u"Ctrl"},
    {&KC::TastoLock, u"\u21EA", u"Lock"},
    {&KC::TastoTab, u"\u21E5", u"Tab"},
    {&KC::TastoDel, u"\u232B", u"Del"},
    {&KC::TastoRet, u"\u21A9", u"Ret"},
    {&KC::TastoEnt, u"\u2324", u"Ent"},
};

void setCaptions(const KeyboardControls& controls, bool symbols) {
  for (const Caption& c : kCaptions) {
    if (BevelButton* k = c.key.in(controls)) {
      k->setCaption(QString::fromUtf16(symbols ? c.symbol : c.word));
    }
  }
}

}  // namespace

void KeyLayout::CambiaTipoBevel() {
  const int bevel = settings_.TastiTreD ? 3 : 0;
  // Indices without a key (43, 44, 49, 68, 85-89) give no button.
  for (int i = 0; i <= 92; ++i) {
    if (bottone* k = controls_.Tasto(i)) k->setBevel(bevel);
  }
  for (const KeyRef& ref : kNamedButtons) {
    if (BevelButton* b = ref.in(controls_)) b->setBevel(bevel);
  }
  window_.update();
}

void KeyLayout::CambiaModificatoriSimboli() {
  setCaptions(controls_, true);
  DisegnaTasti();
}

void KeyLayout::CambiaModificatoriTesto() {
  setCaptions(controls_, false);
  DisegnaTasti();
}
