#pragma once
// The Preferences window: six tabs of settings, OK and Cancel. One instance at a time,
// reached through SingleInstance<Preferenze> (or Preferenze::InstanceToShow by the openers);
// building it loads the current settings into its controls, some controls preview their
// effect on the keyboard at once, OK applies every setting and Cancel puts the keyboard's
// transparency back; all three walk the bound controls' rows of the design tables
// (Bindings.h).
// Nothing is written to disk here: the preferences file is written when the program quits.
//
// Every control is a child named as its member; the controls place themselves in
// window pixels whatever their Qt parent (a tab page or a group box). The window's
// code is spread over this folder by theme: the design of each tab (Design*.cpp), the
// loading, OK, Cancel and hover clicking, the linked controls and the sound previews.

#include <QString>
#include <vector>

#include "framework/Window.h"

class Finestra1;
class ImageWell;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class Separator;
class TabPanel;
class Timer;

class Preferenze : public Window {
  Q_OBJECT
 public:
  explicit Preferenze(QWidget* parent = nullptr);
  ~Preferenze() override;

  // The instance an opener is about to show: a hidden instance built earlier holds the
  // settings of that moment, so it is closed and a new one is built from the current
  // settings; a shown instance is returned as it is.
  static Preferenze& InstanceToShow();

  // The volume slider has reported its first change (the silent one).
  bool primavolta = false;
  // The keyboard's transparency level when this instance was built; Cancel restores it.
  int LivelloTraIniziale = 0;

  // Window heights by tab.
  static constexpr int kWidth = 583;
  static constexpr int kDesignHeight = 619;
  static int HeightForTab(int tab);

  // Construction: the window's design, then its controls (each tab's share in its own
  // file), then the handlers bound.
  void Layout();
  void CreateControls();

  // Any control by its name (tick marks and labels included); nullptr when none.
  QWidget* Control(const QString& name) const;

  // The window's own controls.
  TabPanel* TabPanel1 = nullptr;
  QPushButton* PushButton1 = nullptr;  // OK
  QPushButton* PushButton2 = nullptr;  // Cancel
  Timer* TimerAutoClickCancel = nullptr;

  // The tabs' controls that show settings, tab by tab, as the handlers and the special
  // loading and OK code use them; each is bound to its setting by its design row.
  // Each comment gives the control's caption and its setting: the Finestra1 property
  // (App's for the status-bar item) and the line of the preferences file that keeps it.

  // General.
  // "Enable Hover to Click": AutoClick, line 28.
  QCheckBox* CheckBox9 = nullptr;
  // "Delay:" of hover clicking: the period of TimerAutoClick (and the other hover-click
  // timers), line 29.
  QSlider* Slider6 = nullptr;
  // "Enable Key Repeat": MultiClick, line 32.
  QCheckBox* CheckBox11 = nullptr;
  // "Delay:" of key repeat: the period of TimerRitardoInizioMultiClick, line 33.
  QSlider* Slider8 = nullptr;
  // "Speed:" of key repeat: the period of TimerMultiClick, line 34.
  QSlider* Slider9 = nullptr;
  // "Highlight the keys below the cursor": EvidenziaTasto, line 9.
  QCheckBox* CheckBox2 = nullptr;
  // "Speak keys that are pressed": Parla, line 10.
  QCheckBox* CheckBox3 = nullptr;
  // "Always start in Kiosk Mode": KioskMode, line 65.
  QCheckBox* CheckBox20 = nullptr;

