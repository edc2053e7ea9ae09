#pragma once
// The desktop services the keyboard needs beyond Qt: posting keystrokes and clicks,
// reading the keyboard layout, window effects, speech, sounds, the status-bar item and
// a few system facts. Each service is a narrow interface with an X11 backend
// (platform/x11/) and a recording fake (platform/fake/) for the tests.
//
// Key codes are macOS virtual key codes throughout the program (0 = the key where
// "A" sits, 49 = Space, 56 = Shift, ...); the backends map them to the key at the
// same place on the PC keyboard.

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

class QMenu;
class QWidget;

namespace platform {

// Modifier-state bits of a caption lookup, summed. Option is the left Option key (Alt);
// RightOption the right one (AltGr where the layout has a third level, else Alt).
enum ModifierBit : int {
  Command = 1,
  Shift = 2,
  CapsLock = 4,
  Option = 8,
  Control = 16,
  RightOption = 64,
};

// Virtual key codes of the modifier keys.
enum ModifierKey : int {
  VkCommand = 55,
  VkShift = 56,
  VkCapsLock = 57,
  VkOption = 58,
  VkControl = 59,
  VkRightOption = 61,
};

// The modifiers a keyboard window latches. Option is the left Option key (Alt), RightOption
// the right one (AltGr where the layout has a third level, else Alt): two latches.
enum class LatchModifier { Shift, Option, Control, Command, Lock, RightOption };

// Posts keyboard and mouse events into the system's event stream; they reach the
// application that has the keyboard focus. Every call returns false (and posts nothing)
// when the key code has no key on this keyboard or the events could not be posted.
class KeyPoster {
 public:
  virtual ~KeyPoster() = default;

  // Key-down then key-up of `virtualKey`. `keyChar` is the character the caller means
  // (a UTF-16 code); X11 clients derive the character from key and state, so the X11
  // backend does not use it, but the fake records it.
  virtual bool pressKey(int keyChar, int virtualKey) = 0;
  // One event: the key-down when `down`, else the key-up. For Caps Lock (57) a down
  // locks the system's Caps Lock and an up unlocks it, whatever the current lock state.
  virtual bool pressKey(int keyChar, int virtualKey, bool down) = 0;

  // One key-down or key-up of the modifier key. Shift and Control post Shift and
  // Control; Option (the left one) posts Alt on every layout, so that menu mnemonics and
  // the window manager's Alt shortcuts can be sent; the right Option posts the key that
  // selects the layout's third level (AltGr) where the layout has one, else Alt; Command
  // posts Super.
  virtual bool pressShiftKey(bool down) = 0;
  virtual bool pressOptionKey(bool down) = 0;
  virtual bool pressRightOptionKey(bool down) = 0;
  virtual bool pressControlKey(bool down) = 0;
  virtual bool pressCommandKey(bool down) = 0;

  // The modifier that ordinary applications use for their cut/copy/paste/select-all
  // shortcuts (Control on Linux desktops): one key-down or key-up. While it is held, a
  // pressKey() of a letter `keyChar` goes to the key that types that letter in the
  // current layout (applications match these shortcuts by the letter, so Paste is
  // Control+V on Dvorak too), else in another layout of the keymap; where no layout has
  // the letter (Russian alone), to a key the poster gives the letter until releaseAll(),
  // and only when it cannot, to the key at `virtualKey`.
  virtual bool pressShortcutKey(bool down) = 0;

  // One key-down or key-up of a latched modifier's key (Caps Lock: lock or unlock).
  bool pressModifier(LatchModifier modifier, bool down);

  // One mouse event at global screen position `pos`: the pointer moves there when
  // `movePointer`, and the primary and secondary buttons take the given states
  // (a button whose state changes gets its press or release).
  virtual bool mouseClick(QPoint pos, bool movePointer, bool button1Down, bool button2Down) = 0;

