// The Preferences window itself: its design, the building of its controls, its one
// instance, the height per tab, and closing.

#include "preferences/Preferenze.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>

#include "framework/Controls.h"
#include "framework/Placement.h"
#include "framework/ScrollFit.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/window/Finestra1.h"
#include "preferences/DesignTable.h"
#include "preferences/TabPanel.h"

namespace {

constexpr int kTabPanelBottomGap = 55;  // the tab panel ends 45 px above the bottom
constexpr int kOkFromBottom = 34;
constexpr int kCancelFromBottom = 33;

QPushButton* pushButton(Preferenze& window, const char* name, const char* text, int left, int top) {
  auto* button = new QPushButton(QString::fromLatin1(text), &window);
  button->setObjectName(QString::fromLatin1(name));
  QFont font = button->font();
  font.setPixelSize(12);
  button->setFont(font);
  // Neither the default nor the cancel button: Return and Escape press nothing.
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setGeometry(left, top, 80, 20);
  return button;
}

}  // namespace

Preferenze::Preferenze(QWidget* parent) : Window(parent) {
  Layout();
  CreateControls();
  OpenControls();
}

Preferenze::~Preferenze() = default;

Finestra1& Preferenze::tastiera() { return SingleInstance<Finestra1>::get(); }

void Preferenze::Layout() {
  setObjectName(QStringLiteral("Preferenze"));
  setTitle(QStringLiteral("Preferences"));
  // A floating window without a close box: only OK and Cancel close it. It can be
  // minimised, not resized or zoomed.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint);
  setResizable(false);
  setMinWidth(64);
  setMinHeight(64);
  setMaxWidth(32000);
  setMaxHeight(32000);
  setSize(kWidth, kDesignHeight);
  // Centred on the keyboard's screen.
  if (const QScreen* screen = keyboardScreen()) {
    const QRect area = screen->availableGeometry();
    setLeft(area.x() + (area.width() - kWidth) / 2);
    setTop(area.y() + (area.height() - kDesignHeight) / 2);
  }
  keepPlaced(*this);
}

void Preferenze::CreateControls() {
  PushButton1 = pushButton(*this, "PushButton1", "OK", 481, 585);
  PushButton2 = pushButton(*this, "PushButton2", "Cancel", 384, 586);
  TabPanel1 = new TabPanel({QStringLiteral("General"), QStringLiteral("Minimized keyboard"),
                            QStringLiteral("Transparency"), QStringLiteral("Appearance"),
                            QStringLiteral("Sound"), QStringLiteral("Misc.")},
                           this);
  TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
  QFont font = TabPanel1->font();
  font.setPixelSize(12);
  TabPanel1->setFont(font);
  TabPanel1->setGeometry(24, 10, 539, 564);
  TabPanel1->arrange();

  // Each tab's controls, made from its design table (Design*.cpp).
  int page = 0;
  for (const std::span<const prefsdesign::Row> rows : prefsdesign::tabs())
    prefsdesign::build(*this, *TabPanel1->page(page++), rows);

  TimerAutoClickCancel = new Timer(this);
  TimerAutoClickCancel->setObjectName(QStringLiteral("TimerAutoClickCancel"));
  TimerAutoClickCancel->setPeriod(1000);
  TimerAutoClickCancel->setMode(0);
  // A hover click waits while a modal dialog is up, as the keys' dwell timers do.
  TimerAutoClickCancel->setModalGuarded(true);

  ConnectControls();
  // On a screen lower than a tab, the tabs scroll and OK and Cancel stay in view.
  ScrollFit::attach(*this, {PushButton1, PushButton2});
}

QWidget* Preferenze::Control(const QString& name) const { return findChild<QWidget*>(name); }

