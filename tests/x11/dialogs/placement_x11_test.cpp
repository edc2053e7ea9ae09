// Where our windows open, on a real X server without a window manager, under openbox and
// under xfwm4, on the screen size the test runs with (ORVANTA_XVFB_SCREEN): every window
// lies inside the available area of the keyboard's screen; one that takes typing lies
// clear of the keyboard wherever there is room for it, and the keyboard stays shown; a
// refusal never opens over the button whose click it answers. Places are read once the
// window manager has placed and framed the window, frame included.
#include <gtest/gtest.h>

#include <string>

#include "x11/dialogs/DialogWindows.h"

namespace {

using namespace dialogtest;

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

class Placement : public DialogFixture {};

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
  ASSERT_TRUE(placeKeyboardFor(c.window, c.keyboardAt));
  if (c.window == Opened::Open) {
    // The keyboard hides itself into the mini window when left alone.
    k.settings.EffettoScomparsa = true;
  }
  EXPECT_TRUE(openAndCheck(c.window, [&](QWidget& window) { checkPlace(window, c.takesTyping); }))
      << "the window did not show";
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
