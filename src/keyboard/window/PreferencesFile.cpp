#include "keyboard/window/PreferencesFile.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QRect>

#include <algorithm>
#include <climits>
#include <type_traits>
#include <variant>

#include "framework/Controls.h"
#include "framework/Files.h"
#include "framework/Menu.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "framework/WindowKit.h"
#include "keyboard/base/MenuItems.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/layout/KeyLayout.h"
#include "keyboard/settings/Preferences.h"
#include "keyboard/settings/Settings.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"

namespace prefs {

namespace {

// The range of a number line. A value read outside it is brought to the nearest end, so a
// hand-edited or damaged file cannot give a negative volume, a window larger than the
// window's own limit or a position that overflows the screen checks.
struct Range {
  int lo;
  int hi;
};
constexpr Range kHeight{0, 2800};  // the window's largest height
constexpr Range kPosition{-100000, 100000};
constexpr Range kWidth{150, 4400};  // keypad-only .. largest
constexpr Range kVolume{0, 100};
constexpr Range kHoldTicks{0, 11};  // 0 never fires
constexpr Range kTolerance{0, 20};
constexpr Range kTransparency{0, 240};
constexpr Range kPeriod{0, 3600000};  // one hour
constexpr Range kMiniSize{0, 4400};
constexpr Range kMiniTransparency{0, 95};
constexpr Range kAny{INT_MIN, INT_MAX};

// A number line that does not begin with a number (empty, a word, a damaged line) takes
// `fallback` rather than 0: an empty file must not give a keyboard of 6-pixel keys in
// the screen's corner.
int number(const QString& text, Range range, int fallback) {
  return std::clamp(isNumber(text) ? toNumber(text) : fallback, range.lo, range.hi);
}

bool checked(const MenuItem* item) { return item && item->Checked(); }

void setChecked(MenuItem* item, bool value) {
  if (item) item->setChecked(value);
}

int period(const Timer* timer) { return timer ? timer->Period() : 0; }

void setPeriod(Timer* timer, int ms) {
  if (timer) timer->setPeriod(ms);
}

Finestra2& miniWindow() { return SingleInstance<Finestra2>::get(); }

// The kiosk options of lines 57 to 64, in line order.
constexpr MenuItem* (*kKioskItems[])(const MenuBar&) = {
    SafeModeDisableFkey,         SafeModeDisableLabel, SafeModeDisableMinimize,
    SafeModeDisableModifierkeys, SafeModeDisableNotes, SafeModeDisablePref,
    SafeModeDisableToolbar,      SafeModeLockKeyboard,
};

// One line of the file: how its text is read, the setting it holds (for all but Window and
// Mark lines), what a first start gives that setting (a flag's 0 or 1, a number, an enum's
// index), the value unreadable number text takes, the range a number is kept in, and the
// line's own reader and writer where it holds the window's state rather than a setting.
// `then` is the side effect that runs right after the line's value is stored.
using Field =
    std::variant<std::monostate, bool Settings::*, int Settings::*, QString Settings::*,
                 CloseBoxAction Settings::*, KeyGap Settings::*, KeyboardStyle Settings::*>;

struct Line {
  LineKind kind;
  const char* name;
  Field field;
  int first = 0;
  int fallback = 0;
  Range range = kAny;
  QString (*write)(const Finestra1&) = nullptr;
  void (*read)(Finestra1&, const Line&, const QString&) = nullptr;
  void (*then)(Finestra1&) = nullptr;
};

int number(const QString& text, const Line& line) {
  return number(text, line.range, line.fallback);
}

// Whether a top edge (`vertical`) or a left edge lies within the available area of a
// connected screen other than the main one.
bool onOtherScreen(int edge, bool vertical) {
  const QList<QRect> others = behaviour::otherScreenAreas();
  return std::any_of(others.begin(), others.end(), [&](const QRect& a) {
    return vertical ? edge >= a.top() && edge <= a.bottom() + 1
                    : edge >= a.left() && edge <= a.right() + 1;
  });
}

// The same on any connected screen: the main screen's area reaching to its edges read
// at start.
bool onAScreen(const Finestra1& w, int edge, bool vertical) {
  const QRect main = behaviour::availableArea();
  const bool onMain = vertical ? edge >= main.y() && edge <= w.BordoGiù()
                               : edge >= main.x() && edge <= w.BordoDestro();
  return onMain || onOtherScreen(edge, vertical);
}

// The top (`vertical`) or left edge of the available area nearest to `edge` along that
// axis: the main screen's, or another connected screen's.
int nearestScreenEdge(int edge, bool vertical) {
  const QRect main = behaviour::availableArea();
  int nearest = vertical ? main.top() : main.left();
  int distance = INT_MAX;
  QList<QRect> areas = behaviour::otherScreenAreas();
  areas.prepend(main);
  for (const QRect& a : areas) {
    const int low = vertical ? a.top() : a.left();
    const int high = vertical ? a.bottom() : a.right();
    const int away = edge < low ? low - edge : std::max(edge - high, 0);
    if (away < distance) {
      distance = away;
      nearest = low;
    }
  }
  return nearest;
}

// Positions outside every screen's available area come back onto the nearest one's edge
// (with one screen, the main screen's).
int boundedTop(const Finestra1& w, int top) {
  return onAScreen(w, top - 16, true) ? top : nearestScreenEdge(top - 16, true) + 16;
}

int boundedLeft(const Finestra1& w, int left) {
  return onAScreen(w, left, false) ? left : nearestScreenEdge(left, false);
}

// While the keyboard hides itself into the mini window, lines 4 and 5 hold the mini
// window's position rather than the keyboard's.
bool keyboardPositionLines(const Finestra1& w) { return !w.settings.EffettoScomparsa; }

// ---- The lines bound to the window's own state, and the side effects of reading ----

QString writeHeight(const Finestra1& w) {
  return QString::number(checked(AppuntiAttiva(w.host().menuBar())) ? w.Height()
                                                                    : w.settings.AltezzaFinAppunti);
}
void readHeight(Finestra1& w, const Line& line, const QString& text) {
  const QRect area = behaviour::availableArea();
  int height = number(text, line);
  // With the notes open the window is this tall: no taller than the available area.
  if (!area.isEmpty()) height = std::min(height, std::max(area.height() - 16, 0));
  w.settings.AltezzaFinAppunti = height;
}

QString writeNotes(const Finestra1& w) {
  return checked(AppuntiAttiva(w.host().menuBar())) ? QStringLiteral("appunti")
                                                    : QStringLiteral("diretta");
}
void readNotes(Finestra1& w, const Line&, const QString& text) {
  if (text == QLatin1String("appunti")) {
    setChecked(AppuntiAttiva(w.host().menuBar()), true);
    if (w.FrecciaAppunti) w.FrecciaAppunti->setValue(true);
    w.setHeight(w.settings.AltezzaFinAppunti);
  } else {
    setChecked(AppuntiAttiva(w.host().menuBar()), false);
    w.keyLayout().CancAppunti();
  }
}

// The style read: the menu shows it, and its procedure hides the keys it lacks.
void applyStyle(Finestra1& w) {
  checkStyleItem(w.host().menuBar(), w.settings.style);
  w.keyLayout().hideKeysOf(w.settings.style);
}

QString writeTop(const Finestra1& w) {
  return QString::number(keyboardPositionLines(w) ? w.Top() : w.settings.Fin2Top);
}
void readTop(Finestra1& w, const Line& line, const QString& text) {
  w.setTop(boundedTop(w, number(text, line)));
}

QString writeLeft(const Finestra1& w) {
  return QString::number(keyboardPositionLines(w) ? w.Left() : w.settings.Fin2Left);
}
void readLeft(Finestra1& w, const Line& line, const QString& text) {
  w.setLeft(boundedLeft(w, number(text, line)));
}

QString writeWidth(const Finestra1& w) { return QString::number(w.Width()); }
void readWidth(Finestra1& w, const Line& line, const QString& text) {
  w.setLarghezzaTastiera(text);
  // Within the style's minimum and the available area's width.
  const QRect area = behaviour::availableArea();
  const int narrowest = std::max(w.MinWidth(), line.range.lo);
  const int widest = area.isEmpty() ? line.range.hi : std::max(area.width(), narrowest);
  w.setWidth(std::clamp(number(text, line), narrowest, widest));
}

void startLongPress(Finestra1& w) {
  if (w.settings.MenuContestualiAttivi && w.TimerMenu1) w.TimerMenu1->setMode(2);
}

QString writeGroup(const Finestra1& w) {
  return w.settings.GruppoSel.isEmpty() ? QStringLiteral("none") : w.settings.GruppoSel;
}
void readGroup(Finestra1& w, const Line&, const QString& text) {
  // The group name becomes a folder name: anything but one plain name means no group.
  w.settings.GruppoSel = isPlainName(text) ? text : QStringLiteral("none");
}

// A period line: the timer's period, written from and read into the timer.
template <Timer* KeyboardControls::*timer>
QString writePeriod(const Finestra1& w) {
  return QString::number(period(w.*timer));
}
template <Timer* KeyboardControls::*timer>
void readPeriod(Finestra1& w, const Line& line, const QString& text) {
  setPeriod(w.*timer, number(text, line));
}

// Lines 20 and 21 (the mini window's last size) are written but not applied: line 41
// sizes it.
void ignore(Finestra1&, const Line&, const QString&) {}

QString writeFreeTop(const Finestra1& w) { return QString::number(w.Top()); }
void readFreeTop(Finestra1& w, const Line& line, const QString& text) {
  w.setPrefTopFree(boundedTop(w, number(text, line)));
}
QString writeFreeLeft(const Finestra1& w) { return QString::number(w.Left()); }
void readFreeLeft(Finestra1& w, const Line& line, const QString& text) {
  w.setPrefLeftFree(boundedLeft(w, number(text, line)));
}

void readMiniTop(Finestra1& w, const Line& line, const QString& text) {
  const QRect area = behaviour::availableArea();
  int top = number(text, line);
  const bool onMain = top >= area.y() && top - 16 <= w.BordoGiù();
  if (!onMain && !onOtherScreen(top, true)) top = nearestScreenEdge(top, true);
  w.settings.Fin2Top = top;
}
void readMiniLeft(Finestra1& w, const Line& line, const QString& text) {
  int left = number(text, line);
  if (!onAScreen(w, left, false)) left = nearestScreenEdge(left, false);
  w.settings.Fin2Left = left;
}

QString writeDwell(const Finestra1& w) { return QString::number(period(w.TimerAutoClick)); }
void readDwell(Finestra1& w, const Line& line, const QString& text) {
  const int dwell = number(text, line);
  for (Timer* timer :
       {w.TimerAutoClick, w.TimerAutoClickTastiSpeciali, w.TimerAutoClickTastiModificatori,
        w.TimerAutoClickPreferenze, w.TimerAutoClickCopyPaste})
    setPeriod(timer, dwell);
}

void readMiniSize(Finestra1& w, const Line& line, const QString& text) {
  w.settings.Finestra2size = behaviour::applyMiniSize(miniWindow(), number(text, line));
}

void showCollapseBox(Finestra1& w) {
  // Systems from 10.7 on have no collapse box to show.
  if (versionAtLeast(w.VersioneMacOSX(), 10, 7))
    w.settings.MostraCollapsebox = false;
  else if (w.settings.MostraCollapsebox)
    windowkit::setHasCollapseBox(w, true);
}

void showOnAllWorkspaces(Finestra1& w) {
  if (!w.settings.MostraInTuttiSpaces) return;
  windowkit::setVisibleInAllSpaces(w, true);
  windowkit::setVisibleInAllSpaces(miniWindow(), true);
}

void applyBevel(Finestra1& w) {
  if (w.settings.TastiTreD) w.keyLayout().CambiaTipoBevel();
}

void applyKeyGap(Finestra1& w) {
  w.keyLayout().setSpazioTasti(settings::keyGapPixels(w.settings.TipoSpazioTasti, w.Width()));
}

void showFullZoomButton(Finestra1& w) {
  if (w.settings.MostraMaximize) windowkit::setHasFullZoomButton(w, true);
}

template <int option>
QString writeKioskMark(const Finestra1& w) {
  return checked(kKioskItems[option](w.host().menuBar())) ? QStringLiteral("spuntato")
                                                          : QStringLiteral("non spuntato");
}
template <int option>
void readKioskMark(Finestra1& w, const Line&, const QString& text) {
  // A mark only ever ticks its option: "non spuntato" leaves it as it is.
  if (text != QLatin1String("spuntato")) return;
  setChecked(kKioskItems[option](w.host().menuBar()), true);
  if (MenuItem* all = SafeModeDisableAll(w.host().menuBar()))
    all->setText(QStringLiteral("Enable All"));
}

void openKioskPassword(Finestra1& w) {
  if (w.settings.KioskMode) w.ApriPasswordKioskMode();
}

void applySymbols(Finestra1& w) {
  if (w.settings.UsaSimboli) w.keyLayout().CambiaModificatoriSimboli();
}

void applyFullScreen(Finestra1& w) {
  const bool hideOnFullScreen = !w.settings.MostraInFullScreenMode;
  for (QWidget* window : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&miniWindow())}) {
    windowkit::setHideOnFullScreen(*window, hideOnFullScreen);
    windowkit::setFullScreenAuxiliary(*window, !hideOnFullScreen);
  }
}

