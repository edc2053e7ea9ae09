#pragma once
// The main keyboard window: its controls and their handlers, its settings, and the parts
// that do the work, each a class of its own folder owned by the window (key input,
// layout, behaviour, notes). The handlers are defined in keyboard/window and forward to
// those parts; what a subsystem above the keyboard answers (Preferences, Labels, the
// dashboard, kiosk mode) the window asks for through its signals, which the application
// connects when the window is built.

#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

#include "framework/Window.h"
#include "keyboard/base/KeyboardControls.h"
#include "keyboard/base/KeyboardHost.h"
#include "keyboard/behaviour/CloseAndQuit.h"
#include "keyboard/behaviour/MiniWindow.h"
#include "keyboard/behaviour/ScreenKeeping.h"
#include "keyboard/input/KeyInput.h"
#include "keyboard/layout/KeyLayout.h"
#include "keyboard/layout/bottone.h"
#include "keyboard/notes/NotesDocument.h"
#include "keyboard/settings/Settings.h"
#include "platform/Platform.h"

class Finestra1 : public Window,
                  public KeyboardControls,
                  private KeyInputWindow,
                  private MiniWindowAccess,
                  private KeyboardPlace,
                  private QuitSteps {
  Q_OBJECT
 public:
  // `host` is the program the keyboard runs in; it outlives the window.
  explicit Finestra1(KeyboardHost& host, QWidget* parent = nullptr);
  ~Finestra1() override;

  KeyboardHost& host() const { return host_; }

  // ==== BEGIN settings and start-up values (keyboard/settings, keyboard/window) ====
  // The settings that the preferences file keeps (keyboard/settings/Settings.h). A new
  // window starts with their first values until Event_Open fills them from the
  // preferences file or the first-start values.
  Settings settings;

  // Start-up values, read by the open sequence: the system version ("major.minor") and
  // the bottom and right edges of the main screen's available area.
  const QString& VersioneMacOSX() const { return versioneMacOSX_; }
  int BordoGiù() const override { return bordoGiu_; }
  int BordoDestro() const override { return bordoDestro_; }
  // Root of the labels store ("Gruppi" in the preferences folder), created when the
  // window opens; empty without a preferences folder.
  const QString& CartellaGruppi() const { return cartellaGruppi_; }
  // The text of the preferences file's width line as read.
  const QString& LarghezzaTastiera() const override { return larghezzaTastiera_; }
  void setLarghezzaTastiera(const QString& text) { larghezzaTastiera_ = text; }

  // ==== END settings and start-up values (keyboard/settings, keyboard/window) ====

  // ==== BEGIN controls, creation steps and control handlers (keyboard/window) ====
  // The window's controls (keyboard/base/KeyboardControls.h), built by these steps:
  // the window's own design values, then the controls in five steps (all 136 but the
  // notes area and the progress bar, which notesArea() and progressBar() build on first
  // use).
  void Layout();
  void CreateControls();

  // Every control in creation order, each named as the design names it ("Tasto" for
  // the elements of the key array); the notes area and the progress bar take their
  // design places once built.
  const QList<QObject*>& Controls() const { return controls_; }

  // Gives every key its virtual key code (decimal text); run once by the open sequence.
  void AssignKeycodes();

  QTextEdit& notesArea() override;
  QProgressBar& progressBar() override;

  // Control handlers. The key array's handlers receive the key that fired and tell the
  // keys apart by Index(); a named control's handlers work on that control. A MouseDown
  // that returns true takes over the click: the key then reports MouseUp and no Action.
  void Tasto_MouseEnter(bottone* key);
  void Tasto_MouseExit(bottone* key);
  bool Tasto_MouseDown(bottone* key, int x, int y);
  bool Tasto_MouseUp(bottone* key, int x, int y);
  void Tasto_Action(bottone* key);
  void TastoLock_MouseExit();
  void TastoLock_MouseEnter();
  void TastoLock_Action();
  void TastoShift1_MouseExit();
  void TastoShift1_MouseEnter();
  void TastoShift1_Action();
  void TastoTab_MouseExit();
  void TastoTab_MouseEnter();
  void TastoTab_Action();
  void TastoDel_MouseExit();
  void TastoDel_MouseEnter();
  void TastoDel_Action();
  bool TastoDel_MouseDown(int x, int y);
  bool TastoDel_MouseUp(int x, int y);
  void TastoRet_MouseExit();
  void TastoRet_MouseEnter();
  void TastoRet_Action();
  bool TastoRet_MouseDown(int x, int y);
  bool TastoRet_MouseUp(int x, int y);
  void TastoShift2_MouseExit();
  void TastoShift2_MouseEnter();
  void TastoShift2_Action();
  void TastoSpazio_MouseExit();
  void TastoSpazio_MouseEnter();
  void TastoSpazio_Action();
  bool TastoSpazio_MouseDown(int x, int y);
  bool TastoSpazio_MouseUp(int x, int y);
  void TastoEnt_MouseExit();
  void TastoEnt_MouseEnter();
  void TastoEnt_Action();
  bool TastoEnt_MouseUp(int x, int y);
  bool TastoEnt_MouseDown(int x, int y);
  void TastoContr1_MouseExit();
  void TastoContr1_MouseEnter();
  void TastoContr1_Action();
  void TastoOpt1_MouseExit();
  void TastoOpt1_MouseEnter();
  void TastoOpt1_Action();
  void TastoCom1_MouseExit();
  void TastoCom1_MouseEnter();
  void TastoCom1_Action();
  void CampoTesto_TextChange();
  // A click in the notes area keeps its default handling (not bound).
  bool CampoTesto_MouseDown(int x, int y);
  bool TastoSU_MouseUp(int x, int y);
  bool TastoSU_MouseDown(int x, int y);
  void TastoSU_MouseExit();
  void TastoSU_MouseEnter();
  void TastoSU_Action();
  bool TastoGIU_MouseUp(int x, int y);
  bool TastoGIU_MouseDown(int x, int y);
  void TastoGIU_MouseExit();
  void TastoGIU_MouseEnter();
  void TastoGIU_Action();
  bool TastoDESTRA_MouseUp(int x, int y);
  bool TastoDESTRA_MouseDown(int x, int y);
  void TastoDESTRA_MouseExit();
  void TastoDESTRA_MouseEnter();
  void TastoDESTRA_Action();
  bool TastoSINISTRA_MouseUp(int x, int y);
  bool TastoSINISTRA_MouseDown(int x, int y);
  void TastoSINISTRA_MouseExit();
  void TastoSINISTRA_MouseEnter();
  void TastoSINISTRA_Action();
  void TastoEspandiNumerico_MouseEnter();
  void TastoEspandiNumerico_MouseExit();
  void TastoEspandiNumerico_Action();
  // Declared with the window's handlers but not bound: the Clear key never repeats.
  bool TastoEspandiNumerico_MouseUp(int x, int y);
  bool TastoEspandiNumerico_MouseDown(int x, int y);
  void TastoOpt2_MouseExit();
  void TastoOpt2_MouseEnter();
  void TastoOpt2_Action();
  void TastoCom2_MouseExit();
  void TastoCom2_MouseEnter();
  void TastoCom2_Action();
  void TastoContr2_MouseExit();
  void TastoContr2_MouseEnter();
  void TastoContr2_Action();
  void tastoCopia_MouseExit();
  void tastoCopia_MouseEnter();
  void tastoCopia_Action();
  void tastoSelTutto_MouseExit();
  void tastoSelTutto_MouseEnter();
  void tastoSelTutto_Action();
  bool TastoLabel_MouseDown(int x, int y);
  void TastoLabel_MouseExit();
  void TastoLabel_MouseEnter();
  void TastoLabel_Action();
  void TastoPREF_MouseExit();
  void TastoPREF_MouseEnter();
  void TastoPREF_Action();
  void tastoIncolla_MouseExit();
  void tastoIncolla_MouseEnter();
  void tastoIncolla_Action();
  void tastoTaglia_MouseExit();
  void tastoTaglia_MouseEnter();
  void tastoTaglia_Action();
  void FrecciaAppunti_Action();
  void tastoLeggi_Action();
  void TastoMINI_Action();
  void TastoMINI_MouseEnter();
  void TastoMINI_MouseExit();
  void TastoEsc_MouseEnter();
  void TastoEsc_Action();
  void TastoEsc_MouseExit();
  void TastoZoom_MouseExit();
  void TastoZoom_MouseEnter();
  void TastoZoom_Action();
  void TastoDashboard_MouseExit();
  void TastoDashboard_MouseEnter();
  void TastoDashboard_Action();
  void TimerMenu1_Action();
  void TimerMenu2_Action();
  void TimerTraspON_Action();
  void TimerTraspOFF_Action();
  void TimerAperturaKeyboard_Action();
  void TimerChiusuraKeyboard_Action();
  void TimerAutoClick_Action();
  void TimerAutoClickTastiSpeciali_Action();
  void TimerAutoClickTastiModificatori_Action();
  void TimerMultiClick_Action();
  void TimerRitardoInizioMultiClick_Action();
  void TimerRitardoTraspON_Action();
  void TimerRitardoTraspOFF_Action();
  void TimerLayout_Action();
  // Title-bar events. A true result means the event is handled and the window's own
  // handling of it (minimise, maximise) is skipped. MouseUp's x and y are global
  // screen pixels; the title strip lies 16 px above Top.
  bool WindowsEvents_WindowToolbarButtonClicked();
  bool WindowsEvents_WindowExpanded();
  bool WindowsEvents_WindowCollapse();
  bool WindowsEvents_WindowZoom();
  bool WindowsEvents_WindowRestoreFromDock();
  bool WindowsEvents_MouseUp(float x, float y, int modifierKeys, int button, int clickcount,
                             int MouseChord);
  bool WindowsEvents_WindowClickContentRgn(int ClickedWindowHandle, int UnderMouseWindowHandle,
                                           float globalX, float globalY, float x, float y,
                                           int modifierKeys, int button, int clickcount,
                                           int MouseChord);
  void TimerAutoClickPreferenze_Action();
  void TimerAngolo_Action();
  void TimerAutoClickCopyPaste_Action();

 private:
  void _CreateControls0();
  void _CreateControls1();
  void _CreateControls2();
  void _CreateControls3();
  void _CreateControls4();
  friend struct WindowControlFactory;

  QList<QObject*> controls_;

 public:
  // ==== END controls, creation steps and control handlers (keyboard/window) ====

  // ==== BEGIN key geometry and styles (keyboard/layout) ====
  // The key pitch and the heights from the width, the placement of the keys of the
  // window's style (settings.style), the toolbar row and the notes panel, the style
  // procedures and the keys' bevel and captions (keyboard/layout/KeyLayout.h).
  KeyLayout& keyLayout() { return *keyLayout_; }
  const KeyLayout& keyLayout() const { return *keyLayout_; }

 private:
  // The title strip's roll-up and the key click, for the layout's toolbar toggle.
  std::unique_ptr<struct LayoutToolbarToggle> toolbarToggle_;
  std::unique_ptr<KeyLayout> keyLayout_;

 public:
  // ==== END key geometry and styles (keyboard/layout) ====

  // ==== BEGIN open sequence and preferences file (keyboard/window, keyboard/settings) ====
  // Writes the preferences file from the current state, replacing it atomically; a
  // failed write keeps the previous file and returns false, with the reason in `error`.
  bool RegistraPref(QString* error = nullptr) override;
  // Brings the window inside the available area when less than its title strip and
  // half its keys would show there.
  void BringOnScreen();
  // The file's 70 lines for the current state.
  QStringList LinesPref() const;
  // Reads the preferences file at `path` and applies its lines in order; false when it
  // cannot be opened (nothing is applied then; the reason is in `error`).
  bool ReadPrefs(const QString& path, QString* error = nullptr);
  // Applies 70 lines, each before the next (the reader's step).
  void ApplyPrefs(const QStringList& lines);
  // The settings when there is no preferences file.
  void SetDefaults();

  // Keyboard position for a free mini window, from lines 23 and 24 as read and bounded.
  int PrefTopFree() const { return prefTopFree_; }
  int PrefLeftFree() const { return prefLeftFree_; }
  void setPrefTopFree(int top) { prefTopFree_ = top; }
  void setPrefLeftFree(int left) { prefLeftFree_ = left; }

 private:
  QString versioneMacOSX_;
  int bordoGiu_ = 0;
  int bordoDestro_ = 0;
  QString larghezzaTastiera_;
  QString cartellaGruppi_;
  int prefTopFree_ = 0;
  int prefLeftFree_ = 0;

 public:
  // ==== END open sequence and preferences file (keyboard/window, keyboard/settings) ====

  // ==== BEGIN key input (keyboard/input) ====
  // What the keys post, their latches and captions, the sounds and the speech; the key
  // handlers forward to it (keyboard/window/InputHandlers.cpp).
  KeyInput& input() { return *input_; }
  const KeyInput& input() const { return *input_; }

 private:
  // What the key input asks of the window (keyboard/input/KeyInput.h).
  void clearCaptionChanged() override;
  void closeNotesPanel() override;
  void updateFocus() override;

  std::unique_ptr<KeyInput> input_;

 public:
  // ==== END key input (keyboard/input) ====

  // ==== BEGIN notes document (keyboard/notes) ====
  // Whether the notes changed, their file, and the writers that keep them.
  NotesDocument& notes() { return *notes_; }
  const NotesDocument& notes() const { return *notes_; }

 private:
  std::unique_ptr<NotesDocument> notes_;

 public:
  // ==== END notes document (keyboard/notes) ====

  // ==== BEGIN menus and status-bar item (menus) ====
  // The Labels key's and the Pref key's requests (their handlers only signal): the
  // labels code (labels/LabelsKey.h) and the preferences code (preferences/Openers.h)
  // answer them, connected by the application when the window is built.
 signals:
  // The Labels key's pop-up is about to open; its rows are to be filled.
  void labelsMenuRequested();
  // A row of the Labels key's pop-up was chosen.
  void labelChosen();
  // The open sequence has told the notes that a shutdown recovered; the label drafts
  // that one recovered are told now, in the same order.
  void recoveredLabelDraftsToTell();
  // The Pref key was clicked.
  void preferencesRequested();
  // The Pref key's dwell timer elapsed.
  void preferencesDwellElapsed();

 public:
  // ==== END menus and status-bar item (menus) ====

  // ==== BEGIN kiosk mode (kiosk) ====
  // Entering kiosk mode and reading the kiosk password file at a kiosk start: each asks
  // the kiosk code (kiosk/KioskMode.h), which the application connects to these requests
  // when the window is built.
  void AttivaKioskMode();
  void ApriPasswordKioskMode();
  // Where the keyboard stands while kiosk mode holds it in place ("Disable Move").
  QPoint kioskPosition() const override { return kioskPosition_; }
  void setKioskPosition(QPoint position) { kioskPosition_ = position; }

 signals:
  void kioskModeEntryRequested();
  void kioskPasswordFileRequested();

 private:
  QPoint kioskPosition_;

 public:
  // ==== END kiosk mode (kiosk) ====

  // ==== BEGIN window behaviour (keyboard/behaviour) ====
  // The window's behaviour, one part per theme (keyboard/behaviour): the transparency
  // fade, the long-press aid, the link with the mini window, keeping the window on
  // screen, the title strip's events, the Zoom key, the focus rule and the close and
  // quit paths. Include the part's header to use it.
  class TransparencyFade& fade();
  class LongPressAid& longPress();
  class MiniWindowLink& miniLink();
  const class MiniWindowLink& miniLink() const;
  class ScreenKeeper& screenKeeper();
  class TitleBarBehaviour& titleBar();
  const class TitleBarBehaviour& titleBar() const;
  class MagnifierKey& magnifier();
  const class MagnifierKey& magnifier() const;
  class FocusRule& focusRule();
  const class FocusRule& focusRule() const;
  class QuitFlow& quitFlow();

  // The letter rows and Return, which our other windows cover last.
  QRect mainKeysRect() const override;

 protected:
  void Event_MouseEnter() override;
  void Event_MouseExit() override;
  bool handOverMove(const QPointF& globalPointer) override;
  void Event_Moved() override;
  void Event_Close() override;
  bool Event_CancelClose(bool appQuitting) override;

 private:
  // The mini window (keyboard/window/Finestra2.h) for the behaviour's parts.
  Window& miniWindow() override;
  Window* existingMiniWindow() const override;

  std::unique_ptr<struct WindowBehaviour> behaviour_;

 public:
  // ==== END window behaviour (keyboard/behaviour) ====

  // ==== BEGIN dashboard keyboard (dashboard) ====
  // On the way out: an open dashboard closes first (its position goes into the settings
  // before they are written) and a pending opening stops, so the keyboard is back. The
  // dashboard code (dashboard/DashKey.h) answers this request, as it answers the Dash key.
  void CloseDashboardForQuit() override;

 signals:
  // The Dash key was clicked.
  void dashboardRequested();
  void dashboardCloseForQuitRequested();

 public:
  // ==== END dashboard keyboard (dashboard) ====

 protected:
  void Event_Open() override;
  void Event_Resized() override;

 private:
  KeyboardHost& host_;
};
