#pragma once
// The keyboard window's key input: what its keys post to the focused application, the
// modifier latches they share, the captions the layout gives the keys, the dwell and
// repeat of hover-to-click and key repeat, the edit keys, the notes controls, the sounds
// and the speech. The window's control handlers forward here
// (keyboard/window/InputHandlers.cpp); the window owns it and gives it what it drives:
// the controls, the settings, the window itself for its height and as the parent of its
// messages, the program's menu bar, the notes document, and the few things only the
// window does (KeyInputWindow).

#include <QString>

#include <functional>

#include "keyboard/base/KeySounds.h"
#include "keyboard/input/LatchSet.h"
#include "keyboard/layout/bottone.h"
#include "platform/Platform.h"

class KeyboardControls;
class KeyboardHost;
class NotesDocument;
class QWidget;
class Window;
struct Settings;

// What the key input asks of the keyboard window beyond its controls. The window answers
// with the parts it builds beside the key input (the key layout, the focus rule), which
// play the key input's sounds in turn; asking the window when they are needed keeps the
// order in which it builds them free.
class KeyInputWindow {
 public:
  // The Clear key's caption has changed: the caption's size follows it.
  virtual void clearCaptionChanged() = 0;
  // The notes panel closes: its controls hide and the window shrinks to the keys.
  virtual void closeNotesPanel() = 0;
  // Gives the focus where the focus rule says (keyboard/behaviour/FocusRule.h).
  virtual void updateFocus() = 0;

 protected:
  ~KeyInputWindow() = default;
};

class KeyInput : public KeySounds {
 public:
  using LatchKind = platform::LatchModifier;

  // The special keys, which post fixed keystrokes that do not follow the layout.
  enum class Special { Tab, Delete, Return, Space, Enter, Up, Down, Right, Left, Clear, Escape };
  // The toolbar's edit keys.
  enum class Edit { Cut, Copy, SelectAll, Paste };

  // `window` is the keyboard window whose `controls` these are; all of them last as long as
  // the window.
  KeyInput(Window& window, KeyboardControls& controls, Settings& settings, KeyboardHost& host,
           NotesDocument& notes, KeyInputWindow& around);

  // The modifier latches; the captions are looked up with their lookupState(), and their
  // bit sum uses the lookup's own bits (Command 1, Shift 2, Caps Lock 4, Option 8, the
  // right Option 64, Control 16).
  const LatchSet& latches() const { return latches_; }
  // The name of the layout the captions show.
  const QString& LinguaTastiera() const { return linguaTastiera_; }

  // Typing a key of the array: posts it with the latched modifiers held, plays the
  // click, speaks it when speaking is on, then releases Shift, the left and the right
  // Option (kept while the layout is "Unicode Hex Input"), Control and Command.
  void Scrivi(int index);
  // Posts a special key by its virtual key code (decimal text) with no character. Clear
  // ("71"), while it serves a character key of the layout, is typed as Scrivi types.
  void ScriviTastiSpeciali(const QString& keycode);
  // Toggles the modifier latch of "56", "58" (left Option), "61" (right Option), "59",
  // "57" or "55"; other texts do nothing. The two Option keys are two latches.
  void ScriviTastiModificatori(const QString& keycode);
  // Captions the character keys from the current layout and the latched modifiers.
  void LayoutTastiera();
  // Makes the Caps Lock latch, its key and the captions show the system's Caps Lock, now
  // and whenever it changes (the hardware keyboard, another program, an earlier run of
  // this one that ended without unlocking it).
  void FollowCapsLock();
  // Recaptions the keys at once whenever the system reports a layout whose name is not
  // the one they show (the layout timer's test, without waiting for its tick).
  void FollowLayoutReports();
  // When the layout's name differs from LinguaTastiera: recaptions, stores the name, true.
  bool RecaptionNewLayout();
  // The layout timer's tick: recaptions a new layout, else rests until the next report.
  void LayoutTick();

  // The key click, and the interface sounds named by SuonoONOFF, SuonoCOPYPASTE and
  // SuonoPREFZOOM; all silent unless SuonoTasto is on.
  void Suona() override;
  void suonaONOFFfinestra() override;
  void suonaCOPYPASTE() override;
  void suonaPREFZOOM() override;