  // Minimized keyboard.
  // "Enable self-minimizing keyboard": EffettoScomparsa, line 18.
  QCheckBox* CheckBox7 = nullptr;
  // "Minimization Delay:": the period of TimerChiusuraKeyboard, line 19.
  QSlider* Slider5 = nullptr;
  // "Enable self-maximizing keyboard": EffettoComparsa, line 67.
  QCheckBox* CheckBox21 = nullptr;
  // "Maximization Delay:": the period of TimerAperturaKeyboard, lines 52 and 68.
  QSlider* Slider12 = nullptr;
  // "Places freely the minimized keyboard on the screen": Fin2Libera, line 22.
  QCheckBox* CheckBox8 = nullptr;
  // "Minimized keyboard Size": Finestra2size, line 41.
  QRadioButton* RadioButton3 = nullptr;  // "Mini": 3
  QRadioButton* RadioButton4 = nullptr;  // "Small": 4
  QRadioButton* RadioButton5 = nullptr;  // "Medium": 5
  QRadioButton* RadioButton6 = nullptr;  // "Large": 6
  // "Double-click the window's title bar to minimize": FinestraCollassabile, line 70.
  QCheckBox* CheckBox23 = nullptr;

  // Transparency.
  // "Make keyboard transparent": TrasparenzaAttiva, line 14.
  QCheckBox* CheckBox6 = nullptr;
  // "Level:" of the keyboard: LivelloTrasparenza, line 15.
  QSlider* Slider4 = nullptr;
  // "Make keyboard opaque when cursor above": TrasparenzaGraduale, line 16.
  QCheckBox* CheckBox5 = nullptr;
  // "Initial Delay:": the period of TimerRitardoTraspON, line 35.
  QSlider* Slider10 = nullptr;
  // "Final Delay:": the period of TimerRitardoTraspOFF, line 36.
  QSlider* Slider11 = nullptr;
  // "Make minimized keyboard transparent": TrasparenzaFinRidotte, line 30.
  QCheckBox* CheckBox10 = nullptr;
  // "Level:" of the mini window: LivelloTrasparenzaFinRidotte, line 31.
  QSlider* Slider7 = nullptr;

  // Appearance.
  // "Enable 3D Keyboard": TastiTreD, line 50.
  QCheckBox* CheckBox18 = nullptr;
  // "Space between the keys": TipoSpazioTasti, line 51.
  QRadioButton* RadioButton1 = nullptr;   // "None": "nessuno"
  QRadioButton* RadioButton8 = nullptr;   // "Small": "piccolo"
  QRadioButton* RadioButton9 = nullptr;   // "Medium": "medio"
  QRadioButton* RadioButton10 = nullptr;  // "Big": "grande"
  // "Modifier keys labels": UsaSimboli, line 66.
  QRadioButton* RadioButton12 = nullptr;  // "Use text": off
  QRadioButton* RadioButton13 = nullptr;  // "Use symbols": on

  // Sound.
  // "Play a typewriter sound when a key is pressed": SuonoTasto, line 7.
  QCheckBox* CheckBox1 = nullptr;
  // "Volume:": volumeclick, line 8.
  QSlider* Slider1 = nullptr;
  // "Minimizing/Maximizing sound:": SuonoONOFF, line 53.
  QComboBox* PopupMenuSuono1 = nullptr;
  // "Cut/Copy/Sel all/Paste sound:": SuonoCOPYPASTE, line 54.
  QComboBox* PopupMenuSuono2 = nullptr;
  // "Pref/Zoom/Dash sound:": SuonoPREFZOOM, line 55.
  QComboBox* PopupMenuSuono3 = nullptr;

  // Misc.
  // "Open menus when the mouse button is hold pressed": MenuContestualiAttivi, line 11.
  QCheckBox* CheckBox4 = nullptr;
  // "Delay:" of the held button: TempoMenuContestuali, line 12.
  QSlider* Slider2 = nullptr;
  // "Tolerance:": TolleranzaMenu, line 13.
  QSlider* Slider3 = nullptr;
  // "Open contextual menus only in the file manager": MenuContestualiSoloFinder, line 38.
  QCheckBox* CheckBox13 = nullptr;
  // "Show Orvanta in the system tray": the keyboard's StatusItemOA setting, line 37.
  QCheckBox* CheckBox12 = nullptr;
  // "Enable Zoom Button": TastoZoomEnabled, line 40.
  QCheckBox* CheckBox14 = nullptr;
  // "Show Maximize Button": MostraMaximize, line 56.
  QCheckBox* CheckBox19 = nullptr;
  // "Keep the keyboard inside the screen": TastieraDentroSchermo, line 42.
  QCheckBox* CheckBox15 = nullptr;
  // "Display the keyboard in every workspace": MostraInTuttiSpaces, line 47.
  QCheckBox* CheckBox17 = nullptr;
  // "Make visible the keyboard in full screen mode": MostraInFullScreenMode, line 69.
  QCheckBox* CheckBox22 = nullptr;
  // "Use Closebox to:": FunzioneCloseButton, line 39.
  QRadioButton* RadioButton2 = nullptr;  // "Iconize the keyboard": "Hide"
  QRadioButton* RadioButton7 = nullptr;  // "Quit the application": "Close"

