/*
 * Keeps one flag per modifier and turns the flags into key events around a typed key, sums for the
 * caption lookup, and drawing calls to the window. Clicks and the system's Caps Lock set the
 * flags. postKey only reads them, so a caller that wants the latches to end with the key calls a
 * release method afterwards. Both view callbacks are called without a check and must be set.
 */
#include "keyboard/input/LatchSet.h"

#include <iterator>
#include <utility>

#include "keyboard/input/InputSupport.h"

using input::keys;

LatchSet::LatchSet(const Options& options, View view) : options_(options), view_(std::move(view)) {}

int LatchSet::weight(Modifier m) const {
  const Weights& w = options_.weights;
  switch (m) {
    case Modifier::Shift:
      return w.shift;
    case Modifier::Option:
      return w.option;
    case Modifier::RightOption:
      return w.rightOption;
    case Modifier::Control:
      return w.control;
    case Modifier::Command:
      return w.command;
    case Modifier::Lock:
      break;
  }
  return w.lock;
}

// With kEventRecordOffsets, Shift and the right Option latched give 512 + 16384 = 16896. Caps Lock
// is added apart because kReleaseOrder leaves it out.
int LatchSet::bits() const {
  int sum = 0;
  for (const Modifier m : kReleaseOrder)
    if (isLatched(m)) sum += weight(m);
  if (isLatched(Modifier::Lock)) sum += weight(Modifier::Lock);
  return sum;
}

int LatchSet::lookupState() const {
  const auto bit = [this](Modifier m, int lookupBit) {
    // A weight of 0 keeps a latched modifier out of the lookup, as Command is under
    // kEventRecordOffsets.
    return isLatched(m) && weight(m) != 0 ? lookupBit : 0;
  };
  return bit(Modifier::Shift, platform::Shift) | bit(Modifier::Lock, platform::CapsLock) |
         bit(Modifier::Option, platform::Option) |
         bit(Modifier::RightOption, platform::RightOption) |
         bit(Modifier::Control, platform::Control) | bit(Modifier::Command, platform::Command);
}

void LatchSet::postModifier(Modifier m, bool down) { keys().pressModifier(m, down); }

void LatchSet::click(Modifier m, bool recaption) {
  bool& latched = latch(m);
  if (m == Modifier::Lock) {
    // The latch flips only further down, so !latched is the state being entered.
    postModifier(m, !latched);
    if (!latched) lockedHere_ = true;
  }
  latched = !latched;
  // Its keys drawn, the clicked one too: with the highlight on, its click had just drawn
  // it released.
  view_.showLatch(m, latched);
  if (recaption) view_.recaption();
}

void LatchSet::postKey(int keyChar, int virtualKey) {
  if (options_.pressOrder == PressOrder::Nested) {
    // Walks the release order backwards: with Shift and Control latched, Control goes down, then
    // Shift, the key, Shift up, Control up.
    for (auto m = std::rbegin(kReleaseOrder); m != std::rend(kReleaseOrder); ++m)
      if (isLatched(*m)) postModifier(*m, true);
  } else {
    for (const Modifier m : kReleaseOrder)
      if (isLatched(m)) postModifier(m, true);
  }
  keys().pressKey(keyChar, virtualKey);
  for (const Modifier m : kReleaseOrder)
    if (isLatched(m)) postModifier(m, false);
}

void LatchSet::release(Modifier m) {
  view_.showLatch(m, false);
  // Cleared before the recaption, since the captions are looked up from the latches.
  latch(m) = false;
  if (m != Modifier::Command) view_.recaption();
}

void LatchSet::releaseEach(bool keepHexOption) {
  for (const Modifier m : kReleaseOrder) {
    if (!isLatched(m)) continue;
    // The layout's name is asked for only when an Option latch is set.
    const bool option = m == Modifier::Option || m == Modifier::RightOption;
    if (option && keepHexOption && input::hexInputLayout()) continue;
    release(m);
  }
}

void LatchSet::releaseAfterTypedKey() { releaseEach(options_.hexInputKeepsOption); }

void LatchSet::releaseModifiers() { releaseEach(/*keepHexOption=*/false); }

void LatchSet::syncCapsLock(bool recaption) {
  const bool locked = platform::Platform::instance().layout().capsLocked();
  // Without a change nothing is redrawn, and lockedHere_ keeps its value.
  if (locked == isLatched(Modifier::Lock)) return;
  latch(Modifier::Lock) = locked;
  if (!locked) lockedHere_ = false;
  view_.showLatch(Modifier::Lock, locked);
  if (recaption) view_.recaption();
}

// The unlock comes first because its test reads the two flags cleared after it. Unlike
// releaseEach, this also redraws keys whose latch is not set.
void LatchSet::releaseAll() {
  // Only Caps Lock is held in the system between keys; the modifiers are state.
  if (isLatched(Modifier::Lock) && lockedHere_) postModifier(Modifier::Lock, false);
  latch(Modifier::Lock) = false;
  lockedHere_ = false;
  view_.showLatch(Modifier::Lock, false);
  for (const Modifier m : kReleaseOrder) {
    latch(m) = false;
    view_.showLatch(m, false);
  }
}
