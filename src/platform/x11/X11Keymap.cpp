#include "platform/x11/X11Keymap.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <initializer_list>
#include <string>

#include "platform/x11/KeyNames.h"

namespace platform::x11 {
namespace {

constexpr int kVirtualKeyOption = 58;
constexpr int kVirtualKeyClear = 71;

struct XkbStateDeleter {
  void operator()(xkb_state* state) const { xkb_state_unref(state); }
};
using StatePtr = std::unique_ptr<xkb_state, XkbStateDeleter>;

struct XkbDescDeleter {
  void operator()(XkbDescPtr desc) const { XkbFreeKeyboard(desc, 0, True); }
};

std::optional<uint32_t> keyByName(xkb_keymap* keymap, const char* name) {
  const xkb_keycode_t key = xkb_keymap_key_by_name(keymap, name);
  if (key == XKB_KEYCODE_INVALID) return std::nullopt;
  return key;
}

// The key's own layout for `group`: keys with fewer layouts wrap to the first.
xkb_layout_index_t layoutOfKey(xkb_keymap* keymap, xkb_keycode_t key, uint32_t group) {
  const xkb_layout_index_t count = xkb_keymap_num_layouts_for_key(keymap, key);
  return count == 0 ? 0 : group % count;
}

}  // namespace

void XkbContextDeleter::operator()(xkb_context* context) const { xkb_context_unref(context); }
void XkbKeymapDeleter::operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }

std::unique_ptr<X11Keymap> X11Keymap::create(X11Connection connection) {
  int opcode = 0, eventBase = 0, errorBase = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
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
  if (!keymap->keymap_) return nullptr;
  return keymap;
}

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
  if (!fresh) return;
  keymap_ = std::move(fresh);
  symbolsName_ = serverSymbolsName();
  modifiers_.fill(std::nullopt);
}

void X11Keymap::reloadIfChanged() {
  if (serverSymbolsName() != symbolsName_) reload();
}

unsigned long X11Keymap::serverSymbolsName() const {
  std::unique_ptr<XkbDescRec, XkbDescDeleter> desc(XkbAllocKeyboard());
  if (!desc) return 0;
  desc->device_spec = XkbUseCoreKbd;
  if (XkbGetNames(connection_.display, XkbSymbolsNameMask, desc.get()) != Success || !desc->names)
    return 0;
  return desc->names->symbols;
}

uint32_t X11Keymap::currentGroup() const {
  XkbStateRec state{};
  if (XkbGetState(connection_.display, XkbUseCoreKbd, &state) != Success) return 0;
  const xkb_layout_index_t layouts = keymap_ ? xkb_keymap_num_layouts(keymap_.get()) : 1;
  return layouts == 0 ? 0 : static_cast<uint32_t>(state.group) % layouts;
}

std::optional<uint32_t> X11Keymap::keycodeFor(int virtualKey, uint32_t group) const {
  if (!keymap_) return std::nullopt;
  if (virtualKey == kVirtualKeyOption) {
    const uint32_t key = modifiers(group).optionKeycode;
    return key ? std::optional<uint32_t>(key) : std::nullopt;
  }
  // Clear has no key of its own on a PC keyboard; post it only where the keymap
  // gives some key the Clear symbol.
  if (virtualKey == kVirtualKeyClear) return keyWithSymbol(XKB_KEY_Clear, group, nullptr);
  const auto name = keyNameForVirtualKey(virtualKey);
  if (!name) return std::nullopt;
  return keyByName(keymap_.get(), std::string(*name).c_str());
}

std::optional<uint32_t> X11Keymap::keyWithSymbol(uint32_t keysym, uint32_t group,
                                                 const char* preferredName) const {
  xkb_keymap* keymap = keymap_.get();
  const auto givesSymbol = [&](xkb_keycode_t key) {
    const xkb_keysym_t* syms = nullptr;
    const int count =
        xkb_keymap_key_get_syms_by_level(keymap, key, layoutOfKey(keymap, key, group), 0, &syms);
    return count == 1 && syms[0] == keysym;
  };
  if (preferredName) {
    if (const auto key = keyByName(keymap, preferredName); key && givesSymbol(*key)) return key;
  }
  for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap); key <= xkb_keymap_max_keycode(keymap);
       ++key) {
    if (givesSymbol(key)) return key;
  }
  return std::nullopt;
}

bool X11Keymap::groupHasThirdLevel(uint32_t group) const {
  xkb_keymap* keymap = keymap_.get();
  for (const char* name : {"AE01", "AE02", "AE05", "AD01", "AD03", "AC01", "AB01", "TLDE"}) {
    if (const auto key = keyByName(keymap, name)) {
      if (xkb_keymap_num_levels_for_key(keymap, *key, layoutOfKey(keymap, *key, group)) >= 3)
        return true;
    }
  }
  return false;
}

X11Keymap::Modifiers X11Keymap::computeModifiers(uint32_t group) const {
  xkb_keymap* keymap = keymap_.get();
  Modifiers result;
  std::optional<uint32_t> option;
  if (groupHasThirdLevel(group)) option = keyWithSymbol(XKB_KEY_ISO_Level3_Shift, group, "RALT");
  if (!option) option = keyByName(keymap, "LALT");
  result.optionKeycode = option.value_or(0);

  // The modifiers that pressing each key sets, from a scratch state fed with the key.
  const auto maskOf = [&](std::optional<uint32_t> key) -> uint32_t {
    if (!key) return 0;
    StatePtr state(xkb_state_new(keymap));
    if (!state) return 0;
    xkb_state_update_mask(state.get(), 0, 0, 0, 0, 0, group);
    xkb_state_update_key(state.get(), *key, XKB_KEY_DOWN);
    return xkb_state_serialize_mods(state.get(), XKB_STATE_MODS_DEPRESSED);
  };
  result.shiftMask = maskOf(keyByName(keymap, "LFSH"));
  result.controlMask = maskOf(keyByName(keymap, "LCTL"));
  result.commandMask = maskOf(keyByName(keymap, "LWIN"));
  result.optionMask = maskOf(option);
  // The poster locks the Lock modifier itself, whatever key the keymap gives it.
  const xkb_mod_index_t lock = xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_CAPS);
  result.capsLockMask = lock == XKB_MOD_INVALID ? 0 : (1u << lock);
  return result;
}

const X11Keymap::Modifiers& X11Keymap::modifiers(uint32_t group) const {
  auto& slot = modifiers_[group % modifiers_.size()];
  if (!slot) slot = computeModifiers(group);
  return *slot;
}

}  // namespace platform::x11