// ---- The table ----

using K = LineKind;
using S = Settings;
using F = Finestra1;

// The 70 lines in file order. A Window line's first-start state is set by the window steps
// of applyFirstStart.
// clang-format off
const Line kLines[kLineCount] = {
  /*  1 */ {K::Window, "window height with the notes open", {}, 0, 0, kHeight, writeHeight, readHeight},
  /*  2 */ {K::Window, "notes open (\"appunti\") or closed (\"diretta\")", {}, 0, 0, kAny, writeNotes, readNotes},
  /*  3 */ {K::Word, "keyboard style", &S::style, 0, 0, kAny, nullptr, nullptr, applyStyle},
  /*  4 */ {K::Window, "keyboard top (the mini window's while the keyboard hides itself)", {}, 0, 100, kPosition, writeTop, readTop},
  /*  5 */ {K::Window, "keyboard left (likewise)", {}, 0, 100, kPosition, writeLeft, readLeft},
  /*  6 */ {K::Window, "keyboard width", {}, 0, 616, kWidth, writeWidth, readWidth},
  /*  7 */ {K::Flag, "click sound", &S::SuonoTasto},
  /*  8 */ {K::Number, "click volume", &S::volumeclick, 0, 0, kVolume},
  /*  9 */ {K::Flag, "hover highlight", &S::EvidenziaTasto},
  /* 10 */ {K::Flag, "speak typed keys", &S::Parla},
  /* 11 */ {K::Flag, "long-press secondary click", &S::MenuContestualiAttivi, 0, 0, kAny, nullptr, nullptr, startLongPress},
  /* 12 */ {K::Number, "long-press time in ticks of 200 ms", &S::TempoMenuContestuali, 5, 5, kHoldTicks},
  /* 13 */ {K::Number, "long-press tolerance in pixels", &S::TolleranzaMenu, 0, 0, kTolerance},
  /* 14 */ {K::Flag, "keyboard transparency", &S::TrasparenzaAttiva},
  /* 15 */ {K::Number, "keyboard transparency level", &S::LivelloTrasparenza, 0, 0, kTransparency},
  /* 16 */ {K::Flag, "gradual transparency", &S::TrasparenzaGraduale},
  /* 17 */ {K::Window, "label group (\"none\" for none)", {}, 0, 0, kAny, writeGroup, readGroup},
  /* 18 */ {K::Flag, "self-minimising keyboard", &S::EffettoScomparsa},
  /* 19 */ {K::Window, "self-minimising delay in ms", {}, 0, 4000, kPeriod, writePeriod<&F::TimerChiusuraKeyboard>, readPeriod<&F::TimerChiusuraKeyboard>},
  /* 20 */ {K::Number, "mini window width (not applied)", &S::Fin2Width, 0, 0, kMiniSize, nullptr, ignore},
  /* 21 */ {K::Number, "mini window height (not applied)", &S::Fin2Height, 0, 0, kMiniSize, nullptr, ignore},
  /* 22 */ {K::Flag, "mini window keeps its own position", &S::Fin2Libera},
  /* 23 */ {K::Window, "keyboard top beside a free mini window", {}, 0, 100, kPosition, writeFreeTop, readFreeTop},
  /* 24 */ {K::Window, "keyboard left beside a free mini window", {}, 0, 100, kPosition, writeFreeLeft, readFreeLeft},
  /* 25 */ {K::Number, "mini window top", &S::Fin2Top, 0, 0, kPosition, nullptr, readMiniTop},
  /* 26 */ {K::Number, "mini window left", &S::Fin2Left, 0, 0, kPosition, nullptr, readMiniLeft},
  /* 27 */ {K::Flag, "toolbar row", &S::ToolbarAttiva, 1},
  /* 28 */ {K::Flag, "dwell clicking", &S::AutoClick},
  /* 29 */ {K::Window, "dwell time in ms", {}, 0, 2000, kPeriod, writeDwell, readDwell},
  /* 30 */ {K::Flag, "mini window transparency", &S::TrasparenzaFinRidotte},
  /* 31 */ {K::Number, "mini window transparency in percent", &S::LivelloTrasparenzaFinRidotte, 0, 0, kMiniTransparency},
  /* 32 */ {K::Flag, "key repeat", &S::MultiClick},
  /* 33 */ {K::Window, "key repeat delay in ms", {}, 0, 2000, kPeriod, writePeriod<&F::TimerRitardoInizioMultiClick>, readPeriod<&F::TimerRitardoInizioMultiClick>},
  /* 34 */ {K::Window, "key repeat interval in ms", {}, 0, 400, kPeriod, writePeriod<&F::TimerMultiClick>, readPeriod<&F::TimerMultiClick>},
  /* 35 */ {K::Window, "gradual transparency delay on entering, in ms", {}, 0, 1000, kPeriod, writePeriod<&F::TimerRitardoTraspON>, readPeriod<&F::TimerRitardoTraspON>},
  /* 36 */ {K::Window, "gradual transparency delay on leaving, in ms", {}, 0, 1000, kPeriod, writePeriod<&F::TimerRitardoTraspOFF>, readPeriod<&F::TimerRitardoTraspOFF>},
  /* 37 */ {K::Flag, "system tray item", &S::StatusItemOA},
  /* 38 */ {K::Flag, "long-press only over the file manager", &S::MenuContestualiSoloFinder},
  /* 39 */ {K::Word, "close box (\"Close\" or \"Hide\")", &S::FunzioneCloseButton},
  /* 40 */ {K::Flag, "zoom key", &S::TastoZoomEnabled},
  /* 41 */ {K::Number, "mini window size code (3-6; other numbers give 5)", &S::Finestra2size, 0, 4, kAny, nullptr, readMiniSize},
  /* 42 */ {K::Flag, "keep the keyboard on screen", &S::TastieraDentroSchermo},
  /* 43 */ {K::Flag, "zoom warning off", &S::AvvisoZoomDisattivato},
  /* 44 */ {K::Flag, "quit confirmation off", &S::AvvisoQuitDisattivato},
  /* 45 */ {K::Flag, "close confirmation off", &S::AvvisoCancelCloseDisattivato},
  /* 46 */ {K::FlagEmptyOn, "collapse box", &S::MostraCollapsebox, 0, 0, kAny, nullptr, nullptr, showCollapseBox},
  /* 47 */ {K::Flag, "on every workspace", &S::MostraInTuttiSpaces, 0, 0, kAny, nullptr, nullptr, showOnAllWorkspaces},
  /* 48 */ {K::Number, "dashboard top", &S::DashTop, 0, 0, kPosition},
  /* 49 */ {K::Number, "dashboard left", &S::DashLeft, 0, 0, kPosition},
  /* 50 */ {K::Flag, "raised keys", &S::TastiTreD, 0, 0, kAny, nullptr, nullptr, applyBevel},
  /* 51 */ {K::Word, "key gap", &S::TipoSpazioTasti, 0, 0, kAny, nullptr, nullptr, applyKeyGap},
  /* 52 */ {K::Window, "self-maximising delay in ms", {}, 0, 2000, kPeriod, writePeriod<&F::TimerAperturaKeyboard>, readPeriod<&F::TimerAperturaKeyboard>},
  /* 53 */ {K::Text, "sound of showing and hiding", &S::SuonoONOFF},
  /* 54 */ {K::Text, "sound of copy and paste", &S::SuonoCOPYPASTE},
  /* 55 */ {K::Text, "sound of Preferences and zoom", &S::SuonoPREFZOOM},
  /* 56 */ {K::FlagEmptyOn, "full-zoom button", &S::MostraMaximize, 0, 0, kAny, nullptr, nullptr, showFullZoomButton},
  /* 57 */ {K::Mark, "kiosk: disable function keys", {}, 0, 0, kAny, writeKioskMark<0>, readKioskMark<0>},
  /* 58 */ {K::Mark, "kiosk: disable labels", {}, 0, 0, kAny, writeKioskMark<1>, readKioskMark<1>},
  /* 59 */ {K::Mark, "kiosk: disable minimize", {}, 0, 0, kAny, writeKioskMark<2>, readKioskMark<2>},
  /* 60 */ {K::Mark, "kiosk: disable modifier keys", {}, 0, 0, kAny, writeKioskMark<3>, readKioskMark<3>},
  /* 61 */ {K::Mark, "kiosk: disable notes", {}, 0, 0, kAny, writeKioskMark<4>, readKioskMark<4>},
  /* 62 */ {K::Mark, "kiosk: disable Preferences", {}, 0, 0, kAny, writeKioskMark<5>, readKioskMark<5>},
  /* 63 */ {K::Mark, "kiosk: disable toolbar", {}, 0, 0, kAny, writeKioskMark<6>, readKioskMark<6>},
  /* 64 */ {K::Mark, "kiosk: disable move", {}, 0, 0, kAny, writeKioskMark<7>, readKioskMark<7>},
  /* 65 */ {K::Flag, "kiosk mode", &S::KioskMode, 0, 0, kAny, nullptr, nullptr, openKioskPassword},
  /* 66 */ {K::Flag, "symbols on the modifier keys", &S::UsaSimboli, 0, 0, kAny, nullptr, nullptr, applySymbols},
  /* 67 */ {K::Flag, "self-maximising keyboard", &S::EffettoComparsa},
  // The same timer as line 52, read again: this line's value is the one kept.
  /* 68 */ {K::Window, "self-maximising delay in ms, again", {}, 0, 2000, kPeriod, writePeriod<&F::TimerAperturaKeyboard>, readPeriod<&F::TimerAperturaKeyboard>},
  /* 69 */ {K::FlagUnlessOff, "over full-screen windows", &S::MostraInFullScreenMode, 1, 0, kAny, nullptr, nullptr, applyFullScreen},
  /* 70 */ {K::Flag, "collapsible keyboard", &S::FinestraCollassabile},
};
// clang-format on

