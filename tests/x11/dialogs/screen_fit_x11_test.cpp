// Our windows on small screens and beside the keyboard, on a real X server, on the screen
// size the test runs with (ORVANTA_XVFB_SCREEN: 640x480 up to 1280x800), under a window
// manager or none. Every window, Preferences on each tab included, lies inside the
// available area with the buttons that close it inside too and under the pointer's
// reach; no control of a window lies hidden under the keyboard, and a window keeps clear
// of the keyboard, or at least of its letter rows and Return, wherever the screen leaves
// room. The keyboard that grows (its notes, a wider size) stays inside. Places are read
// once the window manager has placed and framed the window.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QLabel>
#include <QTextEdit>

#include <string>

#include "preferences/TabPanel.h"
#include "x11/dialogs/DialogWindows.h"

namespace {

using namespace dialogtest;

QString describe(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether what the pointer reaches at `point` (as the X server stacks the windows) is
// `widget` or a part of it.
bool reachable(const QWidget& widget, QPoint point) {
  for (QWidget* at = QApplication::widgetAt(point); at; at = at->parentWidget()) {
    if (at == &widget) return true;
    if (at->isWindow()) break;
  }
  return false;
}

// Whether the keyboard window is what the pointer reaches at `point`.
bool underTheKeyboard(QPoint point) {
  QWidget* at = QApplication::widgetAt(point);
  return at && at->window() == &keyboard();
}

// ---- Every window inside the area, its closing buttons within reach ----

struct Fit {
  const char* name;
  Opened window;
  int tab = -1;  // the Preferences tab shown
};

const Fit kFits[] = {
    {"PreferencesGeneral", Opened::Preferences, 0},
    {"PreferencesMinimizedKeyboard", Opened::Preferences, 1},
    {"PreferencesTransparency", Opened::Preferences, 2},
    {"PreferencesAppearance", Opened::Preferences, 3},
    {"PreferencesSound", Opened::Preferences, 4},
    {"PreferencesMisc", Opened::Preferences, 5},
    {"Labels", Opened::Labels},
    {"AddGroup", Opened::AddGroup},
    {"AddLabel", Opened::AddLabel},
    {"SaveAs", Opened::SaveAs},
    {"Open", Opened::Open},
    {"About", Opened::About},
    {"Password", Opened::Password},
    {"OtherSize", Opened::OtherSize},
    {"KioskWarning", Opened::KioskWarning},
    {"ZoomWarning", Opened::ZoomWarning},
};

void PrintTo(const Fit& f, std::ostream* os) { *os << f.name; }

class EachWindowFits : public DialogFixture, public ::testing::WithParamInterface<Fit> {};

void checkFits(QWidget& window) {
  ASSERT_TRUE(testsupport::waitPlaced(window)) << "the window was not placed";
  const QRect area = availableArea();
  const QRect frame = window.frameGeometry();
  SCOPED_TRACE(("window " + describe(frame) + ", area " + describe(area)).toStdString());
  EXPECT_TRUE(area.contains(frame)) << "the window reaches out of the available area";
  const QList<QPushButton*> buttons = closingButtons(window);
  EXPECT_FALSE(buttons.isEmpty());
  for (QPushButton* button : buttons) {
    const QRect rect = globalRect(*button);
    SCOPED_TRACE(("button \"" + button->text() + "\" " + describe(rect)).toStdString());
    EXPECT_TRUE(area.contains(rect)) << "the button lies off the screen";
    EXPECT_TRUE(window.geometry().contains(rect)) << "the button lies outside its window";
    EXPECT_TRUE(reachable(*button, rect.center())) << "the pointer cannot reach the button";
  }
}

TEST_P(EachWindowFits, InsideTheAreaWithItsButtonsInReach) {
  const Fit f = GetParam();
  ASSERT_TRUE(placeKeyboardFor(f.window, Where::Centre));
  EXPECT_TRUE(openAndCheck(f.window, [&](QWidget& window) {
    if (f.tab >= 0) {
      auto& preferences = static_cast<Preferenze&>(window);
      EXPECT_TRUE(testsupport::waitPlaced(window));
      preferences.TabPanel1->setValue(f.tab);
      EXPECT_EQ(preferences.TabPanel1->Value(), f.tab);
    }
    checkFits(window);
  })) << "the window did not show";
}

INSTANTIATE_TEST_SUITE_P(Cases, EachWindowFits, ::testing::ValuesIn(kFits),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- No control under the keyboard, wherever the keyboard is ----

struct Beside {
  const char* name;
  Opened window;
  Where keyboardAt;
};

const Beside kBesides[] = {
    {"LabelsTopLeftCorner", Opened::Labels, Where::TopLeftCorner},
    {"LabelsTopRightCorner", Opened::Labels, Where::TopRightCorner},
    {"LabelsBottomLeftCorner", Opened::Labels, Where::BottomLeftCorner},
    {"LabelsBottomRightCorner", Opened::Labels, Where::BottomRightCorner},
    {"LabelsCentre", Opened::Labels, Where::Centre},
    {"LabelsNearTheTopLeft", Opened::Labels, Where::TopLeft},
    {"SaveAsTopLeftCorner", Opened::SaveAs, Where::TopLeftCorner},
    {"SaveAsBottomRightCorner", Opened::SaveAs, Where::BottomRightCorner},
    {"SaveAsCentre", Opened::SaveAs, Where::Centre},
    {"OpenTopLeftCorner", Opened::Open, Where::TopLeftCorner},
    {"OpenTopRightCorner", Opened::Open, Where::TopRightCorner},
    {"AddGroupTopLeftCorner", Opened::AddGroup, Where::TopLeftCorner},
    {"AddGroupCentre", Opened::AddGroup, Where::Centre},
    {"AddLabelBottomLeftCorner", Opened::AddLabel, Where::BottomLeftCorner},
    {"PasswordTopRightCorner", Opened::Password, Where::TopRightCorner},
    {"PasswordCentre", Opened::Password, Where::Centre},
    {"OtherSizeBottomRightCorner", Opened::OtherSize, Where::BottomRightCorner},
    {"OtherSizeCentre", Opened::OtherSize, Where::Centre},
    {"KioskWarningBottomLeftCorner", Opened::KioskWarning, Where::BottomLeftCorner},
    {"ZoomWarningTopLeftCorner", Opened::ZoomWarning, Where::TopLeftCorner},
};

void PrintTo(const Beside& b, std::ostream* os) { *os << b.name; }

class EachPlace : public DialogFixture, public ::testing::WithParamInterface<Beside> {};

void checkBeside(QWidget& window) {
  ASSERT_TRUE(testsupport::waitPlaced(window)) << "the window was not placed";
  Finestra1& k = keyboard();
  if (!k.isVisible()) return;
  const QRect area = availableArea();
  const QRect frame = window.frameGeometry();
  const QRect keys = k.frameGeometry();
  const QRect mainKeys = k.mainKeysRect();
  SCOPED_TRACE(("window " + describe(frame) + ", keyboard " + describe(keys) + ", main keys " +
                describe(mainKeys) + ", area " + describe(area))
                   .toStdString());
  if (roomBeside(frame.size(), keys, area)) {
    EXPECT_FALSE(frame.intersects(keys)) << "the window covers the keyboard";
  } else if (roomBeside(frame.size(), mainKeys, area)) {
    EXPECT_FALSE(frame.intersects(mainKeys)) << "the window covers the letter rows";
  }
  // Each control it shows is the window's, not the keyboard's, under the pointer.
  const QRect inner = window.geometry();
  for (QWidget* control : window.findChildren<QWidget*>()) {
    const bool kind = qobject_cast<QAbstractButton*>(control) ||
                      qobject_cast<QLineEdit*>(control) ||
                      qobject_cast<QAbstractScrollArea*>(control);
    if (!kind || !control->isVisible()) continue;
    const QPoint centre = globalRect(*control).center();
    if (!inner.contains(centre)) continue;
    EXPECT_FALSE(underTheKeyboard(centre))
        << qPrintable(control->objectName()) << " (" << control->metaObject()->className()
        << ") at " << centre.x() << "," << centre.y() << " lies under the keyboard";
  }
}

TEST_P(EachPlace, NoControlOfTheWindowLiesUnderTheKeyboard) {
  const Beside b = GetParam();
  ASSERT_TRUE(placeKeyboardFor(b.window, b.keyboardAt));
  EXPECT_TRUE(openAndCheck(b.window, [&](QWidget& window) { checkBeside(window); }))
      << "the window did not show";
}

INSTANTIATE_TEST_SUITE_P(Cases, EachPlace, ::testing::ValuesIn(kBesides),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The keyboard that grows stays inside ----

class Growing : public DialogFixture {};

TEST_F(Growing, NotesOpenedNearTheBottomStayOnScreen) {
  Finestra1& k = keyboard();
  ASSERT_TRUE(placeKeyboard(Where::BottomLeftCorner));
  const int before = k.Height();
  dispatch("AppuntiAttiva");
  ORVANTA_ASSERT_UNTIL(k.Height() > before, 5000) << "the notes did not open";
  ASSERT_TRUE(testsupport::waitPlaced(k));
  const QRect area = availableArea();
  const QRect notes = globalRect(k.notesArea());
  SCOPED_TRACE(("keyboard " + describe(k.frameGeometry()) + ", notes " + describe(notes) +
                ", area " + describe(area))
                   .toStdString());
  EXPECT_TRUE(area.contains(k.frameGeometry())) << "the keyboard reaches out of the area";
  EXPECT_TRUE(area.contains(notes)) << "the notes lie off the screen";
}

TEST_F(Growing, AnOtherWidthKeepsTheKeyboardInsideAndTooWideGivesTheWidestThatFits) {
  Finestra1& k = keyboard();
  const QRect area = availableArea();
  const struct {
    const char* name;
    int width;
    bool tooWide;
  } cases[] = {
      {"nearly the screen's width", area.width() - 80, false},
      {"wider than the screen", area.width() + 1720, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(placeKeyboard(Where::TopLeft));
    dispatch("KeyboardOther");
    AltraDimensione* dialog = SingleInstance<AltraDimensione>::existing();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(testsupport::waitPlaced(*dialog));
    dialog->EditFieldDimFont->setText(QString::number(c.width));
    dialog->PushButtonOK->click();
    ASSERT_TRUE(testsupport::waitPlaced(k));
    SCOPED_TRACE(("keyboard " + describe(k.frameGeometry())).toStdString());
    EXPECT_TRUE(area.contains(k.frameGeometry())) << "the keyboard reaches out of the area";
    EXPECT_GT(k.Width(), std::min(c.width, area.width()) - 88);
    dialog = SingleInstance<AltraDimensione>::existing();
    if (!c.tooWide) {
      EXPECT_EQ(dialog, nullptr) << "the dialog closes";
      continue;
    }
    ASSERT_NE(dialog, nullptr) << "the dialog stays to say so";
    EXPECT_TRUE(dialog->widestNote->isVisible());
    EXPECT_TRUE(dialog->widestNote->text().contains(QString::number(k.Width())));
    ASSERT_TRUE(testsupport::waitPlaced(*dialog));
    EXPECT_TRUE(area.contains(dialog->frameGeometry()));
    dialog->PushButtonAnnulla->click();
    k.setWidth(616);
  }
}

}  // namespace