  // Releases every key that this poster holds down and unlocks Caps Lock if it locked
  // it, so that nothing stays held after the program ends.
  virtual void releaseAll() = 0;
};

// The keyboard layout now selected in the system, and the state of its Caps Lock. Emits
// layoutChanged (coalesced) when the layout or the keymap changes, capsLockChanged when
// the Caps Lock is locked or unlocked, by this program, another one or the hardware
// keyboard.
class KeyboardLayout : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // The layout's name (for example "English (US)"); empty when it cannot be read.
  virtual QString layoutName() const = 0;
  // The text that the key `virtualKey` types in the current layout with the modifiers
  // of `modifierState` (sum of ModifierBit) held; dead keys give their spacing character.
  // Empty for an unknown key or a key that types nothing. `keyAction` is the macOS key
  // action (3 = display); it does not change the result on X11.
  virtual QString textForKeyCode(int virtualKey, int keyAction, int modifierState) const = 0;
  // Whether the right Option key posts the key that chooses the layout's third level
  // (AltGr) in the current layout; otherwise it posts Alt, as the left one always does.
  virtual bool rightOptionChoosesThirdLevel() const = 0;
  // Whether the system's Caps Lock is locked, as the system last reported it.
  virtual bool capsLocked() const = 0;

 Q_SIGNALS:
  void layoutChanged();
  // Reported from the event loop once the system has told of the change, never from
  // inside a posting call.
  void capsLockChanged();
};

// Window-level effects the window system applies to our top-level windows.
class WindowEffects {
 public:
  virtual ~WindowEffects() = default;
  // 0 opaque ... 255 fully transparent; values outside are clamped. Opacity = 1 - v/255.
  virtual bool setTransparency(QWidget* window, int value) = 0;
  // Keeps the window above ordinary windows.
  virtual void setFloating(QWidget* window, bool floating) = 0;
  // Shows the window on every workspace.
  virtual void setAllWorkspaces(QWidget* window, bool all) = 0;
  // A no-focus window is never activated by a click: the application being typed into
  // keeps the keyboard focus. Switching it off lets the window take the focus.
  virtual void setNoFocus(QWidget* window, bool noFocus) = 0;
  // Brings the window (and so this program) to the front and gives it the focus. The
  // window of another program that had the focus is remembered for giveFocusBack().
  virtual void activate(QWidget* window) = 0;
  // Makes the window a no-focus window again and hands the focus back to the window of
  // another program that had it before the last activate().
  virtual void giveFocusBack(QWidget* window) = 0;
  // Hands a move of the window by the pointer to the window manager, as a drag of a title
  // bar with button 1 held at `globalPointer` does. False when no window manager moves
  // windows this way; the caller then follows the pointer itself.
  virtual bool startMove(QWidget* window, QPointF globalPointer) = 0;
  // The window stays on screen while the desktop is shown (a panel's "show desktop",
  // which takes every application's windows away): a keyboard is needed there too.
  virtual void keepShownWithDesktop(QWidget* window) = 0;
  // Whether the desktop is being shown that way now.
  virtual bool showingDesktop() const = 0;
  // Whether the window manager may move the window for the user (its own drags and keys,
  // Alt and a drag among them); a window of a fixed size it does not resize either.
  virtual void setMovable(QWidget* window, bool movable) = 0;
  // Brings back a shown window that the window manager minimised (as the window system
  // asks programs to: by mapping it again).
  virtual void deiconify(QWidget* window) = 0;
  // Stacks the shown top-level `window` above the keyboard window `keyboard`, which
  // floats above every other window of ours. The default only raises it.
  virtual void stackAbove(QWidget* window, QWidget* keyboard);
  // Sends the window system every request made so far, so that a window just shown
  // reaches the screen while the program goes on with work that asks it nothing.
  virtual void flush() = 0;
};

// A loaded sound, decoded once; plays from memory. Silent without an audio device.
class Sound {
 public:
  virtual ~Sound() = default;
  virtual void setVolume(int volume) = 0;  // 0..100
  virtual int volume() const = 0;
  virtual void play() = 0;
};

class SoundService {
 public:
  virtual ~SoundService() = default;
  // Decodes a WAV or MP3 file; nullptr when it is missing or unreadable.
  virtual std::shared_ptr<Sound> load(const QString& path) = 0;
  // True while the sound server has not answered the service. The audio library's
  // clean-up at the process's exit would wait for that answer, so the program then ends
  // without it.
  virtual bool awaitsServer() const { return false; }
};

