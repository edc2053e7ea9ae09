#include "keyboard/input/KeyInput.h"

#include "keyboard/window/Finestra1.h"

KeyInput::KeyInput(Finestra1& window)
    : w_(window),
      // The presses nest around the key; under the hex-input layout a typed key leaves
      // Option latched for the next digit.
      latches_({LatchSet::kLookupBits, LatchSet::PressOrder::Nested,
                /*hexInputKeepsOption=*/true},
               {[this](LatchKind m, bool pressed) { ShowLatch(m, pressed); },
                [this] { LayoutTastiera(); }}) {}