void Preferenze::ConnectControls() {
  const auto find = [this](auto*& member, const char* name) {
    member = findChild<std::remove_reference_t<decltype(*member)>*>(QString::fromLatin1(name));
    Q_ASSERT(member);
  };
#define PREF_FIND(member) find(member, #member)
  PREF_FIND(CheckBox1), PREF_FIND(CheckBox2), PREF_FIND(CheckBox3), PREF_FIND(CheckBox4);
  PREF_FIND(CheckBox5), PREF_FIND(CheckBox6), PREF_FIND(CheckBox7), PREF_FIND(CheckBox8);
  PREF_FIND(CheckBox9), PREF_FIND(CheckBox10), PREF_FIND(CheckBox11), PREF_FIND(CheckBox12);
  PREF_FIND(CheckBox13), PREF_FIND(CheckBox14), PREF_FIND(CheckBox15), PREF_FIND(CheckBox17);
  PREF_FIND(CheckBox18), PREF_FIND(CheckBox19), PREF_FIND(CheckBox20), PREF_FIND(CheckBox21);
  PREF_FIND(CheckBox22), PREF_FIND(CheckBox23);
  PREF_FIND(Slider1), PREF_FIND(Slider2), PREF_FIND(Slider3), PREF_FIND(Slider4);
  PREF_FIND(Slider5), PREF_FIND(Slider6), PREF_FIND(Slider7), PREF_FIND(Slider8);
  PREF_FIND(Slider9), PREF_FIND(Slider10), PREF_FIND(Slider11), PREF_FIND(Slider12);
  PREF_FIND(RadioButton1), PREF_FIND(RadioButton2), PREF_FIND(RadioButton3);
  PREF_FIND(RadioButton4), PREF_FIND(RadioButton5), PREF_FIND(RadioButton6);
  PREF_FIND(RadioButton7), PREF_FIND(RadioButton8), PREF_FIND(RadioButton9);
  PREF_FIND(RadioButton10), PREF_FIND(RadioButton12), PREF_FIND(RadioButton13);
  PREF_FIND(PopupMenuSuono1), PREF_FIND(PopupMenuSuono2), PREF_FIND(PopupMenuSuono3);
  PREF_FIND(Separator7);
  PREF_FIND(StaticText1), PREF_FIND(StaticText2), PREF_FIND(StaticText7);
  PREF_FIND(StaticText13), PREF_FIND(StaticText27), PREF_FIND(StaticText30);
  PREF_FIND(StaticText33), PREF_FIND(StaticText34), PREF_FIND(StaticText46);
  PREF_FIND(StaticText60), PREF_FIND(StaticText63), PREF_FIND(StaticText64);
  PREF_FIND(ImageWell1), PREF_FIND(ImageWell2), PREF_FIND(ImageWell3);
  PREF_FIND(ImageWell4), PREF_FIND(ImageWell5);
#undef PREF_FIND

  // The handlers, bound after every design value: from here on a value set by code
  // runs its control's handler as a change by the user does.
  const auto onToggle = [this](QCheckBox* box, void (Preferenze::*handler)()) {
    connect(box, &QCheckBox::toggled, this, [this, handler] { (this->*handler)(); });
  };
  const auto onValue = [this](QSlider* slider, void (Preferenze::*handler)()) {
    connect(slider, &QSlider::valueChanged, this, [this, handler] { (this->*handler)(); });
  };
  const auto onRow = [this](QComboBox* popup, void (Preferenze::*handler)()) {
    connect(popup, &QComboBox::currentIndexChanged, this, [this, handler] { (this->*handler)(); });
  };
  connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
  connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
  PushButton1->installEventFilter(this);
  PushButton2->installEventFilter(this);
  TabPanel1->Change = [this] { TabPanel1_Change(); };
  onToggle(CheckBox4, &Preferenze::CheckBox4_Action);
  onValue(Slider3, &Preferenze::Slider3_ValueChanged);
  onToggle(CheckBox9, &Preferenze::CheckBox9_Action);
  onToggle(CheckBox11, &Preferenze::CheckBox11_Action);
  onValue(Slider11, &Preferenze::Slider11_ValueChanged);
  onValue(Slider10, &Preferenze::Slider10_ValueChanged);
  onToggle(CheckBox5, &Preferenze::CheckBox5_Action);
  onValue(Slider4, &Preferenze::Slider4_ValueChanged);
  onToggle(CheckBox6, &Preferenze::CheckBox6_Action);
  onToggle(CheckBox7, &Preferenze::CheckBox7_Action);
  onToggle(CheckBox10, &Preferenze::CheckBox10_Action);
  onValue(Slider7, &Preferenze::Slider7_ValueChanged);
  onValue(Slider1, &Preferenze::Slider1_ValueChanged);
  onToggle(CheckBox1, &Preferenze::CheckBox1_Action);
  onRow(PopupMenuSuono1, &Preferenze::PopupMenuSuono1_Change);
  onRow(PopupMenuSuono2, &Preferenze::PopupMenuSuono2_Change);
  onRow(PopupMenuSuono3, &Preferenze::PopupMenuSuono3_Change);
  onToggle(CheckBox21, &Preferenze::CheckBox21_Action);
  TimerAutoClickCancel->Action = [this] { TimerAutoClickCancel_Action(); };
}

