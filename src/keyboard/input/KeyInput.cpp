#include "keyboard/input/KeyInput.h"

KeyInput::KeyInput(Window& window, KeyboardControls& controls, Settings& settings,
                   KeyboardHost& host, NotesDocument& notes, KeyInputWindow& around)
    : window_(window),
      controls_(controls),
      settings_(settings),
      host_(host),
      notes_(notes),
      around_(around),
      // The presses nest around the key; under the hex-input layout a typed key leaves
      // Option latched for the next digit.
      latches_({LatchSet::kLookupBits, LatchSet::PressOrder::Nested,
                /*hexInputKeepsOption=*/true},
               {[this](LatchKind m, bool pressed) { ShowLatch(m, pressed); },
                [this] { LayoutTastiera(); }}) {}
