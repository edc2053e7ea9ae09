/*
 * Keeps a compiled copy of the server's core keyboard keymap and works out from it which keycode
 * stands for a virtual key, which keysym it gives and which modifier masks go with it. create()
 * sets up XKB and loads the first keymap; reload() later replaces it and empties two caches with
 * one slot per layout group. servingKeys() and modifiers() refill those slots on demand, and
 * keycodeFor() draws on both. The serving keys depend on the modifiers but not the reverse, so
 * filling one cache from the other cannot recurse.
 */
#include "platform/x11/X11Keymap.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>

#include "platform/x11/KeyNames.h"

namespace platform::x11 {
namespace {

constexpr int kVirtualKeyRightOption = 61;
constexpr int kVirtualKeyClear = 71;
constexpr int kVirtualKeyLeftOf1 = 50;

// The character keys of the typing area, by virtual key code.
constexpr int kTypingAreaKeys[] = {50, 18, 19, 20, 21, 23, 22, 26, 28, 25, 29, 27, 24, 12, 13, 14,
                                   15, 17, 16, 32, 34, 31, 35, 33, 30, 42, 0,  1,  2,  3,  5,  4,
                                   38, 40, 37, 41, 39, 6,  7,  8,  9,  11, 45, 46, 43, 47, 44};

// F1 ... F15 by virtual key code.
constexpr int kFunctionKeys[] = {122, 120, 99,  118, 96,  97,  98, 100,
                                 101, 109, 103, 111, 105, 107, 113};

struct XkbStateDeleter {
  void operator()(xkb_state* state) const { xkb_state_unref(state); }
};
using StatePtr = std::unique_ptr<xkb_state, XkbStateDeleter>;

std::optional<uint32_t> keyByName(xkb_keymap* keymap, const char* name) {
  const xkb_keycode_t key = xkb_keymap_key_by_name(keymap, name);
  if (key == XKB_KEYCODE_INVALID) return std::nullopt;
  return key;
}

// The key's own layout for `group`: keys with fewer layouts wrap to the first.
xkb_layout_index_t layoutOfKey(xkb_keymap* keymap, xkb_keycode_t key, uint32_t group) {
  // A key with two layouts gives 3 % 2 = 1 for group 3. A key without layouts is caught first,
  // since a modulo by zero is undefined.
  const xkb_layout_index_t count = xkb_keymap_num_layouts_for_key(keymap, key);
  return count == 0 ? 0 : group % count;
}

// Whether the keysym types a character (not a control character).
bool typesText(xkb_keysym_t keysym) {
  char utf8[16] = {};
  // The returned length counts the terminating NUL, so "a" gives 2, and 1 or less means that there
  // is no character.
  if (xkb_keysym_to_utf8(keysym, utf8, sizeof utf8) <= 1) return false;
  const auto first = static_cast<unsigned char>(utf8[0]);
  return first >= 0x20 && first != 0x7f;
}

}  // namespace

void XkbContextDeleter::operator()(xkb_context* context) const { xkb_context_unref(context); }
// Drops one reference only: an xkb_state made from the keymap holds its own, so it outlives a
// reload().
void XkbKeymapDeleter::operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }

std::unique_ptr<X11Keymap> X11Keymap::create(X11Connection connection) {
  int opcode = 0, eventBase = 0, errorBase = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  // Xlib and xcb each keep their own XKB setup, so both are initialised here. This call also
  // yields the event base by which XKB events are recognised.
  if (!XkbQueryExtension(connection.display, &opcode, &eventBase, &errorBase, &major, &minor))
    return nullptr;
  if (!xkb_x11_setup_xkb_extension(
          connection.connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
          XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
    return nullptr;
  const int32_t device = xkb_x11_get_core_keyboard_device_id(connection.connection);
  if (device < 0) return nullptr;
  std::unique_ptr<X11Keymap> keymap(new X11Keymap(connection, device, eventBase));
  keymap->reload();
  // The constructor leaves keymap_ empty and reload() reports no failure, so this is where one
  // shows. As reload() never clears a loaded keymap, an object that create() returned has one from
  // then on.
  if (!keymap->keymap_) return nullptr;
  return keymap;
}

// The context needs neither include paths nor environment names, because the keymap comes from the
// server and not from layout files.
X11Keymap::X11Keymap(X11Connection connection, int32_t deviceId, int xkbEventBase)
    : connection_(connection),
      deviceId_(deviceId),
      xkbEventBase_(xkbEventBase),
      context_(xkb_context_new(static_cast<xkb_context_flags>(XKB_CONTEXT_NO_DEFAULT_INCLUDES |
                                                              XKB_CONTEXT_NO_ENVIRONMENT_NAMES))) {}

X11Keymap::~X11Keymap() = default;

void X11Keymap::reload() {
  if (!context_) return;
  std::unique_ptr<xkb_keymap, XkbKeymapDeleter> fresh(xkb_x11_keymap_new_from_device(
      context_.get(), connection_.connection, deviceId_, XKB_KEYMAP_COMPILE_NO_FLAGS));
  // On failure the old keymap stays together with the caches computed from it.
  if (!fresh) return;
  keymap_ = std::move(fresh);
  // Both caches hold keycodes and masks of the old keymap, which may mean other keys in the new
  // one.
  modifiers_.fill(std::nullopt);
  servingKeys_.fill(std::nullopt);
  XkbStateRec state{};
  if (XkbGetState(connection_.display, XkbUseCoreKbd, &state) == Success) group_ = state.group;
}

uint32_t X11Keymap::groupCount() const {
  const xkb_layout_index_t layouts = keymap_ ? xkb_keymap_num_layouts(keymap_.get()) : 1;
  // At least 1, so that currentGroup() can divide by it.
  return layouts == 0 ? 1 : layouts;
}

// group_ can lie past the end of a keymap with fewer layouts: group 2 of two layouts becomes 0.
uint32_t X11Keymap::currentGroup() const { return group_ % groupCount(); }

std::optional<uint32_t> X11Keymap::keycodeFor(int virtualKey, uint32_t group) const {
  if (!keymap_) return std::nullopt;
  if (virtualKey == kVirtualKeyRightOption) {
    // Keycode 0 stands for "no key" in both caches and becomes an empty result here.
    const uint32_t key = modifiers(group).rightOptionKeycode;
    return key ? std::optional<uint32_t>(key) : std::nullopt;
  }
  if (virtualKey == kVirtualKeyLeftOf1 || virtualKey == kVirtualKeyClear) {
    const ServingKeys& serving = servingKeys(group);
    const uint32_t key = virtualKey == kVirtualKeyLeftOf1 ? serving.leftOf1 : serving.clear;
    if (key) return key;
    // Clear has no key of its own on a PC keyboard: where it serves no character key,
    // it is posted only where the keymap gives some key the Clear symbol.
    if (virtualKey == kVirtualKeyClear) return keyWithSymbol(XKB_KEY_Clear, group, nullptr);
  }
  // The key left of 1 also gets here when no serving key was found for it, and is then looked up
  // by its name like an ordinary key.
  const auto name = keyNameForVirtualKey(virtualKey);
  if (!name) return std::nullopt;
  return keyByName(keymap_.get(), std::string(*name).c_str());
}

bool X11Keymap::isKeypadNumber(int virtualKey) {
  // Eleven codes, the ten digits and the decimal key; 90 lies between them but is not one.
  return virtualKey == 65 || (virtualKey >= 82 && virtualKey <= 89) || virtualKey == 91 ||
         virtualKey == 92;
}

std::span<const int> X11Keymap::functionKeys() { return kFunctionKeys; }

bool X11Keymap::isFunctionKey(int virtualKey) {
  return std::find(std::begin(kFunctionKeys), std::end(kFunctionKeys), virtualKey) !=
         std::end(kFunctionKeys);
}

std::optional<uint32_t> X11Keymap::fixedKeysymFor(int virtualKey, uint32_t group) const {
  if (isFunctionKey(virtualKey)) {
    const auto n = std::find(std::begin(kFunctionKeys), std::end(kFunctionKeys), virtualKey) -
                   std::begin(kFunctionKeys);
    // The F keysyms are consecutive, so the position in kFunctionKeys gives the number: 99 is at
    // index 2 and becomes F1 + 2 = F3. Reordering that table would change what the keys type.
    return XKB_KEY_F1 + static_cast<uint32_t>(n);
  }
  if (!isKeypadNumber(virtualKey) || !keymap_) return std::nullopt;
  const auto key = keycodeFor(virtualKey, group);
  if (!key) return std::nullopt;
  xkb_keymap* keymap = keymap_.get();
  const xkb_layout_index_t layout = layoutOfKey(keymap, *key, group);
  const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, *key, layout);
  // The lowest level that types a character wins. A keypad key with KP_Home at level 0 and KP_7 at
  // level 1 gives KP_7, because KP_Home has no text.
  for (xkb_level_index_t level = 0; level < levels; ++level) {
    const xkb_keysym_t* syms = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap, *key, layout, level, &syms) == 1 &&
        typesText(syms[0]))
      return syms[0];
  }
  return std::nullopt;
}