  // The captions that follow them, and the rest.
  Separator* Separator7 = nullptr;  // the tolerance bar
  QLabel *StaticText1 = nullptr, *StaticText2 = nullptr, *StaticText7 = nullptr,
         *StaticText13 = nullptr, *StaticText27 = nullptr, *StaticText30 = nullptr,
         *StaticText33 = nullptr, *StaticText34 = nullptr, *StaticText46 = nullptr,
         *StaticText60 = nullptr, *StaticText63 = nullptr, *StaticText64 = nullptr;
  ImageWell *ImageWell1 = nullptr, *ImageWell2 = nullptr, *ImageWell3 = nullptr,
            *ImageWell4 = nullptr, *ImageWell5 = nullptr;

  // OK and Cancel, and their hover clicking.
  void PushButton1_Action();
  void PushButton1_MouseEnter();
  void PushButton1_MouseExit();
  void PushButton2_Action();
  void PushButton2_MouseEnter();
  void PushButton2_MouseExit();
  void TimerAutoClickCancel_Action();
  // The window's height follows the tab in front.
  void TabPanel1_Change();
  // Linked controls and live previews.
  void CheckBox4_Action();
  void Slider3_ValueChanged();
  void Separator7_Open();
  void CheckBox9_Action();
  void CheckBox11_Action();
  void Slider11_ValueChanged();
  void Slider10_ValueChanged();
  void CheckBox5_Action();
  void Slider4_ValueChanged();
  void CheckBox6_Action();
  void CheckBox7_Action();
  void CheckBox10_Action();
  void Slider7_ValueChanged();
  void CheckBox21_Action();
  // Sound settings and their previews.
  void Slider1_ValueChanged();
  void CheckBox1_Action();
  void PopupMenuSuono1_Open();
  void PopupMenuSuono1_Change();
  void PopupMenuSuono2_Open();
  void PopupMenuSuono2_Change();
  void PopupMenuSuono3_Open();
  void PopupMenuSuono3_Change();

  // True once OK or Cancel has started closing the window: a second press, a hover
  // timer or a quit meanwhile does nothing.
  bool Closing() const { return closing_; }

 protected:
  void Event_Open() override;
  void Event_Close() override;
  bool Event_CancelClose(bool appQuitting) override;
  // The window hides the keyboard, and a minimised window may have no task bar to come
  // back from: it is not minimised.
  void Event_Minimized() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Finds the members by name and binds the handlers, after every design value.
  void ConnectControls();
  // The controls' open handlers (the sound pop-ups' rows), before Event_Open.
  void OpenControls();
  // Sets the window's height and keeps the tab panel and the buttons anchored.
  void SetHeight(int height);
  // After loading, each group of linked controls is enabled exactly when its box is
  // ticked, whether or not loading changed the box.
  void AlignGroups();
  // The end of OK and Cancel: fade out and close; the keyboard is shown by the caller.
  void Chiudi();
  static Finestra1& tastiera();
  // The other features' windows that OK opens (Neighbours.cpp): the zoom warning, waited
  // for; the kiosk password window to choose a first password; the kiosk warning.
  static void ShowZoomWarning();
  static void ShowPasswordWindow();
  static void ShowSafeModeWarning();

  bool closing_ = false;
  bool closingByButton_ = false;
  // The bound settings as loaded (Bindings.h), for Cancel.
  std::vector<int> loaded_;
};
