#pragma once
// Recording stand-ins for every platform service, for the tests: each call is kept in
// order so that a test can assert on what the program asked of the system. They need
// no X server and no audio device. A test reaches them through FakePlatform::current()
// once the fake is installed as the program's platform.
#include <QHash>
#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/Platform.h"

namespace platform {

// Records every posted event and simulates what the system would hold: the keys
// that are down and the Caps Lock state.
class FakeKeyPoster : public KeyPoster {
 public:
  enum class Kind {
    Key,      // pressKey(keyChar, virtualKey): a down and an up
    KeyDown,  // pressKey(keyChar, virtualKey, true)
    KeyUp,    // pressKey(keyChar, virtualKey, false)
    Shift,
    Option,
    RightOption,
    Control,
    Command,
    Shortcut,  // the shortcut modifier (Control)
    Mouse,
    ReleaseAll,
  };
  struct Call {
    Kind kind = Kind::Key;
    int keyChar = 0;
    int virtualKey = -1;  // the key's code; the modifier's code for Shift ... Shortcut
    bool down = false;
    QPoint point;
    bool movePointer = false;
    bool button1Down = false;
    bool button2Down = false;
  };

  bool pressKey(int keyChar, int virtualKey) override;
  bool pressKey(int keyChar, int virtualKey, bool down) override;
  bool pressShiftKey(bool down) override;
  bool pressOptionKey(bool down) override;
  bool pressRightOptionKey(bool down) override;
  bool pressControlKey(bool down) override;
  bool pressCommandKey(bool down) override;
  bool pressShortcutKey(bool down) override;
  bool mouseClick(QPoint pos, bool movePointer, bool button1Down, bool button2Down) override;
  void releaseAll() override;

  const std::vector<Call>& calls() const { return calls_; }
  // The characters of the plain key presses and key-downs, in order (modifier keys and
  // Caps Lock excluded): what a receiving text field would roughly see.
  QString typedText() const;

  // Keys held down now (virtual key codes; the shortcut modifier counts as Control).
  const std::set<int>& heldKeys() const { return held_; }
  bool isHeld(int virtualKey) const { return held_.count(virtualKey) != 0; }
  bool capsLocked() const { return capsLocked_; }
  // Sets the system's Caps Lock as if the user had locked it on the hardware keyboard.
  void setSystemCapsLock(bool locked);
  // Told every change of the Caps Lock, whoever made it.
  void setCapsLockListener(std::function<void(bool locked)> listener) {
    capsLockListener_ = std::move(listener);
  }
  bool pointerButton1Down() const { return button1_; }
  bool pointerButton2Down() const { return button2_; }

  // While failing, every call posts nothing, records nothing and returns false, as when
  // the system refuses the events. Virtual keys outside 0..127 always fail.
  void setFailing(bool failing) { failing_ = failing; }
  void clear() { calls_.clear(); }

 private:
  bool modifier(Kind kind, int virtualKey, bool down);
  void setCaps(bool locked, bool byUs);

  std::vector<Call> calls_;
  std::set<int> held_;
  bool capsLocked_ = false;
  bool capsLockedByUs_ = false;
  std::function<void(bool)> capsLockListener_;
  bool button1_ = false;
  bool button2_ = false;
  bool failing_ = false;
};

// A layout with a settable name and text table. Without entries of its own it types
// like a US keyboard for the character keys (virtual keys 0..50) and the keypad's
// decimal key (65, "."): Shift gives the
// shifted character, Caps Lock upper-case letters; Command, both Options and Control do
// not change the default text. Its Caps Lock is the fake key poster's (FakePlatform ties
// them together).
class FakeKeyboardLayout : public KeyboardLayout {
  Q_OBJECT
 public:
  FakeKeyboardLayout();

  QString layoutName() const override { return name_; }
  QString textForKeyCode(int virtualKey, int keyAction, int modifierState) const override;
  // False (the right Option is Alt) until set.
  bool rightOptionChoosesThirdLevel() const override { return optionThirdLevel_; }
  void setRightOptionChoosesThirdLevel(bool thirdLevel) { optionThirdLevel_ = thirdLevel; }
  bool capsLocked() const override { return capsLocked_; }
  // The system's Caps Lock changed: capsLocked() answers the new state at once, and
  // capsLockChanged follows from the event loop, as the system reports it.
  void reportCapsLock(bool locked);

  // Switches to another layout: a name and its text entries, (virtual key, modifier
  // state) -> text. An entry overrides the default text for exactly that state. Emits
  // layoutChanged.
  void setLayout(const QString& name, const std::map<std::pair<int, int>, QString>& entries);
  // Renames the layout, keeping its entries; emits layoutChanged.
  void setLayoutName(const QString& name);
  // Adds or replaces one entry without announcing a change (for a test's set-up).
  void setText(int virtualKey, int modifierState, const QString& text);

