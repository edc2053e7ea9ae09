// The keyboard window's side of the preferences file: the writer composes the 70 lines
// from the settings, the reader applies them line by line, and the defaults stand in
// when there is no file.

#include <QDir>
#include <QFile>

#include <algorithm>

#include "app/App.h"
#include "framework/Controls.h"
#include "framework/Files.h"
#include "framework/Menu.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "framework/WindowKit.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/settings/Preferences.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"

namespace {

// Ranges of the number lines. A value read outside its range is brought to the nearest
// end, so a hand-edited or damaged file cannot give a negative volume, a window larger
// than the window's own limit or a position that overflows the screen checks.
//
//   lines               value                        range
//   1                   height with the notes open   0 .. 2800 (the window's largest height)
//   4, 5, 23-26, 48, 49 window positions             -100000 .. 100000
//   6                   window width                 150 .. 4400 (keypad-only .. largest)
//   8                   click volume                 0 .. 100
//   12                  long-press time, in ticks    0 .. 11 (0 never fires)
//   13                  long-press tolerance, px     0 .. 20
//   15                  keyboard transparency        0 .. 240
//   19, 29, 33-36,
//   52, 68              timer periods, ms            0 .. 3600000 (one hour)
//   20, 21              mini window size (unused)    0 .. 4400
//   31                  mini window transparency     0 .. 95
//   41                  mini window size code        any (other than 3-6 means 5)
struct Range {
  int lo;
  int hi;
};
constexpr Range kHeight{0, 2800};
constexpr Range kPosition{-100000, 100000};
constexpr Range kWidth{150, 4400};
constexpr Range kVolume{0, 100};
constexpr Range kHoldTicks{0, 11};
constexpr Range kTolerance{0, 20};
constexpr Range kTransparency{0, 240};
constexpr Range kPeriod{0, 3600000};
constexpr Range kMiniSize{0, 4400};
constexpr Range kMiniTransparency{0, 95};

// A number line that does not begin with a number (empty, a word, a damaged line) takes
// `fallback`, the value a first start writes there, rather than 0: an empty file must not
// give a keyboard of 6-pixel keys in the screen's corner.
int number(const QString& text, Range range, int fallback) {
  const bool readable = prefs::isNumber(text);
  return std::clamp(readable ? prefs::toNumber(text) : fallback, range.lo, range.hi);
}

bool on(const QString& value) { return value == QLatin1String("acceso"); }

// A flag line: "acceso" is on; every other value ("Acceso", "spento ", a shifted line)
// counts as off, so no stray value can leave the program without a window.
QString flagLine(const QString& value) { return prefs::flag(value); }

// The same for the flags whose empty value has a meaning of its own.
QString flagOrEmpty(const QString& value) { return value.isEmpty() ? value : prefs::flag(value); }

MenuItem* menuItem(const char* name) { return App().menuBar().item(QString::fromLatin1(name)); }

bool checked(const char* name) {
  const MenuItem* item = menuItem(name);
  return item && item->Checked();
}

void setChecked(const char* name, bool value) {
  if (MenuItem* item = menuItem(name)) item->setChecked(value);
}

int period(const Timer* timer) { return timer ? timer->Period() : 0; }

void setPeriod(Timer* timer, int ms) {
  if (timer) timer->setPeriod(ms);
}

// The five keyboard styles: menu item and file word, in the order the writer tests them.
struct Style {
  const char* item;
  const char* word;
};
constexpr Style kStyles[] = {
    {"AspettoTastieraestesa", "estesa"},   {"AspettoTastierastandard", "standard"},
    {"AspettoTastieraridotta", "ridotta"}, {"AspettoTastieraMinima", "minima"},
    {"KeyboardNumericKeypad", "numerico"},
};

// The kiosk options of lines 57 to 64, in line order.
constexpr const char* kKioskItems[] = {
    "SafeModeDisableFkey",         "SafeModeDisableLabel", "SafeModeDisableMinimize",
    "SafeModeDisableModifierkeys", "SafeModeDisableNotes", "SafeModeDisablePref",
    "SafeModeDisableToolbar",      "SafeModeLockKeyboard",
};

}  // namespace

