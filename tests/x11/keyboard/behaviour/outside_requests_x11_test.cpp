// Requests from outside the program (a pager, a panel, keys and drags of the window
// manager) on a real X server, with and without a window manager: whatever they ask,
// a window of ours that the pointer can use stays on screen, and what kiosk mode locks
// stays locked.
#include <gtest/gtest.h>

#include <QTest>

#include <functional>

#include "Desktop.h"
#include "dialogs/Info.h"
#include "framework/Menu.h"
#include "framework/SingleInstance.h"
#include "keyboard/behaviour/KioskState.h"
#include "keyboard/behaviour/MiniWindow.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "kiosk/KioskMode.h"
#include "kiosk/PasswordStore.h"
#include "preferences/Openers.h"
#include "preferences/Preferenze.h"
#include "support/OpenedProgram.h"
#include "support/OurWindows.h"
#include "support/Placement.h"
#include "support/Wait.h"
#include "support/X11Program.h"

namespace {

using testsupport::onScreen;
using testsupport::xdotool;

QString number(int n) { return QString::number(n); }

Finestra2& mini() { return SingleInstance<Finestra2>::get(); }

void tick(const char* item) {
  MenuItem* found = App().menuBar().item(QString::fromLatin1(item));
  ASSERT_NE(found, nullptr) << item;
  found->setChecked(true);
}

// Kiosk mode with the options given ticked, its password stored.
void enterKiosk(std::initializer_list<const char*> options) {
  for (const char* option : options) tick(option);
  kiosk::PasswordSafeMode() = kiosk::passwordHash(QStringLiteral("sad"));
  OpenedProgram::keyboard().AttivaKioskMode();
  ASSERT_TRUE(kiosk::modeOn(App().menuBar()));
}

// A drag with Alt held, the window manager's own move of the window under the pointer.
void altDrag(QPoint from, QPoint by) {
  xdotool({"mousemove", number(from.x()), number(from.y())});
  xdotool({"keydown", "Alt_L"});
  QTest::qWait(100);
  xdotool({"mousedown", "1"});
  for (int i = 1; i <= 10; ++i) {
    const QPoint at = from + by * i / 10;
    xdotool({"mousemove", number(at.x()), number(at.y())});
    QTest::qWait(50);
  }
  xdotool({"mouseup", "1"});
  xdotool({"keyup", "Alt_L"});
}

enum class Usable { Keyboard, MiniWindow, Preferences };

struct Case {
  const char* name;
  std::function<void()> prepare;  // the program's state before the request
  std::function<void()> request;  // what comes from outside
  Usable expected;                // the window of ours on screen afterwards (under a
                                  // window manager; without one nobody answers requests)
  bool keepsPlace = false;        // the keyboard stands where it stood, as large as it was
};

class OutsideRequestsX11 : public OpenedProgram {
 public:
  // The window of ours that the program shows (the keyboard first), or nullptr.
  static QWidget* shownWindow() {
    if (keyboard().isVisible()) return &keyboard();
    if (mini().isVisible()) return &mini();
    if (Preferenze* preferences = SingleInstance<Preferenze>::existing();
        preferences && preferences->isVisible())
      return preferences;
    if (Info* about = SingleInstance<Info>::existing(); about && about->isVisible()) return about;
    return nullptr;
  }

  void showKeyboard() {
    Finestra1& k = keyboard();
    k.setLeft(200);
    k.setTop(200);
    k.Show();
    ASSERT_TRUE(testsupport::waitPlaced(k));
  }
};

TEST_F(OutsideRequestsX11, AWindowOfOursThatThePointerCanUseStaysOnScreen) {
  const Case cases[] = {
      {"iconify on the keyboard", [] {}, [] { desktop::iconify(keyboard().winId()); },
       Usable::MiniWindow},
      {"iconify on the keyboard, kiosk mode disables iconizing",
       [] { enterKiosk({"SafeModeDisableMinimize"}); },
       [] { desktop::iconify(keyboard().winId()); }, Usable::Keyboard, true},
      {"iconify on About", [] { OpenInfo(); }, [] { desktop::iconify(InfoWindow().winId()); },
       Usable::Keyboard},
      {"iconify on Preferences", [] { PreferencesKey::of(keyboard()).TastoPREF_Action(); },
       [] { desktop::iconify(SingleInstance<Preferenze>::get().winId()); }, Usable::Preferences},
      {"show desktop", [] {}, [] { desktop::showDesktop(true); }, Usable::Keyboard, true},
      {"show desktop, the keyboard in the mini window",
       [] { keyboard().miniLink().HideIntoMini(); }, [] { desktop::showDesktop(true); },
       Usable::MiniWindow},
      {"show desktop, then the keyboard back from the mini window",
       [] { keyboard().miniLink().HideIntoMini(); },
       [] {
         desktop::showDesktop(true);
         QTest::qWait(500);
         mini().Hide();
         keyboard().Show();
       },
       Usable::Keyboard},
      {"full screen, kiosk mode", [] { enterKiosk({"SafeModeDisableFkey"}); },
       [] { desktop::addState(keyboard().winId(), desktop::State::Fullscreen); }, Usable::Keyboard,
       true},
      {"maximise, kiosk mode", [] { enterKiosk({"SafeModeDisableFkey"}); },
       [] { desktop::addState(keyboard().winId(), desktop::State::Maximized); }, Usable::Keyboard,
       true},
      {"the window manager's move, kiosk mode disables moving",
       [] { enterKiosk({"SafeModeLockKeyboard"}); },
       [] {
         Finestra1& k = keyboard();
         altDrag(k.mapToGlobal(k.rect().center()), {120, 90});
       },
       Usable::Keyboard, true},
  };
  const bool managed = desktop::windowManagerRuns();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    showKeyboard();
    c.prepare();
    Finestra1& k = keyboard();
    ASSERT_NE(shownWindow(), nullptr);
    ASSERT_TRUE(testsupport::waitPlaced(*shownWindow()));
    const QRect place = onScreen(k);

    c.request();
    QTest::qWait(700);  // what the window manager and the program do about it
    // Without a window manager the request reaches nobody: what the program shows stays.
    QWidget* usable = shownWindow();
    if (managed && c.expected == Usable::Keyboard) usable = &k;
    if (managed && c.expected == Usable::MiniWindow) usable = &mini();
    if (managed && c.expected == Usable::Preferences) usable = &SingleInstance<Preferenze>::get();
    ASSERT_NE(usable, nullptr);
    ORVANTA_WAIT_UNTIL(desktop::viewable(usable->winId()), 5000);
    ASSERT_TRUE(testsupport::waitPlaced(*usable));
    EXPECT_TRUE(desktop::viewable(usable->winId()));
    if (c.keepsPlace) {
      EXPECT_EQ(onScreen(k), place);
    }
    desktop::showDesktop(false);
  }
}

}  // namespace