 private:
  QString name_;
  std::map<std::pair<int, int>, QString> entries_;
  bool optionThirdLevel_ = false;
  bool capsLocked_ = false;
};

class FakeWindowEffects : public WindowEffects {
 public:
  enum class Kind {
    Transparency,
    Floating,
    AllWorkspaces,
    NoFocus,
    Activate,
    GiveFocusBack,
    StartMove,
    KeepShownWithDesktop,
    Deiconify,
    Movable
  };
  struct Call {
    Kind kind = Kind::Transparency;
    QPointer<QWidget> window;
    int value = 0;  // the clamped transparency, or 1/0 for the on/off effects
  };

  // Applies the opacity to the window as the real backend does, so that
  // windowOpacity() shows it.
  bool setTransparency(QWidget* window, int value) override;
  void setFloating(QWidget* window, bool floating) override;
  void setAllWorkspaces(QWidget* window, bool all) override;
  void setNoFocus(QWidget* window, bool noFocus) override;
  void activate(QWidget* window) override;
  void giveFocusBack(QWidget* window) override;
  // Recorded; there is no window manager to take the move.
  bool startMove(QWidget* window, QPointF globalPointer) override;
  void keepShownWithDesktop(QWidget* window) override;
  void deiconify(QWidget* window) override;
  void setMovable(QWidget* window, bool movable) override;
  bool showingDesktop() const override { return showingDesktop_; }
  void setShowingDesktop(bool on) { showingDesktop_ = on; }
  void flush() override {}

  const std::vector<Call>& calls() const { return calls_; }
  // The value of the latest call of that kind for the window, or -1 when none.
  int last(Kind kind, const QWidget* window) const;
  void clear() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
  bool showingDesktop_ = false;
};

// Loads sounds with the real decoder, so that a missing or unreadable file gives
// nullptr as it does in the program, but plays nothing: each play is recorded with the
// volume the sound had.
class FakeSoundService : public SoundService {
 public:
  struct Play {
    QString path;
    int volume = 0;
  };
  struct Log {
    std::vector<QString> loads;  // every load asked for, found or not
    std::vector<Play> plays;
  };

  FakeSoundService();
  std::shared_ptr<Sound> load(const QString& path) override;

  const std::vector<QString>& loads() const { return log_->loads; }
  const std::vector<Play>& plays() const { return log_->plays; }
  // The paths played, in order, by file name only ("ClickWave.wav").
  QStringList playedNames() const;
  void clear();

 private:
  std::shared_ptr<Log> log_;
};

class FakeSpeechService : public SpeechService {
 public:
  struct Utterance {
    QString text;
    bool interrupt = false;
    bool literal = false;
  };

  // Records the utterance and returns true; while failing, records nothing and
  // returns false, as when no speech engine can be used.
  bool speak(const QString& text, bool interrupt, bool literal) override;
  void stop() override { ++stops_; }
  void prepare() override { ++prepares_; }

  void setFailing(bool failing) { failing_ = failing; }
  const std::vector<Utterance>& utterances() const { return utterances_; }
  int stops() const { return stops_; }
  int prepares() const { return prepares_; }
  void clear();

 private:
  std::vector<Utterance> utterances_;
  int stops_ = 0;
  int prepares_ = 0;
  bool failing_ = false;
};

// A status-bar item that keeps what it was given; click() and doubleClick() stand for
// the user's clicks on it.
class FakeStatusItem : public StatusItem {
  Q_OBJECT
 public:
  using StatusItem::StatusItem;

  void setImage(const QImage& image) override;
  void setToolTip(const QString& text) override;
  void setMenu(QMenu* menu) override;
  void setEnabled(bool enabled) override;
  bool isEnabled() const override { return enabled_; }
  void close() override;
  bool isClosed() const override { return closed_; }

  const QImage& image() const { return image_; }
  const QString& toolTip() const { return toolTip_; }
  QMenu* menu() const { return menu_; }
  // The menu a click would open now: none while the item is disabled or closed.
  QMenu* menuOnClick() const;
  int closeCalls() const { return closeCalls_; }

  // The user's single and double click; ignored while disabled or closed.
  void click();
  void doubleClick();
  // The status area's host ends.
  void loseHost() { Q_EMIT hostLost(); }

 private:
  QImage image_;
  QString toolTip_;
  QPointer<QMenu> menu_;
  bool enabled_ = true;
  bool closed_ = false;
  int closeCalls_ = 0;
};

class FakeStatusBar : public StatusBar {
 public:
  bool isAvailable() const override { return available_; }
  std::unique_ptr<StatusItem> createItem() override;