QStringList Finestra1::LinesPref() const {
  const bool notes = checked("AppuntiAttiva");
  QString style = QStringLiteral("estesa");
  for (const Style& s : kStyles) {
    if (checked(s.item)) {
      style = QString::fromLatin1(s.word);
      break;
    }
  }
  const bool atKeyboard = EffettoScomparsa == QLatin1String("spento");
  const auto n = [](int value) { return QString::number(value); };
  const auto f = [](const QString& value) { return prefs::flag(value); };

  QStringList lines;
  lines.reserve(prefs::kLineCount);
  lines << n(notes ? Height() : AltezzaFinAppunti)                           // 1
        << (notes ? QStringLiteral("appunti") : QStringLiteral("diretta"))   // 2
        << style                                                             // 3
        << n(atKeyboard ? Top() : Fin2Top)                                   // 4
        << n(atKeyboard ? Left() : Fin2Left)                                 // 5
        << n(Width())                                                        // 6
        << f(SuonoTasto) << n(volumeclick) << f(EvidenziaTasto) << f(Parla)  // 7-10
        << f(MenuContestualiAttivi) << n(TempoMenuContestuali)               // 11-12
        << n(TolleranzaMenu) << f(TrasparenzaAttiva)                         // 13-14
        << n(LivelloTrasparenza) << f(TrasparenzaGraduale)                   // 15-16
        << (GruppoSel.isEmpty() ? QStringLiteral("none") : GruppoSel)        // 17
        << f(EffettoScomparsa) << n(period(TimerChiusuraKeyboard))           // 18-19
        << n(Fin2Width) << n(Fin2Height) << f(Fin2Libera)                    // 20-22
        << n(Top()) << n(Left()) << n(Fin2Top) << n(Fin2Left)                // 23-26
        << f(ToolbarAttiva) << f(AutoClick) << n(period(TimerAutoClick))     // 27-29
        << f(TrasparenzaFinRidotte) << n(LivelloTrasparenzaFinRidotte)       // 30-31
        << f(MultiClick) << n(period(TimerRitardoInizioMultiClick))          // 32-33
        << n(period(TimerMultiClick)) << n(period(TimerRitardoTraspON))      // 34-35
        << n(period(TimerRitardoTraspOFF)) << f(App().StatusItemOA)          // 36-37
        << f(MenuContestualiSoloFinder)                                      // 38
        << (FunzioneCloseButton == QLatin1String("Hide") ? QStringLiteral("Hide")
                                                         : QStringLiteral("Close"))  // 39
        << f(TastoZoomEnabled) << n(Finestra2size) << f(TastieraDentroSchermo)       // 40-42
        << f(AvvisoZoomDisattivato) << f(AvvisoQuitDisattivato)                      // 43-44
        << f(AvvisoCancelCloseDisattivato) << f(MostraCollapsebox)                   // 45-46
        << f(MostraInTuttiSpaces) << n(DashTop) << n(DashLeft)                       // 47-49
        << TastiTreD << TipoSpazioTasti << n(period(TimerAperturaKeyboard))          // 50-52
        << SuonoONOFF << SuonoCOPYPASTE << SuonoPREFZOOM << f(MostraMaximize);       // 53-56
  for (const char* item : kKioskItems)                                               // 57-64
    lines << (checked(item) ? QStringLiteral("spuntato") : QStringLiteral("non spuntato"));
  lines << f(KioskMode) << f(UsaSimboli) << f(EffettoComparsa)  // 65-67
        << n(period(TimerAperturaKeyboard))                     // 68
        << (MostraInFullScreenMode == QLatin1String("spento") ? QStringLiteral("spento")
                                                              : QStringLiteral("acceso"))  // 69
        << f(FinestraCollassabile);                                                        // 70
  return lines;
}

