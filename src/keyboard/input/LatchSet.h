#pragma once
// The modifier latches of a keyboard window: Shift, Option, Control, Command and Caps
// Lock. A latch is the window's own state: its modifier is pressed just before each key it
// modifies and released right after it, so that between keys nothing is held in the
// system (window managers take Alt+click and Super+click for themselves, and a program
// that dies leaves no key down). Caps Lock is a real lock of the system, and follows the
// system's lock whoever changes it.
//
// The two Option keys are two latches, unlike the two keys of the other pairs: the left
// one posts Alt on every layout (menu mnemonics, Alt+Tab, Alt+F4), the right one AltGr
// where the layout has a third level. Each lights its own key only, and both can be
// latched together (Alt+AltGr).
//
// The set draws nothing itself: it tells its window which modifier's keys to draw pressed
// or released, and when the captions want looking up again.

#include <array>
#include <cstddef>
#include <functional>

#include "platform/Platform.h"

class LatchSet {
 public:
  using Modifier = platform::LatchModifier;

  // The bit each latch adds to the sum that the window's captions read.
  struct Weights {
    int shift;
    int lock;
    int option;       // the left Option key's latch
    int rightOption;  // the right Option key's latch
    int control;
    int command;  // 0: Command takes no part in the captions
  };
  // The caption lookup's own bits (platform::ModifierBit): the keyboard window's sum.
  static constexpr Weights kLookupBits{platform::Shift,   platform::CapsLock,
                                       platform::Option,  platform::RightOption,
                                       platform::Control, platform::Command};
  // The dashboard's own modifier offsets (the right Option 16384), without Command: the
  // dashboard's sum.
  static constexpr Weights kEventRecordOffsets{512, 1024, 2048, 16384, 4096, 0};

  // The order of the presses before a key. The releases after it always go Shift, Option,
  // Control, Command.
  enum class PressOrder {
    Nested,         // Command, Control, Option, Shift: the presses nest around the key
    AsTheReleases,  // Shift, Option, Control, Command
  };

  struct Options {
    Weights weights = kLookupBits;
    PressOrder pressOrder = PressOrder::Nested;
    // Under the "Unicode Hex Input" layout, in which Option types hex digits, a typed key
    // leaves Option latched for the next digit.
    bool hexInputKeepsOption = false;
  };

  // How the window shows the latches: the keys of a latch (both keys of a pair, the one
  // key of Caps Lock and of each Option latch) drawn pressed or released, and the captions
  // looked up again from bits() and lookupState().
  struct View {
    std::function<void(Modifier, bool pressed)> showLatch;
    std::function<void()> recaption;
  };

  // The modifiers that a typed key releases, in the order it releases them; Caps Lock is
  // never released by a key.
  static constexpr Modifier kReleaseOrder[] = {Modifier::Shift, Modifier::Option,
                                               Modifier::RightOption, Modifier::Control,
                                               Modifier::Command};

  LatchSet(const Options& options, View view);

  bool isLatched(Modifier m) const { return latched_[static_cast<std::size_t>(m)]; }
  // The sum of the weights of the latched modifiers.
  int bits() const;
  // The caption lookup's modifier state (platform::ModifierBit) for the latched modifiers
  // that take part in the captions (those of a weight other than 0).
  int lookupState() const;

  // A click on a modifier's key (or its dwell): latches the modifier or releases it, and
  // draws its keys; Caps Lock locks or unlocks the system's lock. The other latches stay
  // as they are. `recaption` looks the captions up again afterwards.
  void click(Modifier m, bool recaption);

  // Posts one key with the latched modifiers but Caps Lock pressed just before it and
  // released right after it. The latches stay.
  void postKey(int keyChar, int virtualKey);

  // The release after a typed key: each latched modifier but Caps Lock is released in
  // turn (the Option latches stay under the hex-input layout when the options say so),
  // its keys drawn released and the captions looked up again after each but Command.
  void releaseAfterTypedKey();
  // The same release without the hex-input exception (Escape, the space bar).
  void releaseModifiers();

  // The Caps Lock latch set as the system's lock stands, its key drawn so; `recaption`
  // looks the captions up again when it changed.
  void syncCapsLock(bool recaption);

  // Every latch released and every modifier key drawn released; Caps Lock is unlocked
  // only when a click here locked it (a lock that was there before stays). No recaption.
  void releaseAll();

 private:
  bool& latch(Modifier m) { return latched_[static_cast<std::size_t>(m)]; }
  int weight(Modifier m) const;
  void postModifier(Modifier m, bool down);
  void release(Modifier m);
  void releaseEach(bool keepHexOption);

  Options options_;
  View view_;
  std::array<bool, 6> latched_{};  // by Modifier
  // The Caps Lock latch was set by a click here, not taken over from the system.
  bool lockedHere_ = false;
};