// The words of the Word lines, in enum order.
QString word(CloseBoxAction value) { return settings::closeBoxWord(value); }
QString word(KeyGap value) { return settings::keyGapWord(value); }
QString word(KeyboardStyle value) { return settings::styleWord(value); }

QString writeLine(const Line& line, const Finestra1& w) {
  if (line.write) return line.write(w);
  const Settings& s = w.settings;
  return std::visit(
      [&](auto field) -> QString {
        using T = decltype(field);
        if constexpr (std::is_same_v<T, std::monostate>) {
          return QString();
        } else if constexpr (std::is_same_v<T, bool Settings::*>) {
          return settings::flagWord(s.*field);
        } else if constexpr (std::is_same_v<T, int Settings::*>) {
          return QString::number(s.*field);
        } else if constexpr (std::is_same_v<T, QString Settings::*>) {
          return s.*field;
        } else {
          return word(s.*field);
        }
      },
      line.field);
}

bool readFlagOfKind(LineKind kind, const QString& text) {
  switch (kind) {
    case LineKind::FlagEmptyOn:
      return text.isEmpty() || settings::readFlag(text);
    case LineKind::FlagUnlessOff:
      return text != QLatin1String("spento");
    default:
      return settings::readFlag(text);
  }
}

void readLine(const Line& line, Finestra1& w, const QString& text) {
  if (line.read) {
    line.read(w, line, text);
  } else {
    Settings& s = w.settings;
    std::visit(
        [&](auto field) {
          using T = decltype(field);
          if constexpr (std::is_same_v<T, bool Settings::*>) {
            s.*field = readFlagOfKind(line.kind, text);
          } else if constexpr (std::is_same_v<T, int Settings::*>) {
            s.*field = number(text, line.range, line.fallback);
          } else if constexpr (std::is_same_v<T, QString Settings::*>) {
            s.*field = text;
          } else if constexpr (std::is_same_v<T, CloseBoxAction Settings::*>) {
            s.*field = settings::readCloseBox(text);
          } else if constexpr (std::is_same_v<T, KeyGap Settings::*>) {
            s.*field = settings::readKeyGap(text);
          } else if constexpr (std::is_same_v<T, KeyboardStyle Settings::*>) {
            s.*field = settings::readStyle(text);
          }
        },
        line.field);
  }
  if (line.then) line.then(w);
}