bool Finestra1::RegistraPref(QString* error) {
  const QString path = prefs::filePath();
  QString reason;
  if (path.isEmpty()) {
    reason = tr("There is no usable preferences folder (\"%1\").")
                 .arg(QDir::toNativeSeparators(preferencesFolderName()));
  } else if (writeFileAtomically(path, prefs::joinLines(LinesPref()), &reason)) {
    return true;
  }
  qWarning("Orvanta: the settings were not saved: %s", qPrintable(reason));
  if (error) *error = reason;
  return false;
}

bool Finestra1::LeggiPref(const QString& path, QString* error) {
  QFile file;
  if (!openRegularFile(file, path, error)) {
    if (error) qWarning("Orvanta: could not read the settings: %s", qPrintable(*error));
    return false;
  }
  ApplicaPref(prefs::readLines(file));
  return true;
}

void Finestra1::ApplicaPref(const QStringList& lines) {
  // Each line takes effect before the next is looked at, so a style procedure run for
  // line 3 sees the lines above it and its settings can be replaced by the lines below.
  const auto line = [&lines](int n) -> QString {
    return n <= lines.size() ? lines[n - 1] : QString();
  };
  const QRect area = behaviour::availableArea();
  // Positions outside the main screen's available area come back onto it.
  const auto boundedTop = [&](int top) {
    return (top - 16 < area.y() || BordoGiù < top - 16) ? area.y() + 16 : top;
  };
  const auto boundedLeft = [&](int left) {
    return (left < area.x() || BordoDestro < left) ? area.x() : left;
  };
  Finestra2& mini = SingleInstance<Finestra2>::get();

  AltezzaFinAppunti = number(line(1), kHeight, 0);
  // With the notes open the window is this tall: no taller than the available area.
  if (!area.isEmpty())
    AltezzaFinAppunti = std::min(AltezzaFinAppunti, std::max(area.height() - 16, 0));

  if (line(2) == QLatin1String("appunti")) {
    setChecked("AppuntiAttiva", true);
    if (FrecciaAppunti) FrecciaAppunti->setValue(true);
    setHeight(AltezzaFinAppunti);
  } else {
    setChecked("AppuntiAttiva", false);
    keyLayout().CancAppunti();
  }

  const QString style = line(3);
  const Style* chosen = &kStyles[0];
  for (const Style& s : kStyles) {
    if (style == QLatin1String(s.word)) chosen = &s;
  }
  for (const Style& s : kStyles) setChecked(s.item, &s == chosen);
  if (chosen == &kStyles[1]) keyLayout().CancTastierino();
  if (chosen == &kStyles[2]) keyLayout().FaiTastieraRidotta();
  if (chosen == &kStyles[3]) keyLayout().FaiTastieraMinima();
  if (chosen == &kStyles[4]) keyLayout().FaiTastierinoNumerico();

  setTop(boundedTop(number(line(4), kPosition, 100)));
  setLeft(boundedLeft(number(line(5), kPosition, 100)));
  LarghezzaTastiera = line(6);
  // Within the style's minimum and the available area's width.
  const int narrowest = std::max(MinWidth(), kWidth.lo);
  const int widest = area.isEmpty() ? kWidth.hi : std::max(area.width(), narrowest);
  setWidth(std::clamp(number(line(6), kWidth, 616), narrowest, widest));

  SuonoTasto = flagLine(line(7));
  volumeclick = number(line(8), kVolume, 0);
  EvidenziaTasto = flagLine(line(9));
  Parla = flagLine(line(10));
  // The long-press aid stays configurable: no system facility stands in for it here.
  MenuContestualiAttivi = flagLine(line(11));
  TempoMenuContestuali = number(line(12), kHoldTicks, 5);
  TolleranzaMenu = number(line(13), kTolerance, 0);
  if (on(MenuContestualiAttivi) && TimerMenu1) TimerMenu1->setMode(2);
  TrasparenzaAttiva = flagLine(line(14));
  LivelloTrasparenza = number(line(15), kTransparency, 0);
  TrasparenzaGraduale = flagLine(line(16));
  // The group name becomes a folder name: anything but one plain name means no group.
  GruppoSel = isPlainName(line(17)) ? line(17) : QStringLiteral("none");
  EffettoScomparsa = flagLine(line(18));
  setPeriod(TimerChiusuraKeyboard, number(line(19), kPeriod, 4000));
  // Lines 20 and 21 (the mini window's last size) are not applied: line 41 sizes it.
  Fin2Libera = flagLine(line(22));
  PrefTopLibera = boundedTop(number(line(23), kPosition, 100));
  PrefLeftLibera = boundedLeft(number(line(24), kPosition, 100));
  Fin2Top = number(line(25), kPosition, 0);
  if (Fin2Top < area.y() || BordoGiù < Fin2Top - 16) Fin2Top = area.y();
  Fin2Left = number(line(26), kPosition, 0);
  if (Fin2Left < area.x() || BordoDestro < Fin2Left) Fin2Left = area.x();
  ToolbarAttiva = flagLine(line(27));
  AutoClick = flagLine(line(28));
  const int dwell = number(line(29), kPeriod, 2000);
  for (Timer* timer : {TimerAutoClick, TimerAutoClickTastiSpeciali, TimerAutoClickTastiModificatori,
                       TimerAutoClickPreferenze, TimerAutoClickCopyPaste})
    setPeriod(timer, dwell);
  TrasparenzaFinRidotte = flagLine(line(30));
  LivelloTrasparenzaFinRidotte = number(line(31), kMiniTransparency, 0);
  MultiClick = flagLine(line(32));
  setPeriod(TimerRitardoInizioMultiClick, number(line(33), kPeriod, 2000));
  setPeriod(TimerMultiClick, number(line(34), kPeriod, 400));
  setPeriod(TimerRitardoTraspON, number(line(35), kPeriod, 1000));
  setPeriod(TimerRitardoTraspOFF, number(line(36), kPeriod, 1000));
  App().StatusItemOA = flagLine(line(37));
  MenuContestualiSoloFinder = flagLine(line(38));
  FunzioneCloseButton =
      line(39) == QLatin1String("Hide") ? QStringLiteral("Hide") : QStringLiteral("Close");
  TastoZoomEnabled = flagLine(line(40));
  Finestra2size =
      behaviour::applyMiniSize(mini, prefs::isNumber(line(41)) ? prefs::toNumber(line(41)) : 4);
  TastieraDentroSchermo = flagLine(line(42));
  AvvisoZoomDisattivato = flagLine(line(43));
  AvvisoQuitDisattivato = on(line(44)) ? QStringLiteral("acceso") : QStringLiteral("spento");
  AvvisoCancelCloseDisattivato = on(line(45)) ? QStringLiteral("acceso") : QStringLiteral("spento");

  MostraCollapsebox = flagOrEmpty(line(46));
  if (prefs::versionAtLeast(VersioneMacOSX, 10, 7)) {
    MostraCollapsebox = QStringLiteral("spento");
  } else if (on(MostraCollapsebox) || MostraCollapsebox.isEmpty()) {
    windowkit::setHasCollapseBox(*this, true);
    MostraCollapsebox = QStringLiteral("acceso");
  }

  MostraInTuttiSpaces = flagLine(line(47));
  if (on(MostraInTuttiSpaces)) {
    windowkit::setVisibleInAllSpaces(*this, true);
    windowkit::setVisibleInAllSpaces(mini, true);
  }
  DashTop = number(line(48), kPosition, 0);
  DashLeft = number(line(49), kPosition, 0);
  TastiTreD = flagLine(line(50));
  if (on(TastiTreD)) keyLayout().CambiaTipoBevel();

  TipoSpazioTasti = line(51);
  if (TipoSpazioTasti == QLatin1String("nessuno") || TipoSpazioTasti.isEmpty())
    keyLayout().setSpazioTasti(0);
  else if (TipoSpazioTasti == QLatin1String("piccolo"))
    keyLayout().setSpazioTasti(Width() / 170);
  else if (TipoSpazioTasti == QLatin1String("medio"))
    keyLayout().setSpazioTasti(Width() / 110);
  else if (TipoSpazioTasti == QLatin1String("grande"))
    keyLayout().setSpazioTasti(Width() / 60);

  setPeriod(TimerAperturaKeyboard, number(line(52), kPeriod, 2000));
  SuonoONOFF = line(53);
  SuonoCOPYPASTE = line(54);
  SuonoPREFZOOM = line(55);
  MostraMaximize = flagOrEmpty(line(56));
  if (on(MostraMaximize) || MostraMaximize.isEmpty()) {
    windowkit::setHasFullZoomButton(*this, true);
    MostraMaximize = QStringLiteral("acceso");
  }

  for (int i = 0; i < 8; ++i) {
    // A mark only ever ticks its option: "non spuntato" leaves it as it is.
    if (line(57 + i) != QLatin1String("spuntato")) continue;
    setChecked(kKioskItems[i], true);
    if (MenuItem* all = menuItem("SafeModeDisableAll")) all->setText(QStringLiteral("Enable All"));
  }

  KioskMode = flagLine(line(65));
  if (on(KioskMode)) ApriPasswordKioskMode();
  UsaSimboli = flagLine(line(66));
  if (on(UsaSimboli)) keyLayout().CambiaModificatoriSimboli();
  EffettoComparsa = flagLine(line(67));
  setPeriod(TimerAperturaKeyboard, number(line(68), kPeriod, 2000));

  const bool hideOnFullScreen = line(69) == QLatin1String("spento");
  MostraInFullScreenMode = hideOnFullScreen ? QStringLiteral("spento") : QStringLiteral("acceso");
  for (QWidget* window : {static_cast<QWidget*>(this), static_cast<QWidget*>(&mini)}) {
    windowkit::setHideOnFullScreen(*window, hideOnFullScreen);
    windowkit::setFullScreenAuxiliary(*window, !hideOnFullScreen);
  }
  FinestraCollassabile = flagLine(line(70));
}

