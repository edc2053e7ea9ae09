// The character keys' captions and the click. A caption shows what the key types in the
// layout in use with the latched modifiers; the keys of 1, 6 and 7 carry a leading "&",
// the display mark, which is not drawn, and a caption that is "&" itself is doubled so
// that it shows. The captions change only when the window opens and when a latch of
// Shift, Caps Lock, Option or Control changes. The Option keys show the key they post
// in the layout: Alt for the left one, AltGr or Alt for the right one.

#include "dashboard/DashboardKeys.h"
#include "dashboard/FinestraDashboard.h"
#include "framework/Resources.h"
#include "platform/Platform.h"

namespace {

// The display action of the layout lookup: the text a key shows on a keyboard picture.
constexpr int kDisplayAction = 3;

bool displayMarked(int index) { return index == 2 || index == 7 || index == 8; }

}  // namespace

void FinestraDashboard::LayoutTastiera() {
  const platform::KeyboardLayout& layout = platform::Platform::instance().layout();
  const int state = latches_.lookupState();
  for (const dashboard::KeyDesign& d : dashboard::keyTable()) {
    if (d.kind != dashboard::KeyKind::Character) continue;
    const QString text = layout.textForKeyCode(dashboard::keyCodeValue(QLatin1String(d.keycode)),
                                               kDisplayAction, state);
    const bool mark = displayMarked(d.index) || text.startsWith(QLatin1Char('&'));
    Tasto(d.index)->setCaption(mark ? QLatin1Char('&') + text : text);
  }
  TastoOpt1->setCaption(QStringLiteral("Alt"));
  TastoOpt2->setCaption(layout.rightOptionChoosesThirdLevel() ? QStringLiteral("AltGr")
                                                              : QStringLiteral("Alt"));
}

void FinestraDashboard::Suona() {
  // The shared sound at whatever volume it was last given; no switch of its own.
  if (const auto sound = Block()) sound->play();
}
