#include "platform/x11/X11KeyboardLayout.h"

#include <QCoreApplication>
#include <QTimer>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <utility>

#include "platform/x11/X11Keymap.h"

namespace platform::x11 {
namespace {

// The start of an XKB state-notify event as it comes off the wire (xcb's own header
// does not compile as C++); the other XKB events share its first nine bytes.
struct XkbStateNotifyWire {
  uint8_t responseType;
  uint8_t xkbType;
  uint16_t sequence;
  uint32_t time;
  uint8_t deviceId;
  uint8_t mods, baseMods, latchedMods, lockedMods;
  uint8_t group;
  int16_t baseGroup, latchedGroup;
  uint8_t lockedGroup, compatState, grabMods, compatGrabMods, lookupMods, compatLookupMods;
  uint16_t pointerButtons;
  uint16_t changed;
};
static_assert(offsetof(XkbStateNotifyWire, group) == 13);
static_assert(offsetof(XkbStateNotifyWire, changed) == 26);

struct XkbStateDeleter {
  void operator()(xkb_state* state) const { xkb_state_unref(state); }
};

// Dead keys show the spacing form of their accent.
constexpr std::array kDeadKeys{
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_grave, u'`'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_acute, u'\u00B4'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_circumflex, u'^'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_tilde, u'~'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_perispomeni, u'~'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_macron, u'\u00AF'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_breve, u'\u02D8'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_abovedot, u'\u02D9'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_diaeresis, u'\u00A8'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_abovering, u'\u00B0'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_doubleacute, u'\u02DD'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_caron, u'\u02C7'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_cedilla, u'\u00B8'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_ogonek, u'\u02DB'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_iota, u'\u037A'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_belowdot, u'.'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_hook, u'\u02C0'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_horn, u'\u02BC'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_stroke, u'/'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_abovecomma, u'\u02BC'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_abovereversedcomma, u'\u02BD'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_semivoiced_sound, u'\u309C'},
    std::pair<xkb_keysym_t, char16_t>{XKB_KEY_dead_voiced_sound, u'\u309B'},
};

QString textOfKeysym(xkb_keysym_t keysym) {
  for (const auto& [dead, spacing] : kDeadKeys) {
    if (dead == keysym) return QString(QChar(spacing));
  }
  std::array<char, 16> utf8{};
  if (xkb_keysym_to_utf8(keysym, utf8.data(), utf8.size()) <= 0) return {};
  const QString text = QString::fromUtf8(utf8.data());
  // Keys such as Return or Tab map to control characters: they show no text.
  if (text.isEmpty() || text.front().unicode() < 0x20 || text.front().unicode() == 0x7f) return {};
  return text;
}

}  // namespace

X11KeyboardLayout::X11KeyboardLayout(X11Keymap& keymap, QObject* parent)
    : KeyboardLayout(parent), keymap_(keymap) {
  // A new keymap (setxkbmap), a changed map or changed names, a switch of the layout
  // group or a change of the locked modifiers: these keep the keymap, the group and the
  // Caps Lock state current without asking the server.
  Display* display = keymap_.display();
  if (XkbStateRec state{}; XkbGetState(display, XkbUseCoreKbd, &state) == Success)
    capsLocked_ = (state.locked_mods & LockMask) != 0;
  constexpr unsigned long kKeymapEvents =
      XkbNewKeyboardNotifyMask | XkbMapNotifyMask | XkbNamesNotifyMask;
  XkbSelectEvents(display, XkbUseCoreKbd, kKeymapEvents, kKeymapEvents);
  XkbSelectEventDetails(display, XkbUseCoreKbd, XkbNamesNotify,
                        XkbSymbolsNameMask | XkbGroupNamesMask,
                        XkbSymbolsNameMask | XkbGroupNamesMask);
  constexpr unsigned long kStateEvents = XkbGroupStateMask | XkbModifierLockMask;
  XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, kStateEvents, kStateEvents);
  XFlush(display);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