void Preferenze::OpenControls() {
  PopupMenuSuono1_Open();
  PopupMenuSuono2_Open();
  PopupMenuSuono3_Open();
}

Preferenze& Preferenze::InstanceToShow() {
  if (Preferenze* stale = SingleInstance<Preferenze>::existing();
      stale && !stale->Visible() && !stale->Closing()) {
    // Built hidden earlier: its controls hold the settings of that moment, and OK would
    // write them back. Let it go (quietly: nothing was shown) and build afresh.
    SingleInstance<Preferenze>::forget();
    stale->closing_ = true;
    stale->deleteLater();
  }
  return SingleInstance<Preferenze>::get();
}

int Preferenze::HeightForTab(int tab) {
  switch (tab) {
    case 1:
      return 604;
    case 5:
      return 544;
    default:
      return 504;
  }
}

void Preferenze::SetHeight(int height) {
  setHeight(height);
  // The tab panel keeps its distance to the bottom edge; OK and Cancel move with it.
  TabPanel1->setGeometry(24, 10, 539, height - kTabPanelBottomGap);
  TabPanel1->arrange();
  PushButton1->move(481, height - kOkFromBottom);
  PushButton2->move(384, height - kCancelFromBottom);
}

void Preferenze::TabPanel1_Change() { SetHeight(HeightForTab(TabPanel1->Value())); }

bool Preferenze::eventFilter(QObject* watched, QEvent* event) {
  const bool enter = event->type() == QEvent::Enter;
  const bool leave = event->type() == QEvent::Leave;
  if (enter || leave) {
    if (watched == PushButton1) enter ? PushButton1_MouseEnter() : PushButton1_MouseExit();
    if (watched == PushButton2) enter ? PushButton2_MouseEnter() : PushButton2_MouseExit();
  }
  return Window::eventFilter(watched, event);
}

bool Preferenze::Event_CancelClose(bool appQuitting) {
  // Only OK and Cancel close the window, and the application's quit; a close asked by
  // the window system is refused.
  return !appQuitting && !closingByButton_;
}

void Preferenze::Event_Minimized() { showNormal(); }

void Preferenze::Event_Close() {
  Finestra1* keyboard = SingleInstance<Finestra1>::existing();
  if (!keyboard || !keyboard->host().quitConfirmed()) {
    if (keyboard && keyboard->TimerAutoClickPreferenze)
      keyboard->TimerAutoClickPreferenze->setMode(0);
    TimerAutoClickCancel->setMode(0);
  }
  if (keyboard) keyboard->host().setTrayMenuEnabled(true);
}

void Preferenze::Chiudi() {
  // The fade of the platform's window transition takes no time here: the window hides.
  Hide();
  closingByButton_ = true;
  Close();
}