void setFirst(const Line& line, Settings& s) {
  std::visit(
      [&](auto field) {
        using T = decltype(field);
        if constexpr (std::is_same_v<T, bool Settings::*>) {
          s.*field = line.first != 0;
        } else if constexpr (std::is_same_v<T, int Settings::*>) {
          s.*field = line.first;
        } else if constexpr (std::is_same_v<T, QString Settings::*>) {
          s.*field = QString();
        } else if constexpr (!std::is_same_v<T, std::monostate>) {
          s.*field = static_cast<std::remove_reference_t<decltype(s.*field)>>(line.first);
        }
      },
      line.field);
}

}  // namespace

QStringList linesFor(const Finestra1& window) {
  QStringList lines;
  lines.reserve(kLineCount);
  for (const Line& line : kLines) lines << writeLine(line, window);
  return lines;
}

void apply(Finestra1& window, const QStringList& lines) {
  for (int i = 0; i < kLineCount; ++i)
    readLine(kLines[i], window, i < lines.size() ? lines[i] : QString());
}

void applyFirstStart(Finestra1& w) {
  for (const Line& line : kLines) setFirst(line, w.settings);
  // The window's own first-start state: notes closed, the style (extended) checked in the
  // menu, the keyboard at 100,100 in the middle size, the mini window in its middle size,
  // no collapse box, over full-screen windows.
  setChecked(AppuntiAttiva(w.host().menuBar()), false);
  w.keyLayout().CancAppunti();
  checkStyleItem(w.host().menuBar(), w.settings.style);
  w.setTop(100);
  w.setLeft(100);
  w.setWidth(650);
  setChecked(KeyboardMidSize(w.host().menuBar()), true);
  w.settings.Finestra2size = behaviour::applyMiniSize(miniWindow(), 4);
  w.keyLayout().RidimensionaTastiera();
  windowkit::setHasCollapseBox(w, false);
  w.keyLayout().setSpazioTasti(0);
  windowkit::setHideOnFullScreen(w, false);
  windowkit::setFullScreenAuxiliary(w, true);
}

bool write(const Finestra1& window, QString* error) {
  const QString path = filePath();
  QString reason;
  if (path.isEmpty()) {
    reason = QObject::tr("There is no usable preferences folder (\"%1\").")
                 .arg(QDir::toNativeSeparators(preferencesFolderName()));
  } else if (writeFileAtomically(path, joinLines(linesFor(window)), &reason)) {
    return true;
  }
  qWarning("Orvanta: the settings were not saved: %s", qPrintable(reason));
  if (error) *error = reason;
  return false;
}

bool read(Finestra1& window, const QString& path, QString* error) {
  QFile file;
  if (!openRegularFile(file, path, error)) {
    if (error) qWarning("Orvanta: could not read the settings: %s", qPrintable(*error));
    return false;
  }
  apply(window, readLines(file));
  return true;
}

}  // namespace prefs