// Speech synthesis with the default voice.
class SpeechService {
 public:
  virtual ~SpeechService() = default;
  // Speaks `text`; `interrupt` cuts off what is being spoken. `literal` spells the text
  // character by character. Returns false when no speech engine could be used.
  virtual bool speak(const QString& text, bool interrupt, bool literal) = 0;
  virtual void stop() = 0;
  // Gets the speech engine ready in the background, so that the first utterance is not
  // held up while the speech service starts. speak() does the same when needed.
  virtual void prepare() {}
  // Ends speech for the quit: what is being spoken stops and the engine is let go, without
  // waiting more than a moment for a speech service that does not answer.
  virtual void shutdown() {}
  // True while the speech engine, or the sound server it plays through, has not answered:
  // the libraries' clean-up at the process's exit would wait for it, so the program then
  // ends without it.
  virtual bool awaitsServer() const { return false; }
};

// The status-bar item (a system-tray icon) with its menu.
class StatusItem : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  virtual void setImage(const QImage& image) = 0;
  virtual void setToolTip(const QString& text) = 0;
  // The menu stays owned by the caller and must outlive the item or be replaced first.
  virtual void setMenu(QMenu* menu) = 0;
  // A disabled item ignores clicks and offers no menu.
  virtual void setEnabled(bool enabled) = 0;
  virtual bool isEnabled() const = 0;
  // Removes the item from the status bar; further calls do nothing.
  virtual void close() = 0;
  virtual bool isClosed() const = 0;

 Q_SIGNALS:
  void action();
  void doubleAction();
  // The status area that showed the item went away (the program that hosts it ended):
  // the item is out of sight, though it stays open.
  void hostLost();
};

class StatusBar {
 public:
  virtual ~StatusBar() = default;
  // False when the desktop has no status area (the item is then created but unseen).
  virtual bool isAvailable() const = 0;
  virtual std::unique_ptr<StatusItem> createItem() = 0;
};

// Facts about the system and the pointer.
class SystemInfo {
 public:
  virtual ~SystemInfo() = default;
  // The system version as "major.minor" (the program's compatibility version).
  virtual QString systemVersion() const = 0;
  // Program name of the window that has the focus (empty when unknown).
  virtual QString frontProcessName() const = 0;
  // Global pointer position and whether the primary button is held, anywhere on screen.
  virtual QPoint pointerPosition() const = 0;
  virtual bool pointerButtonDown() const = 0;
  // Blocks for `ms` milliseconds without handling events.
  virtual void delay(int ms) = 0;
};

// Runs the program's own helper scripts: fixed programs with fixed arguments, no shell.
class ScriptRunner {
 public:
  virtual ~ScriptRunner() = default;
  enum class Script { OpenAccessibilitySettings, BeforeDashboard };
  // False when there was nothing to start (no settings program installed).
  virtual bool run(Script script) = 0;
};

// Spell checking with the desktop's dictionaries.
class SpellDictionary {
 public:
  virtual ~SpellDictionary() = default;
  // The language of the dictionary ("en_US").
  virtual QString language() const = 0;
  // Whether the word is spelled right by this dictionary.
  virtual bool isSpelledRight(const QString& word) const = 0;
  // The dictionary's suggestions for a word, best first.
  virtual QStringList suggestions(const QString& word) const = 0;
};

class SpellChecker {
 public:
  virtual ~SpellChecker() = default;
  // The dictionary of the first of `languages` ("de_DE", "de", "en_US", ...) that has
  // one; nullptr when none has one or no spell checker is installed.
  virtual std::unique_ptr<SpellDictionary> openDictionary(const QStringList& languages) = 0;
};

// All services, chosen once at start-up.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual KeyPoster& keys() = 0;
  virtual KeyboardLayout& layout() = 0;
  virtual WindowEffects& effects() = 0;
  virtual SoundService& sounds() = 0;
  virtual SpeechService& speech() = 0;
  virtual StatusBar& statusBar() = 0;
  virtual SystemInfo& system() = 0;
  virtual ScriptRunner& scripts() = 0;
  virtual SpellChecker& spelling() = 0;

  // "x11" or "fake".
  virtual QString backendName() const = 0;

  // Creates the backend for the running Qt platform: x11 on xcb, the fake on any other
  // platform (offscreen in the tests) or when ORVANTA_PLATFORM=fake. Call after the
  // QApplication exists.
  static std::unique_ptr<Platform> create();

  // The program's one platform, installed by main() (and by test fixtures).
  static Platform& instance();
  static bool hasInstance();
  static void install(Platform* platform);  // not owned; nullptr uninstalls
};

}  // namespace platform