// Looks at level 0, what the key gives without modifiers. A level with no keysym or with several
// gives 0.
uint32_t X11Keymap::firstKeysym(uint32_t keycode, uint32_t group) const {
  if (!keymap_) return 0;
  const xkb_keysym_t* syms = nullptr;
  const int count = xkb_keymap_key_get_syms_by_level(
      keymap_.get(), keycode, layoutOfKey(keymap_.get(), keycode, group), 0, &syms);
  return count == 1 ? syms[0] : 0;
}

std::optional<uint32_t> X11Keymap::keyWithSymbol(uint32_t keysym, uint32_t group,
                                                 const char* preferredName) const {
  xkb_keymap* keymap = keymap_.get();
  if (!keymap) return std::nullopt;
  // Only level 0 counts: a key that gives the keysym with Shift alone does not match, since
  // callers post the key without adding modifiers.
  const auto givesSymbol = [&](xkb_keycode_t key) {
    const xkb_keysym_t* syms = nullptr;
    const int count =
        xkb_keymap_key_get_syms_by_level(keymap, key, layoutOfKey(keymap, key, group), 0, &syms);
    return count == 1 && syms[0] == keysym;
  };
  if (preferredName) {
    if (const auto key = keyByName(keymap, preferredName); key && givesSymbol(*key)) return key;
  }
  // Where several keys give the keysym, the lowest keycode wins.
  for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap); key <= xkb_keymap_max_keycode(keymap);
       ++key) {
    if (givesSymbol(key)) return key;
  }
  return std::nullopt;
}

bool X11Keymap::groupHasThirdLevel(uint32_t group) const {
  xkb_keymap* keymap = keymap_.get();
  // One key with three levels is enough; the names are a sample of the typing area, and those the
  // keymap lacks are skipped.
  for (const char* name : {"AE01", "AE02", "AE05", "AD01", "AD03", "AC01", "AB01", "TLDE"}) {
    if (const auto key = keyByName(keymap, name)) {
      if (xkb_keymap_num_levels_for_key(keymap, *key, layoutOfKey(keymap, *key, group)) >= 3)
        return true;
    }
  }
  return false;
}

// Needs a loaded keymap, which it does not check.
X11Keymap::Modifiers X11Keymap::computeModifiers(uint32_t group) const {
  xkb_keymap* keymap = keymap_.get();
  Modifiers result;
  const std::optional<uint32_t> alt = keyByName(keymap, "LALT");
  std::optional<uint32_t> rightOption;
  if (groupHasThirdLevel(group))
    rightOption = keyWithSymbol(XKB_KEY_ISO_Level3_Shift, group, "RALT");
  // Must be set before the fallback below. After it rightOption may hold the left Alt key, which
  // chooses no third level, and the right Option then has the same keycode and mask as the left.
  result.rightOptionIsThirdLevel = rightOption.has_value();
  if (!rightOption) rightOption = alt;
  result.rightOptionKeycode = rightOption.value_or(0);

  // The modifiers that pressing each key sets, from a scratch state fed with the key.
  const auto maskOf = [&](std::optional<uint32_t> key) -> uint32_t {
    if (!key) return 0;
    StatePtr state(xkb_state_new(keymap));
    if (!state) return 0;
    // The group is set before the key goes down, because a key's action can differ between groups.
    xkb_state_update_mask(state.get(), 0, 0, 0, 0, 0, group);
    xkb_state_update_key(state.get(), *key, XKB_KEY_DOWN);
    return xkb_state_serialize_mods(state.get(), XKB_STATE_MODS_DEPRESSED);
  };
  result.shiftMask = maskOf(keyByName(keymap, "LFSH"));
  result.controlMask = maskOf(keyByName(keymap, "LCTL"));
  result.commandMask = maskOf(keyByName(keymap, "LWIN"));
  result.optionMask = maskOf(alt);
  result.rightOptionMask = maskOf(rightOption);
  // The poster locks the Lock modifier itself, whatever key the keymap gives it.
  const xkb_mod_index_t lock = xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_CAPS);
  // The index is a bit position: index 1 gives 1 << 1 = 2.
  result.capsLockMask = lock == XKB_MOD_INVALID ? 0 : (1u << lock);
  return result;
}

