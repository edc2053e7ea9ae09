/*
 * Stands in for the desktop in tests: the services note what is asked of them in memory and answer
 * from state that the tests set. Sound loading is different, as it runs the real decoder.
 * FakePlatform ties the parts together by passing the key poster's Caps Lock changes to the
 * layout, which announces them from the event loop. Sounds and spelling dictionaries share their
 * service's log, so what they do after being handed out still shows there, while the status bar
 * only watches items that its callers own.
 */
#include "platform/fake/FakePlatform.h"

#include <QChar>
#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <functional>

#include "platform/x11/MediaModule.h"

namespace platform {

namespace {

FakeKeyPoster::Call keyCall(FakeKeyPoster::Kind kind, int keyChar, int virtualKey, bool down) {
  FakeKeyPoster::Call call;
  call.kind = kind;
  call.keyChar = keyChar;
  call.virtualKey = virtualKey;
  call.down = down;
  return call;
}

bool isKnownKey(int virtualKey) { return virtualKey >= 0 && virtualKey <= 127; }

// The modifier codes are 55 to 59 and, apart from them, 61; 60 is not one of the ModifierKey
// codes.
bool isModifierKey(int virtualKey) {
  return (virtualKey >= VkCommand && virtualKey <= VkControl) || virtualKey == VkRightOption;
}

// Unshifted and shifted text of the US keyboard's character keys, by virtual key code
// (0 = "a" ... 50 = "`"); nullptr where no character key sits.
struct UsKey {
  const char* base;
  const char* shifted;
};
// The position in the table is the key code, so the order must not change: entry 18 is "1" with
// "!", entry 49 is Space.
constexpr std::array<UsKey, 51> kUsKeys = {{
    {"a", "A"},  {"s", "S"},   {"d", "D"}, {"f", "F"}, {"h", "H"},  {"g", "G"}, {"z", "Z"},
    {"x", "X"},  {"c", "C"},   {"v", "V"}, {"<", ">"}, {"b", "B"},  {"q", "Q"}, {"w", "W"},
    {"e", "E"},  {"r", "R"},   {"y", "Y"}, {"t", "T"}, {"1", "!"},  {"2", "@"}, {"3", "#"},
    {"4", "$"},  {"6", "^"},   {"5", "%"}, {"=", "+"}, {"9", "("},  {"7", "&"}, {"-", "_"},
    {"8", "*"},  {"0", ")"},   {"]", "}"}, {"o", "O"}, {"u", "U"},  {"[", "{"}, {"i", "I"},
    {"p", "P"},  {"\r", "\r"}, {"l", "L"}, {"j", "J"}, {"'", "\""}, {"k", "K"}, {";", ":"},
    {"\\", "|"}, {",", "<"},   {"/", "?"}, {"n", "N"}, {"m", "M"},  {".", ">"}, {"\t", "\t"},
    {" ", " "},  {"`", "~"},
}};

QString usText(int virtualKey, int modifierState) {
  // Tested before the range check, since 65 lies beyond the table's last code, 50, and would come
  // back empty.
  if (virtualKey == 65) return QStringLiteral(".");  // the keypad's decimal key
  if (virtualKey < 0 || virtualKey >= static_cast<int>(kUsKeys.size())) return {};
  const UsKey& key = kUsKeys[static_cast<size_t>(virtualKey)];
  const QString base = QString::fromLatin1(key.base);
  const bool shift = (modifierState & Shift) != 0;
  const bool caps = (modifierState & CapsLock) != 0;
  // Caps Lock acts on letters alone, and together with Shift it still gives a capital. Key 0 with
  // CapsLock (4) gives "A"; key 18 gives "1" with 4 but "!" with Shift (2). The other modifier
  // bits change nothing here.
  if (base.size() == 1 && base[0].isLetter()) return (shift || caps) ? base.toUpper() : base;
  return shift ? QString::fromLatin1(key.shifted) : base;
}

class FakeSound : public Sound {
 public:
  FakeSound(QString path, std::shared_ptr<FakeSoundService::Log> log)
      : path_(std::move(path)), log_(std::move(log)) {}
  void setVolume(int volume) override { volume_ = std::clamp(volume, 0, 100); }
  int volume() const override { return volume_; }
  // Notes the volume as it is now; a later setVolume() leaves earlier entries as they were.
  void play() override { log_->plays.push_back({path_, volume_}); }

