// Where our windows open, on a real X server without a window manager, under openbox and
// under xfwm4, on the screen size the test runs with (ORVANTA_XVFB_SCREEN): every window
// lies inside the available area of the keyboard's screen; one that takes typing lies
// clear of the keyboard wherever there is room for it, and the keyboard stays shown; a
// refusal never opens over the button whose click it answers. Places are read once the
// window manager has placed and framed the window, frame included.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "app/App.h"
#include "dialogs/AvvisoZoom.h"
#include "dialogs/Info.h"
#include "framework/BevelButton.h"
#include "framework/Files.h"
#include "framework/Menu.h"
#include "framework/SingleInstance.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "kiosk/AvvisoSafeMode.h"
#include "kiosk/Password.h"
#include "labels/FinestraLabel.h"
#include "labels/LabelDialogs.h"
#include "menus/AltraDimensione.h"
#include "preferences/Preferenze.h"
#include "support/Placement.h"
#include "support/Wait.h"
#include "support/X11Program.h"

namespace {

Finestra1& keyboard() { return SingleInstance<Finestra1>::get(); }

void dispatch(const char* item) {
  App().menuBar().dispatch(App().menuBar().item(QString::fromLatin1(item)));
}

QRect globalRect(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }

// The available area of the keyboard's screen.
QRect availableArea() {
  const QScreen* screen = QGuiApplication::screenAt(keyboard().frameGeometry().center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen->availableGeometry();
}

// Whether the keyboard window is mapped and viewable, as the X server has it.
bool keyboardViewable() {
  return keyboard().isVisible() &&
         testsupport::windowInfo(QString::number(keyboard().winId())).viewable;
}

// Whether a window of `size` fits somewhere in `area` beside `keys` without covering it.
bool roomBeside(QSize size, QRect keys, QRect area) {
  return area.right() - keys.right() >= size.width() || keys.left() - area.left() >= size.width() ||
         area.bottom() - keys.bottom() >= size.height() || keys.top() - area.top() >= size.height();
}

template <class T>
T* shown() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<T*>(top); window && window->isVisible()) return window;
  return nullptr;
}

// Looks at a window once it shows. A dialog that waits runs a loop of its own, and the
// test body, blocked under it, would never see it: such a one is looked at from inside
// its loop. Any other is looked at once the command that opened it has returned, so
// that closing it never pulls it away from under that command. `look` closes it.
class WhenShown {
 public:
  WhenShown(std::function<QWidget*()> find, std::function<void(QWidget&)> look, bool waits)
      : find_(std::move(find)), look_(std::move(look)) {
    if (!waits) return;
    poll_.setInterval(50);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      QWidget* window = shownWindow();
      if (!window) return;
      poll_.stop();
      // From a posted call, not from inside the timer: the program's timers go on while
      // `look` waits.
      QMetaObject::invokeMethod(
          &poll_, [this, target = QPointer<QWidget>(window)] { lookAt(target); },
          Qt::QueuedConnection);
    });
    poll_.start();
  }

  // Waits until the window has been looked at; false when it never showed.
  bool looked(int timeoutMs) {
    if (!poll_.isActive() && !done_) {
      QWidget* window = nullptr;
      if (!testsupport::waitUntil([&] { return (window = shownWindow()); }, timeoutMs))
        return false;
      lookAt(window);
    }
    return testsupport::waitUntil([this] { return done_; }, timeoutMs);
  }

 private:
  QWidget* shownWindow() const {
    QWidget* window = find_();
    return window && window->isVisible() ? window : nullptr;
  }
  void lookAt(const QPointer<QWidget>& window) {
    if (window) look_(*window);
    done_ = true;
  }

  std::function<QWidget*()> find_;
  std::function<void(QWidget&)> look_;
  QTimer poll_;
  bool done_ = false;
};

enum class Where { TopLeft, Centre, Bottom, RightEdge };

// The windows, and how each is opened and closed.
enum class Opened {
  SaveAs,
  Open,
  Labels,
  AddGroup,
  AddLabel,
  Password,
  OtherSize,
  Preferences,
  About,
  KioskWarning,
  ZoomWarning,
};

struct Case {
  const char* name;
  Opened window;
  bool takesTyping;
  Where keyboardAt;
};