// Decides which physical keys stand for the key left of 1 and for Clear, from the characters that
// LSGT adds. If LSGT types "<" and no typing area key does at its first two levels, LSGT serves as
// the key left of 1 and TLDE moves to Clear, so both stay reachable. If "<" is already on
// Shift+comma and LSGT adds nothing else, TLDE keeps its place and Clear gets 0.
X11Keymap::ServingKeys X11Keymap::computeServingKeys(uint32_t group) const {
  xkb_keymap* keymap = keymap_.get();
  // The characters of a key at its first `levels` levels.
  const auto textsOf = [&](xkb_keycode_t key, xkb_level_index_t levels) {
    std::set<xkb_keysym_t> texts;
    const xkb_layout_index_t layout = layoutOfKey(keymap, key, group);
    // A key may have fewer levels than asked for, and reading past them would give nothing.
    levels = std::min(levels, xkb_keymap_num_levels_for_key(keymap, key, layout));
    for (xkb_level_index_t level = 0; level < levels; ++level) {
      const xkb_keysym_t* syms = nullptr;
      if (xkb_keymap_key_get_syms_by_level(keymap, key, layout, level, &syms) == 1 &&
          typesText(syms[0]))
        texts.insert(syms[0]);
    }
    return texts;
  };
  // Whether `key` gives a character at its first `levels` levels that no key of the
  // typing area (the key left of 1 as TLDE) gives at theirs.
  const auto givesNew = [&](xkb_keycode_t key, xkb_level_index_t levels) {
    // Both sides are compared over the same number of levels, so a character that the typing area
    // has only at its third level still counts as new when two are asked for.
    std::set<xkb_keysym_t> typingArea;
    for (const int virtualKey : kTypingAreaKeys) {
      const auto name = keyNameForVirtualKey(virtualKey);
      if (!name) continue;
      if (const auto areaKey = keyByName(keymap, std::string(*name).c_str()))
        typingArea.merge(textsOf(*areaKey, levels));
    }
    for (const xkb_keysym_t sym : textsOf(key, levels))
      if (!typingArea.count(sym)) return true;
    return false;
  };
  const uint32_t leftOf1 = keyByName(keymap, "TLDE").value_or(0);
  const std::optional<uint32_t> iso = keyByName(keymap, "LSGT");
  if (!iso) return {leftOf1, 0};
  // The levels a user reaches: Shift, and the third level where the right Option
  // chooses it.
  const xkb_level_index_t reachable = modifiers(group).rightOptionIsThirdLevel ? 4 : 2;
  // Only the first two levels can make LSGT the key left of 1. A character found just at its third
  // or fourth level earns it the Clear position at most.
  if (givesNew(*iso, 2)) return {*iso, leftOf1};
  return {leftOf1, givesNew(*iso, reachable) ? *iso : 0};
}

const X11Keymap::ServingKeys& X11Keymap::servingKeys(uint32_t group) const {
  // The modulo keeps the index inside the array. The returned reference points into the cache, and
  // reload() empties its slot, so it must not be kept across a reload.
  auto& slot = servingKeys_[group % servingKeys_.size()];
  if (!slot) slot = computeServingKeys(group);
  return *slot;
}

const X11Keymap::Modifiers& X11Keymap::modifiers(uint32_t group) const {
  auto& slot = modifiers_[group % modifiers_.size()];
  // Computed once per slot after each reload; later calls, such as one for each key's text, only
  // read it.
  if (!slot) slot = computeModifiers(group);
  return *slot;
}

}  // namespace platform::x11