  void setAvailable(bool available) { available_ = available; }
  // Every item created so far that still exists, in order of creation.
  std::vector<FakeStatusItem*> items() const;
  // The items that are shown in the status bar: alive and not closed.
  std::vector<FakeStatusItem*> shownItems() const;
  int createdCount() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<QPointer<FakeStatusItem>> items_;
  bool available_ = true;
};

class FakeSystemInfo : public SystemInfo {
 public:
  QString systemVersion() const override { return version_; }
  QString frontProcessName() const override { return frontProcess_; }
  QPoint pointerPosition() const override { return pointer_; }
  bool pointerButtonDown() const override { return buttonDown_; }
  // Records the delay and returns at once.
  void delay(int ms) override { delays_.push_back(ms); }

  void setSystemVersion(const QString& version) { version_ = version; }
  void setFrontProcessName(const QString& name) { frontProcess_ = name; }
  void setPointerPosition(QPoint pos) { pointer_ = pos; }
  void setPointerButtonDown(bool down) { buttonDown_ = down; }
  const std::vector<int>& delays() const { return delays_; }
  void clear() { delays_.clear(); }

 private:
  QString version_ = QStringLiteral("10.15");
  QString frontProcess_;
  QPoint pointer_;
  bool buttonDown_ = false;
  std::vector<int> delays_;
};

class FakeScriptRunner : public ScriptRunner {
 public:
  bool run(Script script) override {
    runs_.push_back(script);
    return available_;
  }
  // Whether run() finds something to start; true at first.
  void setAvailable(bool available) { available_ = available; }
  const std::vector<Script>& runs() const { return runs_; }
  void clear() { runs_.clear(); }

 private:
  std::vector<Script> runs_;
  bool available_ = true;
};

// A spell checker with the dictionaries a test gives it: each knows a few words, exactly as
// written, and answers fixed suggestions. Every request is recorded in order, also those
// of dictionaries still open after clear().
class FakeSpellChecker : public SpellChecker {
 public:
  enum class Kind {
    Open,     // openDictionary(languages): `language` is the one opened, empty when none
    Check,    // isSpelledRight(word) of the dictionary of `language`
    Suggest,  // suggestions(word) of the dictionary of `language`
  };
  struct Call {
    Kind kind = Kind::Open;
    QStringList languages;  // Open: the languages asked for
    QString language;
    QString word;
  };

  FakeSpellChecker();
  std::unique_ptr<SpellDictionary> openDictionary(const QStringList& languages) override;

  // Gives `language` a dictionary that knows `words`; `suggestions` are its answers for
  // the words it lists (none for the others). Dictionaries opened before keep their words.
  void setDictionary(const QString& language, const QStringList& words,
                     const QHash<QString, QStringList>& suggestions = {});
  // No language has a dictionary any more, as without a spell checker; none at first.
  void removeDictionaries();

  const std::vector<Call>& calls() const { return log_->calls; }
  // The words checked, in order.
  QStringList checkedWords() const;
  void clear() { log_->calls.clear(); }

  // What one dictionary knows.
  struct Words {
    QSet<QString> known;
    QHash<QString, QStringList> suggestions;
  };

 private:
  struct Log {
    std::vector<Call> calls;
  };
  std::map<QString, std::shared_ptr<const Words>> dictionaries_;
  std::shared_ptr<Log> log_;
};

class FakePlatform : public Platform {
 public:
  FakePlatform();
  ~FakePlatform() override;

  FakeKeyPoster& keys() override { return keys_; }
  FakeKeyboardLayout& layout() override { return layout_; }
  FakeWindowEffects& effects() override { return effects_; }
  FakeSoundService& sounds() override { return sounds_; }
  FakeSpeechService& speech() override { return speech_; }
  FakeStatusBar& statusBar() override { return statusBar_; }
  FakeSystemInfo& system() override { return system_; }
  FakeScriptRunner& scripts() override { return scripts_; }
  FakeSpellChecker& spelling() override { return spelling_; }
  QString backendName() const override { return QStringLiteral("fake"); }

  // The installed platform as the fake; aborts when the installed one is not the fake.
  static FakePlatform& current();

  // Forgets every recorded call; the simulated state (held keys, layout, settings) stays.
  void clear();

 private:
  FakeKeyPoster keys_;
  FakeKeyboardLayout layout_;
  FakeWindowEffects effects_;
  FakeSoundService sounds_;
  FakeSpeechService speech_;
  FakeStatusBar statusBar_;
  FakeSystemInfo system_;
  FakeScriptRunner scripts_;
  FakeSpellChecker spelling_;
};

}  // namespace platform