void Finestra1::ImpostaDefault() {
  setChecked("AppuntiAttiva", false);
  keyLayout().CancAppunti();
  setChecked("AspettoTastieraestesa", true);
  setTop(100);
  setLeft(100);
  setWidth(650);
  setChecked("KeyboardMidSize", true);
  TrasparenzaAttiva = TrasparenzaGraduale = EffettoScomparsa = EffettoComparsa =
      QStringLiteral("spento");
  Finestra2size = behaviour::applyMiniSize(SingleInstance<Finestra2>::get(), 4);
  Fin2Libera = QStringLiteral("spento");
  ToolbarAttiva = QStringLiteral("acceso");
  keyLayout().RidimensionaTastiera();
  AutoClick = TrasparenzaFinRidotte = MultiClick = QStringLiteral("spento");
  App().StatusItemOA = QStringLiteral("spento");
  MenuContestualiSoloFinder = QStringLiteral("spento");
  FunzioneCloseButton = QStringLiteral("Close");
  TastoZoomEnabled = TastieraDentroSchermo = AvvisoZoomDisattivato = AvvisoQuitDisattivato =
      AvvisoCancelCloseDisattivato = MostraCollapsebox = QStringLiteral("spento");
  windowkit::setHasCollapseBox(*this, false);
  MostraInTuttiSpaces = TastiTreD = QStringLiteral("spento");
  TipoSpazioTasti = QStringLiteral("nessuno");
  keyLayout().setSpazioTasti(0);
  MostraInFullScreenMode = QStringLiteral("acceso");
  windowkit::setHideOnFullScreen(*this, false);
  windowkit::setFullScreenAuxiliary(*this, true);
}
