#pragma once
// The keyboard window's controls, as the parts of the keyboard see them: the keys, the
// toolbar, the notes controls and the timers. The window creates every control, is its Qt
// parent and deletes it, so the members are plain pointers; each is set once by the
// window's creation steps and never changes (the notes area and the progress bar once,
// when notesArea() and progressBar() first build them).
//
// Include the control's own header (framework/Timer.h, framework/Controls.h,
// keyboard/layout/bottone.h, <QTextEdit>, <QProgressBar>) to use one.

class BevelButton;
class bottone;
class DisclosureTriangle;
class QProgressBar;
class QTextEdit;
class Separator;
class Timer;
class TitleBarEvents;

class KeyboardControls {
 public:
  KeyboardControls() = default;
  KeyboardControls(const KeyboardControls&) = delete;
  KeyboardControls& operator=(const KeyboardControls&) = delete;

  // The key array: the key with that index (0-92), the same one on every call; nullptr
  // for an index that holds no key (43, 44, 49, 68, 85-89 and out of range).
  bottone* Tasto(int index) const {
    return index < 0 || index >= kKeySlots ? nullptr : keyButtons_[index];
  }

  // The notes area, built hidden on the first call exactly as the design has it. Most
  // sessions never open the notes: code that only reads or hides the area checks
  // CampoTesto for nullptr instead.
  virtual QTextEdit& notesArea() = 0;
  // The progress bar, built on the first call; nothing shows it.
  virtual QProgressBar& progressBar() = 0;

  bottone* TastoLock = nullptr;
  bottone* TastoShift1 = nullptr;
  bottone* TastoTab = nullptr;
  bottone* TastoDel = nullptr;
  bottone* TastoRet = nullptr;
  bottone* TastoShift2 = nullptr;
  bottone* TastoSpazio = nullptr;
  bottone* TastoEnt = nullptr;
  bottone* TastoContr1 = nullptr;
  bottone* TastoOpt1 = nullptr;
  bottone* TastoCom1 = nullptr;
  // The notes area: nullptr until notesArea() builds it.
  QTextEdit* CampoTesto = nullptr;
  bottone* TastoSU = nullptr;
  bottone* TastoGIU = nullptr;
  bottone* TastoDESTRA = nullptr;
  bottone* TastoSINISTRA = nullptr;
  bottone* TastoEspandiNumerico = nullptr;
  bottone* TastoOpt2 = nullptr;
  bottone* TastoCom2 = nullptr;
  bottone* TastoContr2 = nullptr;
  BevelButton* tastoCopia = nullptr;
  BevelButton* tastoSelTutto = nullptr;
  bottone* TastoLabel = nullptr;
  bottone* TastoPREF = nullptr;
  BevelButton* tastoIncolla = nullptr;
  BevelButton* tastoTaglia = nullptr;
  DisclosureTriangle* FrecciaAppunti = nullptr;
  BevelButton* tastoLeggi = nullptr;
  Separator* Separator1 = nullptr;
  BevelButton* TastoMINI = nullptr;
  bottone* TastoEsc = nullptr;
  BevelButton* TastoZoom = nullptr;
  // The progress bar: nullptr until progressBar() builds it.
  QProgressBar* ProgressBar1 = nullptr;
  bottone* TastoDashboard = nullptr;
  Timer* TimerMenu1 = nullptr;
  Timer* TimerMenu2 = nullptr;
  Timer* TimerTraspON = nullptr;
  Timer* TimerTraspOFF = nullptr;
  Timer* TimerAperturaKeyboard = nullptr;
  Timer* TimerChiusuraKeyboard = nullptr;
  Timer* TimerAutoClick = nullptr;
  Timer* TimerAutoClickTastiSpeciali = nullptr;
  Timer* TimerAutoClickTastiModificatori = nullptr;
  Timer* TimerMultiClick = nullptr;
  Timer* TimerRitardoInizioMultiClick = nullptr;
  Timer* TimerRitardoTraspON = nullptr;
  Timer* TimerRitardoTraspOFF = nullptr;
  Timer* TimerLayout = nullptr;
  // The title-bar event source; its Listen(window) starts the window's title-bar events.
  TitleBarEvents* WindowsEvents = nullptr;
  Timer* TimerAutoClickPreferenze = nullptr;
  Timer* TimerAngolo = nullptr;
  Timer* TimerAutoClickCopyPaste = nullptr;

 protected:
  ~KeyboardControls() = default;

  static constexpr int kKeySlots = 93;
  // Filled by the window's creation steps.
  bottone* keyButtons_[kKeySlots] = {};
};