  // Spells a key's text with the default voice; tells the user when speech fails.
  void PronunciaUSA(const QString& text);
  // Gets what the settings turn on ready in the background: the key click (so that the
  // sound server is asked) and the speech engine, so that the first click and the first
  // spoken key are heard as soon as the ones after them.
  void PrepareFeedback();
  // Tells the user that speech failed (window-modal over the keyboard). Tests put
  // their own in its place.
  std::function<void(QWidget* parent, const QString& message)> SpeechFailedMessage;
  // Reads the notes aloud: the selection, else the whole text.
  void SpeakNotes();

  // Types a text into the focused application: the clipboard gets the text, then the
  // paste shortcut is posted.
  void IncollaLabel(const QString& text);

  // Brings the program to the front: the window of ours that takes the focus (the
  // keyboard window never does) is activated once the event loop turns.
  void PortaInPrimoPiano();

  // The keys of the array: hover, press and release (a press taken over in key-repeat
  // mode returns true).
  void KeyEntered(bottone* key);
  void KeyLeft(bottone* key);
  bool KeyPressed(bottone* key);
  void KeyReleased(bottone* key);
  // The ticks of the dwell timers (the key, special key and modifier last rested on) and
  // of the repeat timers.
  void DwellTick();
  void SpecialDwellTick();
  void ModifierDwellTick();
  void RepeatDelayTick();
  void RepeatTick();

  // A special key's handlers.
  void SpecialEntered(bottone* key, Special special);
  void SpecialLeft(bottone* key);
  void SpecialClicked(Special special);
  bool SpecialPressed(bottone* key, Special special);
  void SpecialReleased(bottone* key);
  // Escape posts its key and releases the latches but Caps Lock; so does the space bar
  // released in key-repeat mode.
  void EscapeClicked();
  void SpaceReleased(bottone* key);

  // A modifier key's handlers: the hover with its dwell code, a click (its Value already
  // flipped by the click), and the clicks on the left and the right Option key.
  void ModifierEntered(bottone* key, const char* keycode);
  void ModifierLeft(bottone* key, LatchKind m);
  void ModifierClicked(LatchKind m, bool refresh);
  void LeftOptionClicked();
  void RightOptionClicked();

  // The edit keys' handlers and the dwell timer's tick.
  void EditEntered(BevelButton* key, Edit edit);
  void EditLeft(BevelButton* key);
  void EditClicked(Edit edit);
  void EditDwellTick();

  // The notes' disclosure triangle, and a change in the notes area.
  void NotesArrowClicked();
  void NotesTextChanged();

 private:
  bottone* ModifierKey(LatchKind m, int which) const;  // which 0 or 1; nullptr
  void ShowLatch(LatchKind m, bool pressed);
  // The latch of Caps Lock set as the system's lock stands; `refresh` re-captions.
  void SyncCapsLock(bool refresh);
  void PostShortcut(int keyChar, int virtualKey);
  // The text a key types: its caption without the display mark.
  static QString KeyText(const bottone* key);
  // Scrivi of a key that posts `virtualKey`: the key, the click, the speech, the release.
  void TypeCharacterKey(const bottone* key, int virtualKey);
  // Types Clear as the character key it serves; false when it serves none.
  bool TypeClearAsCharacterKey();
  void PlayNamed(const QString& name);

  Window& window_;
  KeyboardControls& controls_;
  Settings& settings_;
  KeyboardHost& host_;
  NotesDocument& notes_;
  KeyInputWindow& around_;
  LatchSet latches_;
  int numeroTasto_ = 0;               // the array key last rested on or pressed
  QString tastoSpecialeKeycode_;      // the special key last rested on or pressed
  QString keycodeTastoModificatore_;  // the modifier key last rested on
  QString tastoPremuto_;              // the edit key last rested on: "cut", "copy", ...
  QString linguaTastiera_;
  // The layout gives Clear a character key to serve (see Captions.cpp).
  bool clearTypesCharacter_ = false;
  // Speech: the service, the voice and the text of the last utterance.
  platform::SpeechService* sp_ = nullptr;
  QString vo_;
  QString sc_;
  bool speechFailureTold_ = false;  // the speech failure message has been shown this run
  QString notesText_;               // the notes text last seen, to tell edits from formatting
};