X11KeyboardLayout::~X11KeyboardLayout() {
  if (auto* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool X11KeyboardLayout::nativeEventFilter(const QByteArray& eventType, void* message,
                                          qintptr* /*result*/) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != keymap_.xkbEventBase()) return false;
  // Every XKB event carries its kind in the second byte and its device in the ninth.
  const auto* state = static_cast<const XkbStateNotifyWire*>(message);
  if (state->deviceId != keymap_.deviceId()) return false;
  switch (state->xkbType) {
    case XkbNewKeyboardNotify:
    case XkbMapNotify:
    case XkbNamesNotify:
      scheduleUpdate(true);
      break;
    case XkbStateNotify:
      if (state->changed & XkbGroupStateMask) {
        keymap_.setGroup(state->group);
        scheduleUpdate(false);
      }
      if (state->changed & XkbModifierLockMask) setCapsLocked((state->lockedMods & LockMask) != 0);
      break;
    default:
      break;
  }
  return false;  // Qt keeps its own keymap from the same events
}

void X11KeyboardLayout::scheduleUpdate(bool reloadKeymap) {
  reloadPending_ = reloadPending_ || reloadKeymap;
  if (updatePending_) return;
  // One notification for a burst of events: setxkbmap sends several.
  updatePending_ = true;
  QTimer::singleShot(0, this, [this] {
    updatePending_ = false;
    if (std::exchange(reloadPending_, false)) {
      keymap_.reload();
    }
    emit layoutChanged();
  });
}

void X11KeyboardLayout::setCapsLocked(bool locked) {
  if (locked == capsLocked_) return;
  capsLocked_ = locked;
  if (std::exchange(capsReportPending_, true)) return;
  // Reported once the event has been handled, as a layout change is; listeners compare
  // their state with capsLocked() then.
  QTimer::singleShot(0, this, [this] {
    capsReportPending_ = false;
    emit capsLockChanged();
  });
}

QString X11KeyboardLayout::layoutName() const {
  xkb_keymap* keymap = keymap_.keymap();
  if (!keymap) return {};
  const uint32_t group = keymap_.currentGroup();
  const char* name = xkb_keymap_layout_get_name(keymap, group);
  return name ? QString::fromUtf8(name) : QString();
}

QString X11KeyboardLayout::textForKeyCode(int virtualKey, int /*keyAction*/,
                                          int modifierState) const {
  xkb_keymap* keymap = keymap_.keymap();
  if (!keymap) return {};
  const uint32_t group = keymap_.currentGroup();
  const auto key = keymap_.keycodeFor(virtualKey, group);
  if (!key) return {};
  if (X11Keymap::isKeypadNumber(virtualKey)) {
    const auto keysym = keymap_.fixedKeysymFor(virtualKey, group);
    return keysym ? textOfKeysym(*keysym) : QString();
  }
  const X11Keymap::Modifiers& modifiers = keymap_.modifiers(group);
  uint32_t depressed = 0;
  if (modifierState & Shift) depressed |= modifiers.shiftMask;
  if (modifierState & Control) depressed |= modifiers.controlMask;
  if (modifierState & Option) depressed |= modifiers.optionMask;
  if (modifierState & RightOption) depressed |= modifiers.rightOptionMask;
  if (modifierState & Command) depressed |= modifiers.commandMask;
  const uint32_t locked = (modifierState & CapsLock) ? modifiers.capsLockMask : 0;

  std::unique_ptr<xkb_state, XkbStateDeleter> state(xkb_state_new(keymap));
  if (!state) return {};
  xkb_state_update_mask(state.get(), depressed, 0, locked, 0, 0, group);
  // One keysym, not the key's UTF-8: that would apply Control's control-character rule.
  return textOfKeysym(xkb_state_key_get_one_sym(state.get(), *key));
}

bool X11KeyboardLayout::rightOptionChoosesThirdLevel() const {
  xkb_keymap* keymap = keymap_.keymap();
  if (!keymap) return false;
  return keymap_.modifiers(keymap_.currentGroup()).rightOptionIsThirdLevel;
}

}  // namespace platform::x11
