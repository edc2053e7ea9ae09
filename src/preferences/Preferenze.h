#pragma once
// The Preferences window: six tabs of settings, OK and Cancel. One instance at a time,
// reached through SingleInstance<Preferenze> (or Preferenze::PerMostrare by the openers);
// building it loads the current settings into its controls, some controls preview
// their effect on the keyboard at once, OK applies every setting and Cancel puts the
// keyboard's transparency back. Nothing is written to disk here: the preferences file
// is written when the program quits.
//
// Every control is a child named as its member; the controls place themselves in
// window pixels whatever their Qt parent (a tab page or a group box). The window's
// code is spread over this folder by theme: the design of each tab (Design*.cpp), the
// loading, OK, Cancel and hover clicking, the linked controls and the sound previews.

#include <QString>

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
  static Preferenze& PerMostrare();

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

  // The tabs' controls that show settings, and the captions that follow them.
  QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
            *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr,
            *CheckBox9 = nullptr, *CheckBox10 = nullptr, *CheckBox11 = nullptr,
            *CheckBox12 = nullptr, *CheckBox13 = nullptr, *CheckBox14 = nullptr,
            *CheckBox15 = nullptr, *CheckBox17 = nullptr, *CheckBox18 = nullptr,
            *CheckBox19 = nullptr, *CheckBox20 = nullptr, *CheckBox21 = nullptr,
            *CheckBox22 = nullptr, *CheckBox23 = nullptr;
  QSlider *Slider1 = nullptr, *Slider2 = nullptr, *Slider3 = nullptr, *Slider4 = nullptr,
          *Slider5 = nullptr, *Slider6 = nullptr, *Slider7 = nullptr, *Slider8 = nullptr,
          *Slider9 = nullptr, *Slider10 = nullptr, *Slider11 = nullptr, *Slider12 = nullptr;
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
               *RadioButton4 = nullptr, *RadioButton5 = nullptr, *RadioButton6 = nullptr,
               *RadioButton7 = nullptr, *RadioButton8 = nullptr, *RadioButton9 = nullptr,
               *RadioButton10 = nullptr, *RadioButton12 = nullptr, *RadioButton13 = nullptr;
  QComboBox *PopupMenuSuono1 = nullptr, *PopupMenuSuono2 = nullptr, *PopupMenuSuono3 = nullptr;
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
  void Slider3_Open();
  void Slider3_ValueChanged();
  void Separator7_Open();
  void Slider2_Open();
  void CheckBox9_Action();
  void CheckBox11_Action();
  void Slider11_ValueChanged();
  void Slider10_ValueChanged();
  void CheckBox5_Action();
  void Slider4_Open();
  void Slider4_ValueChanged();
  void CheckBox6_Action();
  void Slider5_Open();
  void CheckBox7_Action();
  void CheckBox10_Action();
  void Slider12_Open();
  void Slider7_Open();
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
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Each tab's controls (Design*.cpp), made from its design table.
  void CreaGenerale();
  void CreaTastieraRidotta();
  void CreaTrasparenza();
  void CreaAspetto();
  void CreaSuono();
  void CreaVarie();
  // Finds the members by name and binds the handlers, after every design value.
  void CollegaControlli();
  // The controls' open handlers, before Event_Open.
  void ApriControlli();
  // Sets the window's height and keeps the tab panel and the buttons anchored.
  void ImpostaAltezza(int height);
  // After loading, each group of linked controls is enabled exactly when its box is
  // ticked, whether or not loading changed the box.
  void AllineaGruppi();
  // The end of OK and Cancel: fade out and close; the keyboard is shown by the caller.
  void Chiudi();
  static Finestra1& tastiera();
  // The other features' windows that OK opens (Neighbours.cpp): the zoom warning, waited
  // for; the kiosk password window to choose a first password; the kiosk warning.
  static void MostraAvvisoZoom();
  static void MostraPassword();
  static void MostraAvvisoSafeMode();

  bool closing_ = false;
  bool closingByButton_ = false;
};