const Case kCases[] = {
    {"SaveAsTopLeft", Opened::SaveAs, true, Where::TopLeft},
    {"SaveAsCentre", Opened::SaveAs, true, Where::Centre},
    {"SaveAsBottom", Opened::SaveAs, true, Where::Bottom},
    {"OpenTopLeft", Opened::Open, true, Where::TopLeft},
    {"OpenRightEdge", Opened::Open, true, Where::RightEdge},
    {"LabelsTopLeft", Opened::Labels, false, Where::TopLeft},
    {"LabelsCentre", Opened::Labels, false, Where::Centre},
    {"LabelsBottom", Opened::Labels, false, Where::Bottom},
    {"AddGroupCentre", Opened::AddGroup, true, Where::Centre},
    {"AddGroupBottom", Opened::AddGroup, true, Where::Bottom},
    {"AddLabelTopLeft", Opened::AddLabel, true, Where::TopLeft},
    {"AddLabelBottom", Opened::AddLabel, true, Where::Bottom},
    {"PasswordCentre", Opened::Password, true, Where::Centre},
    {"PasswordBottom", Opened::Password, true, Where::Bottom},
    {"OtherSizeRightEdge", Opened::OtherSize, true, Where::RightEdge},
    {"OtherSizeBottom", Opened::OtherSize, true, Where::Bottom},
    {"PreferencesBottom", Opened::Preferences, false, Where::Bottom},
    {"AboutBottom", Opened::About, false, Where::Bottom},
    {"KioskWarningCentre", Opened::KioskWarning, false, Where::Centre},
    {"ZoomWarningCentre", Opened::ZoomWarning, false, Where::Centre},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Placement : public ::testing::Test {
 public:
  void SetUp() override {
    QDir(preferencesFolder()).removeRecursively();
    moveAway();
    program = std::make_unique<app>();
    program->start();
    program->Event_Open();
    Finestra1& k = keyboard();
    k.settings.AutoClick = false;
    k.settings.MultiClick = false;
    k.settings.SuonoTasto = false;
    QDir(App().CartellaGruppi).removeRecursively();
    QDir().mkpath(App().CartellaGruppi);
  }
  void TearDown() override {
    moveAway();
    if (FinestraLabel* labels = FinestraLabel::existing()) labels->Close();
    SingleInstance<Password>::destroy();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    program->teardown();
    program.reset();
  }

  static void moveAway() { QProcess::execute("xdotool", {"mousemove", "0", "0"}); }

  // Puts the keyboard there and waits until the window system has placed it.
  static bool placeKeyboard(Where where) {
    Finestra1& k = keyboard();
    if (!testsupport::waitPlaced(k)) return false;
    const QRect area = availableArea();
    const QSize size = k.frameGeometry().size();
    QPoint at(area.left() + 40, area.top() + 120);
    if (where == Where::Centre) at = area.center() - QPoint(size.width() / 2, size.height() / 2);
    if (where == Where::Bottom)
      at = QPoint(area.center().x() - size.width() / 2, area.bottom() + 1 - size.height());
    if (where == Where::RightEdge)
      at = QPoint(area.right() + 1 - size.width(), area.center().y() - size.height() / 2);
    // The content area lies below the title strip.
    k.setLeft(k.Left() + at.x() - k.frameGeometry().left());
    k.setTop(k.Top() + at.y() - k.frameGeometry().top());
    return testsupport::waitPlaced(k) && k.frameGeometry().topLeft() == at;
  }

  std::unique_ptr<app> program;
};

// Where the window was placed, checked against the rules; then it is closed.
void checkPlace(QWidget& window, bool takesTyping) {
  ASSERT_TRUE(testsupport::waitPlaced(window)) << "the window was not placed";
  const QRect frame = window.frameGeometry();
  const QRect area = availableArea();
  const QRect keys = keyboard().frameGeometry();
  SCOPED_TRACE(testing::Message() << "window " << frame.x() << "," << frame.y() << " "
                                  << frame.width() << "x" << frame.height() << ", keyboard "
                                  << keys.x() << "," << keys.y() << " " << keys.width() << "x"
                                  << keys.height() << ", area " << area.width() << "x"
                                  << area.height());
  EXPECT_TRUE(area.contains(frame)) << "the window reaches out of the available area";
  // Our keys type into it: the keyboard stays shown.
  if (takesTyping) {
    EXPECT_TRUE(keyboardViewable()) << "the keyboard is hidden while the window is up";
  }
  if (!keyboard().isVisible()) return;
  if (takesTyping && roomBeside(frame.size(), keys, area)) {
    EXPECT_FALSE(frame.intersects(keys)) << "the window covers the keyboard";
  }
  // Its title bar, where the window manager draws one, is never under the keyboard.
  const QRect title(frame.left(), frame.top(), frame.width(),
                    window.geometry().top() - frame.top());
  if (!title.isEmpty()) {
    EXPECT_FALSE(title.intersects(keys)) << "the title bar lies under the keyboard";
  }
}

class EachWindow : public Placement, public ::testing::WithParamInterface<Case> {};

TEST_P(EachWindow, LiesInsideTheAreaAndClearOfTheKeyboardWhereItTakesTyping) {
  const Case c = GetParam();
  Finestra1& k = keyboard();
  if (c.window == Opened::SaveAs || c.window == Opened::Open) {
    // The notes commands are for the notes area, open.
    dispatch("AppuntiAttiva");
  }
  ASSERT_TRUE(placeKeyboard(c.keyboardAt));
  if (c.window == Opened::AddLabel) {
    // A chosen group, so that a label can be added to it.
    QDir().mkpath(App().CartellaGruppi + "/Work");
    k.settings.GruppoSel = "Work";
  }
  if (c.window == Opened::Password) App().menuBar().item("SafeModeDisableNotes")->setChecked(true);
  if (c.window == Opened::Open) {
    // The keyboard hides itself into the mini window when left alone.
    k.settings.EffettoScomparsa = true;
  }

  std::function<QWidget*()> find;
  std::function<void(QWidget&)> close;
  switch (c.window) {
    case Opened::SaveAs:
    case Opened::Open:
      find = [] { return shown<QFileDialog>(); };
      close = [](QWidget& w) { static_cast<QFileDialog&>(w).reject(); };
      break;
    case Opened::Labels:
      find = [] { return FinestraLabel::existing(); };
      close = [](QWidget& w) { static_cast<FinestraLabel&>(w).Close(); };
      break;
    case Opened::AddGroup:
      find = [] { return FinestraNuovoGruppo::existing(); };
      close = [](QWidget& w) { static_cast<FinestraNuovoGruppo&>(w).PushButton2->click(); };
      break;
    case Opened::AddLabel:
      find = [] { return FinestraNuovaLabel::existing(); };
      close = [](QWidget& w) { static_cast<FinestraNuovaLabel&>(w).PushButton2->click(); };
      break;
    case Opened::Password:
      find = [] { return SingleInstance<Password>::existing(); };
      close = [](QWidget& w) { static_cast<Password&>(w).PushButton2->click(); };
      break;
    case Opened::OtherSize:
      find = [] { return shown<AltraDimensione>(); };
      close = [](QWidget& w) { static_cast<AltraDimensione&>(w).PushButtonAnnulla->click(); };
      break;
    case Opened::Preferences:
      find = [] { return shown<Preferenze>(); };
      close = [](QWidget& w) { static_cast<Preferenze&>(w).PushButton2->click(); };
      break;
    case Opened::About:
      find = [] { return shown<Info>(); };
      close = [](QWidget& w) { static_cast<Info&>(w).PushButton2->click(); };
      break;
    case Opened::KioskWarning:
      find = [] { return shown<AvvisoSafeMode>(); };
      close = [](QWidget& w) { static_cast<AvvisoSafeMode&>(w).PushButton1->click(); };
      break;
    case Opened::ZoomWarning:
      find = [] { return shown<AvvisoZoom>(); };
      close = [](QWidget& w) { static_cast<AvvisoZoom&>(w).reject(); };
      break;
  }
  const bool waits =
      c.window == Opened::SaveAs || c.window == Opened::Open || c.window == Opened::ZoomWarning;
  WhenShown look(
      find,
      [&](QWidget& window) {
        checkPlace(window, c.takesTyping);
        close(window);
      },
      waits);
  switch (c.window) {
    case Opened::SaveAs:
      dispatch("ArchivioRegistracome");
      break;
    case Opened::Open:
      dispatch("ArchivioApri");
      break;
    case Opened::Labels:
      dispatch("ExtrasOpenLabelWindow");
      break;
    case Opened::AddGroup:
    case Opened::AddLabel: {
      dispatch("ExtrasOpenLabelWindow");
      FinestraLabel* labels = FinestraLabel::existing();
      ASSERT_NE(labels, nullptr);
      ASSERT_TRUE(testsupport::waitPlaced(*labels));
      if (c.window == Opened::AddGroup) {
        labels->BevelButton1->Action();
      } else {
        ASSERT_EQ(FinestraLabel::selectedText(labels->ListBox2), "Work");
        labels->BevelButton4->Action();
      }
      break;
    }
    case Opened::Password:
    case Opened::KioskWarning:
      dispatch("SafeModeEnable");
      break;
    case Opened::OtherSize:
      dispatch("KeyboardOther");
      break;
    case Opened::Preferences:
      dispatch("ApplePreferenze");
      break;
    case Opened::About:
      dispatch("AppleInfo");
      break;
    case Opened::ZoomWarning:
      ShowZoomWarning(k);
      break;
  }
  EXPECT_TRUE(look.looked(20000)) << "the window did not show";
}

INSTANTIATE_TEST_SUITE_P(Cases, EachWindow, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The refusals: the message answers a click on a button and must not open over it, or a
// second click there would dismiss it unread.
enum class Refused { LabelsRemoveGroup, AddGroupOk, PasswordOk };

struct Refusal {
  const char* name;
  Refused by;
  Where keyboardAt;
};

const Refusal kRefusals[] = {
    {"LabelsRemoveGroup", Refused::LabelsRemoveGroup, Where::TopLeft},
    {"AddGroupOk", Refused::AddGroupOk, Where::TopLeft},
    {"AddGroupOkKeyboardAtTheBottom", Refused::AddGroupOk, Where::Bottom},
    {"PasswordOk", Refused::PasswordOk, Where::Centre},
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class EachRefusal : public Placement, public ::testing::WithParamInterface<Refusal> {};

TEST_P(EachRefusal, TheMessageLeavesTheButtonThatRaisedItUncovered) {
  const Refusal r = GetParam();
  ASSERT_TRUE(placeKeyboard(r.keyboardAt));
  QPointer<QAbstractButton> button;
  std::function<QWidget*()> find = [] { return AvvisoLabel::existing(); };
  std::function<void(QWidget&)> close = [](QWidget& w) {
    static_cast<AvvisoLabel&>(w).PushButton1->click();
  };
  if (r.by == Refused::PasswordOk) {
    App().menuBar().item("SafeModeDisableNotes")->setChecked(true);
    dispatch("SafeModeEnable");
    Password* password = SingleInstance<Password>::existing();
    ASSERT_NE(password, nullptr);
    ASSERT_TRUE(testsupport::waitPlaced(*password));
    password->EditField1->setText("one");
    password->EditField2->setText("two");
    button = password->PushButton1;
    find = [] { return shown<QMessageBox>(); };
    close = [](QWidget& w) { static_cast<QMessageBox&>(w).button(QMessageBox::Ok)->click(); };
  } else {
    dispatch("ExtrasOpenLabelWindow");
    FinestraLabel* labels = FinestraLabel::existing();
    ASSERT_NE(labels, nullptr);
    ASSERT_TRUE(testsupport::waitPlaced(*labels));
    button = labels->BevelButton2;
    if (r.by == Refused::AddGroupOk) {
      labels->BevelButton1->Action();
      FinestraNuovoGruppo* dialog = FinestraNuovoGruppo::existing();
      ASSERT_NE(dialog, nullptr);
      ASSERT_TRUE(testsupport::waitPlaced(*dialog));
      dialog->EditField1->setText("a/b");
      button = dialog->PushButton1;
    }
  }
  ASSERT_TRUE(button);
  const QRect pressed = globalRect(*button);
  WhenShown look(
      find,
      [&](QWidget& message) {
        checkPlace(message, false);
        EXPECT_FALSE(message.frameGeometry().intersects(pressed))
            << "the message covers the button at " << pressed.x() << "," << pressed.y();
        close(message);
      },
      r.by == Refused::PasswordOk);
  // A real click, with the pointer left on the button.
  testsupport::clickAt(pressed.center());
  EXPECT_TRUE(look.looked(20000)) << "no message came";
}

INSTANTIATE_TEST_SUITE_P(Cases, EachRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
