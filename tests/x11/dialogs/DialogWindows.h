#pragma once
// What the tests of where our windows open share: the program started on the test's X
// server, the keyboard put at a place, and each window of ours opened from the menus,
// found once it shows and closed again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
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
#include <utility>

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
#include "support/OurWindows.h"
#include "support/Placement.h"
#include "support/Wait.h"
#include "support/X11Program.h"

namespace dialogtest {

using testsupport::dispatch;
using testsupport::keyboard;
using testsupport::shown;

inline QRect globalRect(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }

// The available area of the keyboard's screen.
inline QRect availableArea() {
  const QScreen* screen = QGuiApplication::screenAt(keyboard().frameGeometry().center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen->availableGeometry();
}

// Whether the keyboard window is mapped and viewable, as the X server has it.
inline bool keyboardViewable() {
  return keyboard().isVisible() &&
         testsupport::windowInfo(QString::number(keyboard().winId())).viewable;
}

// Whether a window of `size` fits somewhere in `area` beside `keys` without covering it.
inline bool roomBeside(QSize size, QRect keys, QRect area) {
  return area.right() - keys.right() >= size.width() || keys.left() - area.left() >= size.width() ||
         area.bottom() - keys.bottom() >= size.height() || keys.top() - area.top() >= size.height();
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

// Where the keyboard is put: beside the area's edges, in its corners, at its centre.
enum class Where {
  TopLeft,
  Centre,
  Bottom,
  RightEdge,
  TopLeftCorner,
  TopRightCorner,
  BottomLeftCorner,
  BottomRightCorner,
};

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

// How a window is found once it shows, closed, and whether it waits in a loop of its own.
struct Access {
  std::function<QWidget*()> find;
  std::function<void(QWidget&)> close;
  bool waits = false;
};

inline Access accessTo(Opened window) {
  switch (window) {
    case Opened::SaveAs:
    case Opened::Open:
      return {[] { return shown<QFileDialog>(); },
              [](QWidget& w) { static_cast<QFileDialog&>(w).reject(); }, true};
    case Opened::Labels:
      return {[] { return FinestraLabel::existing(); },
              [](QWidget& w) { static_cast<FinestraLabel&>(w).Close(); }};
    case Opened::AddGroup:
      return {[] { return FinestraNuovoGruppo::existing(); },
              [](QWidget& w) { static_cast<FinestraNuovoGruppo&>(w).PushButton2->click(); }};
    case Opened::AddLabel:
      return {[] { return FinestraNuovaLabel::existing(); },
              [](QWidget& w) { static_cast<FinestraNuovaLabel&>(w).PushButton2->click(); }};
    case Opened::Password:
      return {[] { return SingleInstance<Password>::existing(); },
              [](QWidget& w) { static_cast<Password&>(w).PushButton2->click(); }};
    case Opened::OtherSize:
      return {[] { return shown<AltraDimensione>(); },
              [](QWidget& w) { static_cast<AltraDimensione&>(w).PushButtonAnnulla->click(); }};
    case Opened::Preferences:
      return {[] { return shown<Preferenze>(); },
              [](QWidget& w) { static_cast<Preferenze&>(w).PushButton2->click(); }};
    case Opened::About:
      return {[] { return shown<Info>(); },
              [](QWidget& w) { static_cast<Info&>(w).PushButton2->click(); }};
    case Opened::KioskWarning:
      return {[] { return shown<AvvisoSafeMode>(); },
              [](QWidget& w) { static_cast<AvvisoSafeMode&>(w).PushButton1->click(); }};
    case Opened::ZoomWarning:
      return {[] { return shown<AvvisoZoom>(); },
              [](QWidget& w) { static_cast<AvvisoZoom&>(w).reject(); }, true};
  }
  return {};
}

// What the keyboard needs before the window can open: the notes area for the notes
// commands, a chosen group to add a label to, kiosk mode's notes switch for the password.
inline void prepareFor(Opened window) {
  Finestra1& k = keyboard();
  if ((window == Opened::SaveAs || window == Opened::Open) &&
      !App().menuBar().item("AppuntiAttiva")->Checked())
    dispatch("AppuntiAttiva");
  if (window == Opened::AddLabel) {
    QDir().mkpath(SingleInstance<Finestra1>::get().CartellaGruppi() + "/Work");
    k.settings.GruppoSel = "Work";
  }
  if (window == Opened::Password) App().menuBar().item("SafeModeDisableNotes")->setChecked(true);
}

// Opens the window as the user does, from the menus (the Labels window's dialogs from
// its buttons).
inline void openWindow(Opened window) {
  switch (window) {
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
      if (window == Opened::AddGroup) {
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
      ShowZoomWarning(keyboard());
      break;
  }
}

// Opens the window as the user does, hands it to `check` once it shows, then closes it;
// whether it showed.
inline bool openAndCheck(Opened window, const std::function<void(QWidget&)>& check) {
  const Access access = accessTo(window);
  WhenShown look(
      access.find,
      [&](QWidget& opened) {
        check(opened);
        access.close(opened);
      },
      access.waits);
  openWindow(window);
  return look.looked(20000);
}

// The buttons that close a window: its own push buttons and those of its button box.
inline QList<QPushButton*> closingButtons(QWidget& window) {
  QList<QPushButton*> buttons;
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    QWidget* parent = button->parentWidget();
    const bool own = parent == &window || qobject_cast<QDialogButtonBox*>(parent);
    if (own && button->isVisible()) buttons.append(button);
  }
  return buttons;
}

// Closes the windows of ours still open, then tears the program down; nothing when it
// is not running.
inline void stopProgram(std::unique_ptr<app>& program) {
  if (!program) return;
  if (FinestraLabel* labels = FinestraLabel::existing()) labels->Close();
  SingleInstance<Password>::destroy();
  SingleInstance<Preferenze>::destroy();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  program->teardown();
  program.reset();
}

// The program started and opened, its preferences folder and labels store fresh, key
// clicks and dwell off.
class DialogFixture : public ::testing::Test {
 public:
  void SetUp() override {
    QDir(preferencesFolder()).removeRecursively();
    moveAway();
    program = testsupport::startQuietProgram();
    QDir(SingleInstance<Finestra1>::get().CartellaGruppi()).removeRecursively();
    QDir().mkpath(SingleInstance<Finestra1>::get().CartellaGruppi());
  }
  void TearDown() override {
    moveAway();
    stopProgram(program);
  }

  static void moveAway() { QProcess::execute("xdotool", {"mousemove", "0", "0"}); }

  // Puts the keyboard there and waits until the window system has placed it.
  static bool placeKeyboard(Where where) {
    Finestra1& k = keyboard();
    if (!testsupport::waitPlaced(k)) return false;
    const QRect area = availableArea();
    const QSize size = k.frameGeometry().size();
    const int right = area.right() + 1 - size.width();
    const int bottom = area.bottom() + 1 - size.height();
    QPoint at(area.left() + 40, area.top() + 120);
    switch (where) {
      case Where::TopLeft:
        break;
      case Where::Centre:
        at = area.center() - QPoint(size.width() / 2, size.height() / 2);
        break;
      case Where::Bottom:
        at = QPoint(area.center().x() - size.width() / 2, bottom);
        break;
      case Where::RightEdge:
        at = QPoint(right, area.center().y() - size.height() / 2);
        break;
      case Where::TopLeftCorner:
        at = area.topLeft();
        break;
      case Where::TopRightCorner:
        at = QPoint(right, area.top());
        break;
      case Where::BottomLeftCorner:
        at = QPoint(area.left(), bottom);
        break;
      case Where::BottomRightCorner:
        at = QPoint(right, bottom);
        break;
    }
    // The content area lies below the title strip.
    k.setLeft(k.Left() + at.x() - k.frameGeometry().left());
    k.setTop(k.Top() + at.y() - k.frameGeometry().top());
    return testsupport::waitPlaced(k) && k.frameGeometry().topLeft() == at;
  }

  // Prepares the keyboard for the window and puts it there. The notes, which the save and
  // open dialogs need, change the keyboard's size: they open before it is placed.
  static bool placeKeyboardFor(Opened window, Where where) {
    const bool notes = window == Opened::SaveAs || window == Opened::Open;
    if (notes) prepareFor(window);
    if (!placeKeyboard(where)) return false;
    if (!notes) prepareFor(window);
    return true;
  }

  std::unique_ptr<app> program;
};

}  // namespace dialogtest