 private:
  QString path_;
  std::shared_ptr<FakeSoundService::Log> log_;
  int volume_ = 100;
};

}  // namespace

// --- keys -----------------------------------------------------------------------------

bool FakeKeyPoster::pressKey(int keyChar, int virtualKey) {
  if (failing_ || !isKnownKey(virtualKey)) return false;
  // A tap is one Key entry, not a KeyDown and KeyUp pair, and it never enters the held keys.
  calls_.push_back(keyCall(Kind::Key, keyChar, virtualKey, false));
  // A tap of Caps Lock toggles the lock, as on the system.
  if (virtualKey == VkCapsLock) setCaps(!capsLocked_, !capsLocked_);
  return true;
}

bool FakeKeyPoster::pressKey(int keyChar, int virtualKey, bool down) {
  if (failing_ || !isKnownKey(virtualKey)) return false;
  calls_.push_back(keyCall(down ? Kind::KeyDown : Kind::KeyUp, keyChar, virtualKey, down));
  // Caps Lock is a state and not a held key: a second down leaves it locked, where a second tap
  // would unlock it.
  if (virtualKey == VkCapsLock) {
    setCaps(down, down);
  } else if (down) {
    held_.insert(virtualKey);
  } else {
    held_.erase(virtualKey);
  }
  return true;
}

// Common body of the modifier methods: `kind` keeps which method was called, `virtualKey` is the
// key that counts as held. A failing poster records nothing and leaves the held keys alone.
bool FakeKeyPoster::modifier(Kind kind, int virtualKey, bool down) {
  if (failing_) return false;
  calls_.push_back(keyCall(kind, 0, virtualKey, down));
  if (down) {
    held_.insert(virtualKey);
  } else {
    held_.erase(virtualKey);
  }
  return true;
}

bool FakeKeyPoster::pressShiftKey(bool down) { return modifier(Kind::Shift, VkShift, down); }
bool FakeKeyPoster::pressOptionKey(bool down) { return modifier(Kind::Option, VkOption, down); }
bool FakeKeyPoster::pressRightOptionKey(bool down) {
  return modifier(Kind::RightOption, VkRightOption, down);
}
bool FakeKeyPoster::pressControlKey(bool down) { return modifier(Kind::Control, VkControl, down); }
bool FakeKeyPoster::pressCommandKey(bool down) { return modifier(Kind::Command, VkCommand, down); }
bool FakeKeyPoster::pressShortcutKey(bool down) {
  // Holds the same key code as pressControlKey(), so an up through either method ends the hold;
  // only the recorded kind tells them apart.
  return modifier(Kind::Shortcut, VkControl, down);
}

bool FakeKeyPoster::mouseClick(QPoint pos, bool movePointer, bool button1Down, bool button2Down) {
  if (failing_) return false;
  // A mouse event has no key, hence -1, which no key call can carry because pressKey() refuses
  // codes outside 0 to 127.
  Call call = keyCall(Kind::Mouse, 0, -1, false);
  call.point = pos;
  call.movePointer = movePointer;
  call.button1Down = button1Down;
  call.button2Down = button2Down;
  calls_.push_back(call);
  button1_ = button1Down;
  button2_ = button2Down;
  return true;
}

void FakeKeyPoster::releaseAll() {
  // Recorded and carried out even while the poster is set to fail.
  calls_.push_back(keyCall(Kind::ReleaseAll, 0, -1, false));
  held_.clear();
  button1_ = false;
  button2_ = false;
  // Undoes only a lock that came from a key call; one set through setSystemCapsLock() stays on.
  if (capsLockedByUs_) setCaps(false, false);
}

void FakeKeyPoster::setSystemCapsLock(bool locked) { setCaps(locked, false); }

// Every lock change goes through here. The listener hears only real changes, and it runs after
// both fields are written, so it finds the new state if it asks.
void FakeKeyPoster::setCaps(bool locked, bool byUs) {
  const bool changed = locked != capsLocked_;
  capsLocked_ = locked;
  capsLockedByUs_ = locked && byUs;
  if (changed && capsLockListener_) capsLockListener_(locked);
}

// Builds the text from the characters the callers passed, not from the layout. Key-ups are skipped
// so that a down and up pair counts once: a tap of "a" (97), then "b" (98) down and up, gives
// "ab". Characters of 0 or above 0xFFFF add nothing.
QString FakeKeyPoster::typedText() const {
  QString text;
  for (const Call& call : calls_) {
    const bool typing = call.kind == Kind::Key || call.kind == Kind::KeyDown;
    if (typing && !isModifierKey(call.virtualKey) && call.keyChar > 0 && call.keyChar <= 0xFFFF)
      text.append(QChar(static_cast<char16_t>(call.keyChar)));
  }
  return text;
}

// --- layout ---------------------------------------------------------------------------

FakeKeyboardLayout::FakeKeyboardLayout() : name_(QStringLiteral("English (US)")) {}

QString FakeKeyboardLayout::textForKeyCode(int virtualKey, int /*keyAction*/,
                                           int modifierState) const {
  // The modifier sum must match exactly: an entry for Shift (2) is not used for Shift with
  // CapsLock (6), which falls back to the US table. An entry with empty text still counts as
  // found, so a test can make a key type nothing.
  const auto entry = entries_.find({virtualKey, modifierState});
  if (entry != entries_.end()) return entry->second;
  return usText(virtualKey, modifierState);
}

void FakeKeyboardLayout::setLayout(const QString& name,
                                   const std::map<std::pair<int, int>, QString>& entries) {
  name_ = name;
  // Drops the earlier entries, including those added by setText(); setLayoutName() keeps them.
  entries_ = entries;
  Q_EMIT layoutChanged();
}

void FakeKeyboardLayout::setLayoutName(const QString& name) {
  name_ = name;
  Q_EMIT layoutChanged();
}

void FakeKeyboardLayout::reportCapsLock(bool locked) {
  capsLocked_ = locked;
  // Queued to keep the interface's promise that the signal never comes from inside a posting call.
  // The state itself changes at once, so a test must let the event loop run before it expects the
  // signal, but not before it reads the lock.
  QMetaObject::invokeMethod(this, &FakeKeyboardLayout::capsLockChanged, Qt::QueuedConnection);
}

void FakeKeyboardLayout::setText(int virtualKey, int modifierState, const QString& text) {
  // Emits no layoutChanged, unlike setLayout(), so captions already read are not refreshed by this
  // call.
  entries_[{virtualKey, modifierState}] = text;
}

// --- window effects -------------------------------------------------------------------

bool FakeWindowEffects::setTransparency(QWidget* window, int value) {
  const int clamped = std::clamp(value, 0, 255);
  // Recorded before the null check, so a call without a window shows in the log too, with the
  // clamped value.
  calls_.push_back({Kind::Transparency, window, clamped});
  if (!window) return false;
  // A value of 51 gives an opacity of 1 - 51/255 = 0.8, and 255 gives 0.
  window->setWindowOpacity(1.0 - clamped / 255.0);
  return true;
}

void FakeWindowEffects::setFloating(QWidget* window, bool floating) {
  calls_.push_back({Kind::Floating, window, floating ? 1 : 0});
}

void FakeWindowEffects::setAllWorkspaces(QWidget* window, bool all) {
  calls_.push_back({Kind::AllWorkspaces, window, all ? 1 : 0});
}

void FakeWindowEffects::setNoFocus(QWidget* window, bool noFocus) {
  calls_.push_back({Kind::NoFocus, window, noFocus ? 1 : 0});
}

void FakeWindowEffects::activate(QWidget* window) { calls_.push_back({Kind::Activate, window, 1}); }

void FakeWindowEffects::giveFocusBack(QWidget* window) {
  calls_.push_back({Kind::GiveFocusBack, window, 1});
}

bool FakeWindowEffects::startMove(QWidget* window, QPointF) {
  calls_.push_back({Kind::StartMove, window, 0});
  // False tells the caller that no window manager takes over the move, so it has to follow the
  // pointer itself.
  return false;
}

void FakeWindowEffects::keepShownWithDesktop(QWidget* window) {
  calls_.push_back({Kind::KeepShownWithDesktop, window, 1});
}

void FakeWindowEffects::deiconify(QWidget* window) {
  calls_.push_back({Kind::Deiconify, window, 1});
}

void FakeWindowEffects::setMovable(QWidget* window, bool movable) {
  calls_.push_back({Kind::Movable, window, movable ? 1 : 0});
}

// Searches from the newest call back. The recorded values run from 0 to 255, so -1 can only mean
// that no such call was made for this window.
int FakeWindowEffects::last(Kind kind, const QWidget* window) const {
  for (auto call = calls_.rbegin(); call != calls_.rend(); ++call) {
    if (call->kind == kind && call->window == window) return call->value;
  }
  return -1;
}

// --- sounds ---------------------------------------------------------------------------

FakeSoundService::FakeSoundService() : log_(std::make_shared<Log>()) {}

std::shared_ptr<Sound> FakeSoundService::load(const QString& path) {
  // Logged before decoding, so that a file which fails to load is still listed as asked for.
  log_->loads.push_back(path);
  // The real decoder: a file that the program could not play is not loaded here either.
  const MediaApi* media = mediaModule();
  if (!media || !media->decodeSoundFile(path)) return nullptr;
  return std::make_shared<FakeSound>(path, log_);
}

QStringList FakeSoundService::playedNames() const {
  QStringList names;
  for (const Play& play : log_->plays) names.append(QFileInfo(play.path).fileName());
  return names;
}

void FakeSoundService::clear() {
  // Empties the shared log in place; replacing it would leave sounds already handed out writing to
  // the old one.
  log_->loads.clear();
  log_->plays.clear();
}

// --- speech ---------------------------------------------------------------------------

bool FakeSpeechService::speak(const QString& text, bool interrupt, bool literal) {
  // A refused utterance is not recorded, so the list holds only what was accepted.
  if (failing_) return false;
  utterances_.push_back({text, interrupt, literal});
  return true;
}

void FakeSpeechService::clear() {
  utterances_.clear();
  stops_ = 0;
  prepares_ = 0;
}

// --- status bar -----------------------------------------------------------------------

void FakeStatusItem::setImage(const QImage& image) {
  if (!closed_) image_ = image;
}

void FakeStatusItem::setToolTip(const QString& text) {
  if (!closed_) toolTip_ = text;
}

void FakeStatusItem::setMenu(QMenu* menu) {
  if (!closed_) menu_ = menu;
}

// Enabling does not bring a closed item back: the clicks and menuOnClick() test the closed flag as
// well.
void FakeStatusItem::setEnabled(bool enabled) { enabled_ = enabled; }

void FakeStatusItem::close() {
  // Counts repeated calls too, so a test can see whether an item was closed more than once.
  ++closeCalls_;
  closed_ = true;
}

QMenu* FakeStatusItem::menuOnClick() const {
  return (enabled_ && !closed_) ? menu_.data() : nullptr;
}

void FakeStatusItem::click() {
  if (enabled_ && !closed_) Q_EMIT action();
}

void FakeStatusItem::doubleClick() {
  if (enabled_ && !closed_) Q_EMIT doubleAction();
}

std::unique_ptr<StatusItem> FakeStatusBar::createItem() {
  auto item = std::make_unique<FakeStatusItem>();
  // The caller gets the ownership; the list keeps a pointer that turns null when the item is
  // deleted.
  items_.emplace_back(item.get());
  return item;
}

// Items in the order of their creation, without the deleted ones. Closed items that still exist
// are included; shownItems() leaves them out.
std::vector<FakeStatusItem*> FakeStatusBar::items() const {
  std::vector<FakeStatusItem*> alive;
  for (const auto& item : items_) {
    if (item) alive.push_back(item.data());
  }
  return alive;
}

std::vector<FakeStatusItem*> FakeStatusBar::shownItems() const {
  std::vector<FakeStatusItem*> shown;
  for (FakeStatusItem* item : items()) {
    if (!item->isClosed()) shown.push_back(item);
  }
  return shown;
}

// --- spell checking --------------------------------------------------------------------

namespace {

// A dictionary with a fixed word list. It holds the words and the recorder itself and needs
// nothing from the checker once it is open.
class FakeSpellDictionary final : public SpellDictionary {
 public:
  using Words = FakeSpellChecker::Words;
  using Record = std::function<void(FakeSpellChecker::Call)>;

  FakeSpellDictionary(QString language, std::shared_ptr<const Words> words, Record record)
      : language_(std::move(language)), words_(std::move(words)), record_(std::move(record)) {}

  QString language() const override { return language_; }
  bool isSpelledRight(const QString& word) const override {
    record_({FakeSpellChecker::Kind::Check, {}, language_, word});
    // The word must match as written, capitals included.
    return words_->known.contains(word);
  }
  QStringList suggestions(const QString& word) const override {
    record_({FakeSpellChecker::Kind::Suggest, {}, language_, word});
    // A word without an entry gives an empty list.
    return words_->suggestions.value(word);
  }

 private:
  QString language_;
  std::shared_ptr<const Words> words_;
  Record record_;
};

}  // namespace

FakeSpellChecker::FakeSpellChecker() : log_(std::make_shared<Log>()) {}

std::unique_ptr<SpellDictionary> FakeSpellChecker::openDictionary(const QStringList& languages) {
  // The caller's order decides: for "de_DE", "de", "en_US" with only "en_US" set up, the third is
  // opened, and one Open call records the whole list together with "en_US".
  for (const QString& language : languages) {
    const auto found = dictionaries_.find(language);
    if (found == dictionaries_.end()) continue;
    log_->calls.push_back({Kind::Open, languages, language, {}});
    // The dictionary keeps the log, so that it records after the checker is gone too.
    return std::make_unique<FakeSpellDictionary>(language, found->second, [log = log_](Call call) {
      log->calls.push_back(std::move(call));
    });
  }
  // A search without a result is recorded too, with the language left empty.
  log_->calls.push_back({Kind::Open, languages, {}, {}});
  return nullptr;
}

void FakeSpellChecker::setDictionary(const QString& language, const QStringList& words,
                                     const QHash<QString, QStringList>& suggestions) {
  // Puts a new word list in place and does not alter the old one, so a dictionary opened earlier
  // keeps the words it was opened with.
  dictionaries_[language] =
      std::make_shared<const Words>(Words{QSet<QString>(words.begin(), words.end()), suggestions});
}

void FakeSpellChecker::removeDictionaries() { dictionaries_.clear(); }

QStringList FakeSpellChecker::checkedWords() const {
  QStringList words;
  for (const Call& call : log_->calls) {
    // Requests for suggestions are left out; a word checked twice appears twice.
    if (call.kind == Kind::Check) words << call.word;
  }
  return words;
}

// --- the platform ---------------------------------------------------------------------

FakePlatform::FakePlatform() {
  keys_.setCapsLockListener([this](bool locked) { layout_.reportCapsLock(locked); });
}

FakePlatform::~FakePlatform() {
  // Uninstalls only itself, so a platform installed in the meantime stays. hasInstance() has to
  // come first, because instance() ends the program when nothing is installed.
  if (Platform::hasInstance() && &Platform::instance() == this) Platform::install(nullptr);
}

FakePlatform& FakePlatform::current() {
  // Ends the program as well when no platform is installed, through instance().
  auto* fake = dynamic_cast<FakePlatform*>(&Platform::instance());
  if (!fake) qFatal("orvanta: the installed platform is not the fake one");
  return *fake;
}

void FakePlatform::clear() {
  // The layout is not in this list: a name, key texts or lock state that a test gave it carry over
  // until the test sets them again.
  keys_.clear();
  effects_.clear();
  sounds_.clear();
  speech_.clear();
  system_.clear();
  scripts_.clear();
  spelling_.clear();
}

}  // namespace platform
