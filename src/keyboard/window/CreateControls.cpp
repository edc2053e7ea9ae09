// The keyboard window's own design and the creation of its 136 controls (the notes
// area and the progress bar on first use).
//
// Every control is created the same way: made with the window as parent and named,
// given its text size, then its design values, then its handlers. The design tables
// below list the controls of each creation step in creation order; the design
// positions and sizes are only the starting state, since the key layout places every
// key and toolbar button before the window first shows.

#include <QEvent>
#include <QPalette>
#include <QProgressBar>
#include <QTextEdit>
#include <span>

#include "framework/Controls.h"
#include "framework/SpellCheck.h"
#include "framework/Timer.h"
#include "framework/TitleStrip.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/TitleBarEvents.h"

namespace {

using Act = void (Finestra1::*)();
using Press = bool (Finestra1::*)(int, int);

enum class Kind {
  ArrayKey,     // element of the key array Tasto
  NamedKey,     // a bottone of its own name
  PlainButton,  // a BevelButton of the toolbar or the notes panel
  NotesTriangle,
  Separator,
  Timer,
  TitleBarEvents,
};

struct Box {
  int left, top, width, height;
};

// The handlers a named control binds; unset events stay unbound.
struct Handlers {
  Act enter = nullptr;
  Act exit = nullptr;
  Act action = nullptr;
  Press down = nullptr;
  Press up = nullptr;
};

struct ControlDesign {
  Kind kind;
  const char* name;
  int index = -1;
  bottone* Finestra1::*key = nullptr;
  BevelButton* Finestra1::*button = nullptr;
  ::Timer* Finestra1::*timer = nullptr;
  const char* caption = "";
  Box box = {0, 0, 20, 20};
  int textSize = 12;
  int buttonType = 0;
  bool bold = false;
  bool visible = true;
  bool enabled = true;
  int hasMenu = 0;
  const char* helpTag = "";
  Handlers handlers = {};
  int period = 0;
  int mode = 0;
  bool modalGuarded = false;
};

using F = Finestra1;
constexpr int kToggle = 1;

constexpr ControlDesign arrayKey(int index, const char* caption, Box box, int textSize = 12) {
  return {.kind = Kind::ArrayKey,
          .name = "Tasto",
          .index = index,
          .caption = caption,
          .box = box,
          .textSize = textSize};
}

constexpr ControlDesign namedKey(const char* name, bottone* F::*slot, const char* caption, Box box,
                                 Handlers handlers, int buttonType = 0, bool bold = false) {
  return {.kind = Kind::NamedKey,
          .name = name,
          .key = slot,
          .caption = caption,
          .box = box,
          .buttonType = buttonType,
          .bold = bold,
          .handlers = handlers};
}

// The toolbar's keys: hidden until the layout shows the toolbar row.
constexpr ControlDesign toolbarKey(const char* name, bottone* F::*slot, const char* caption,
                                   Handlers handlers, int hasMenu = 0, const char* helpTag = "") {
  return {.kind = Kind::NamedKey,
          .name = name,
          .key = slot,
          .caption = caption,
          .box = {0, 0, 40, 20},
          .visible = false,
          .hasMenu = hasMenu,
          .helpTag = helpTag,
          .handlers = handlers};
}

constexpr ControlDesign plainButton(const char* name, BevelButton* F::*slot, const char* caption,
                                    Handlers handlers, bool enabled = true) {
  return {.kind = Kind::PlainButton,
          .name = name,
          .button = slot,
          .caption = caption,
          .box = {0, 0, 40, 20},
          .visible = false,
          .enabled = enabled,
          .handlers = handlers};
}

constexpr ControlDesign control(Kind kind, const char* name) {
  return {.kind = kind, .name = name};
}

// Key-input timers are modal-guarded: they never type into a modal wait.
constexpr bool kKeyInput = true;
// So is the self-minimizing keyboard's closing: its keys type into the dialog that waits,
// so it closes only once the dialog has gone.
constexpr bool kKeepsTheKeysForDialogs = true;

constexpr ControlDesign timer(const char* name, ::Timer* F::*slot, int period, int mode, Act action,
                              bool modalGuarded = false) {
  return {.kind = Kind::Timer,
          .name = name,
          .timer = slot,
          .handlers = {.action = action},
          .period = period,
          .mode = mode,
          .modalGuarded = modalGuarded};
}

// Step 0: the letter keys, out of index order.
constexpr ControlDesign kStep0[] = {
    arrayKey(26, "a", {30, 85, 20, 20}),       arrayKey(27, "s", {50, 85, 20, 20}),
    arrayKey(28, "d", {70, 85, 20, 20}),       arrayKey(29, "f", {90, 85, 20, 20}),
    arrayKey(33, "k", {170, 85, 20, 20}),      arrayKey(32, "j", {150, 85, 20, 20}),
    arrayKey(31, "h", {130, 85, 20, 20}),      arrayKey(30, "g", {110, 85, 20, 20}),
    arrayKey(36, "\u00f9", {230, 85, 20, 20}), arrayKey(35, "m", {210, 85, 20, 20}),
    arrayKey(34, "l", {190, 85, 20, 20}),      arrayKey(15, "w", {50, 65, 20, 20}),
    arrayKey(16, "e", {70, 65, 20, 20}),       arrayKey(17, "r", {90, 65, 20, 20}),
    arrayKey(21, "i", {170, 65, 20, 20}),      arrayKey(20, "u", {150, 65, 20, 20}),
    arrayKey(19, "y", {130, 65, 20, 20}),      arrayKey(18, "t", {110, 65, 20, 20}),
    arrayKey(25, "$", {250, 65, 20, 20}),      arrayKey(24, "\u00ec", {230, 65, 20, 20}),
    arrayKey(23, "p", {210, 65, 20, 20}),      arrayKey(22, "o", {190, 65, 20, 20}),
    arrayKey(39, "w", {40, 105, 20, 20}),      arrayKey(40, "x", {60, 105, 20, 20}),
    arrayKey(41, "c", {80, 105, 20, 20}),      arrayKey(42, "v", {100, 105, 20, 20}),
    arrayKey(46, ";", {180, 105, 20, 20}),     arrayKey(45, ",", {160, 105, 20, 20}),
    arrayKey(38, "n", {140, 105, 20, 20}),     arrayKey(37, "b", {120, 105, 20, 20}),
};

// Step 1: the end of the bottom row, Caps Lock, Shift, Tab, the digit row, Delete,
// Return and ten keypad keys.
constexpr ControlDesign kStep1[] = {
    arrayKey(48, "\u00f2", {220, 105, 20, 20}),
    arrayKey(47, ":", {200, 105, 20, 20}),
    namedKey("TastoLock", &F::TastoLock, "Lock", {0, 85, 30, 20},
             {&F::TastoLock_MouseEnter, &F::TastoLock_MouseExit, &F::TastoLock_Action}, kToggle),
    namedKey("TastoShift1", &F::TastoShift1, "Shift", {0, 105, 40, 20},
             {&F::TastoShift1_MouseEnter, &F::TastoShift1_MouseExit, &F::TastoShift1_Action},
             kToggle),
    namedKey("TastoTab", &F::TastoTab, "Tab", {0, 65, 30, 20},
             {&F::TastoTab_MouseEnter, &F::TastoTab_MouseExit, &F::TastoTab_Action}),
    arrayKey(1, "-", {0, 45, 20, 20}),
    arrayKey(2, "&&", {20, 45, 20, 20}),
    arrayKey(3, "\"", {40, 45, 20, 20}),
    arrayKey(4, "'", {60, 45, 20, 20}),
    arrayKey(8, ")", {140, 45, 20, 20}),
    arrayKey(7, "\u00e8", {120, 45, 20, 20}),
    arrayKey(6, "\u00e7", {100, 45, 20, 20}),
    arrayKey(5, "(", {80, 45, 20, 20}),
    arrayKey(12, "-", {220, 45, 20, 20}),
    arrayKey(11, "\u00e9", {200, 45, 20, 20}),
    arrayKey(10, "\u00e0", {180, 45, 20, 20}),
    arrayKey(9, "\u00a3", {160, 45, 20, 20}),
    arrayKey(13, "=", {240, 45, 20, 20}),
    namedKey("TastoDel", &F::TastoDel, "Del", {260, 45, 30, 20},
             {&F::TastoDel_MouseEnter, &F::TastoDel_MouseExit, &F::TastoDel_Action,
              &F::TastoDel_MouseDown, &F::TastoDel_MouseUp}),
    namedKey("TastoRet", &F::TastoRet, "Ret", {250, 85, 40, 20},
             {&F::TastoRet_MouseEnter, &F::TastoRet_MouseExit, &F::TastoRet_Action,
              &F::TastoRet_MouseDown, &F::TastoRet_MouseUp}),
    arrayKey(57, "4", {360, 85, 20, 20}),
    arrayKey(60, "+", {420, 85, 20, 20}),
    arrayKey(59, "6", {400, 85, 20, 20}),
    arrayKey(58, "5", {380, 85, 20, 20}),
    arrayKey(53, "7", {360, 65, 20, 20}),
    arrayKey(56, "-", {420, 65, 20, 20}),
    arrayKey(55, "9", {400, 65, 20, 20}),
    arrayKey(54, "8", {380, 65, 20, 20}),
    arrayKey(61, "1", {360, 105, 20, 20}),
    arrayKey(62, "2", {380, 105, 20, 20}),
};

// Step 2: the rest of the keypad, the space row, Q, the arrows, the key right of the
// top letter row, the navigation cluster and the Copy button. The notes area's place
// is between Q and the up arrow: notesArea() builds it there on first use.
constexpr ControlDesign kStep2[] = {
    arrayKey(76, ",", {380, 125, 20, 20}),
    arrayKey(63, "3", {400, 105, 20, 20}),
    arrayKey(51, "/", {380, 45, 20, 20}),
    arrayKey(50, "=", {360, 45, 20, 20}),
    namedKey("TastoShift2", &F::TastoShift2, "Shift", {240, 105, 50, 20},
             {&F::TastoShift2_MouseEnter, &F::TastoShift2_MouseExit, &F::TastoShift2_Action},
             kToggle),
    arrayKey(52, "*", {400, 45, 20, 20}),
    namedKey("TastoSpazio", &F::TastoSpazio, " ", {90, 125, 120, 20},
             {&F::TastoSpazio_MouseEnter, &F::TastoSpazio_MouseExit, &F::TastoSpazio_Action,
              &F::TastoSpazio_MouseDown, &F::TastoSpazio_MouseUp}),
    arrayKey(0, "0", {360, 125, 20, 20}),
    namedKey("TastoEnt", &F::TastoEnt, "Ent", {420, 105, 20, 40},
             {&F::TastoEnt_MouseEnter, &F::TastoEnt_MouseExit, &F::TastoEnt_Action,
              &F::TastoEnt_MouseDown, &F::TastoEnt_MouseUp}),
    namedKey("TastoContr1", &F::TastoContr1, "Ctrl", {0, 125, 30, 20},
             {&F::TastoContr1_MouseEnter, &F::TastoContr1_MouseExit, &F::TastoContr1_Action},
             kToggle),
    namedKey("TastoOpt1", &F::TastoOpt1, "Alt", {30, 125, 30, 20},
             {&F::TastoOpt1_MouseEnter, &F::TastoOpt1_MouseExit, &F::TastoOpt1_Action}, kToggle),
    namedKey("TastoCom1", &F::TastoCom1, "Super", {60, 125, 30, 20},
             {&F::TastoCom1_MouseEnter, &F::TastoCom1_MouseExit, &F::TastoCom1_Action}, kToggle),
    arrayKey(14, "q", {30, 65, 20, 20}),
    namedKey("TastoSU", &F::TastoSU, "\u21e1", {320, 105, 20, 20},
             {&F::TastoSU_MouseEnter, &F::TastoSU_MouseExit, &F::TastoSU_Action,
              &F::TastoSU_MouseDown, &F::TastoSU_MouseUp},
             0, true),
    namedKey("TastoGIU", &F::TastoGIU, "\u21e3", {320, 125, 20, 20},
             {&F::TastoGIU_MouseEnter, &F::TastoGIU_MouseExit, &F::TastoGIU_Action,
              &F::TastoGIU_MouseDown, &F::TastoGIU_MouseUp},
             0, true),
    namedKey("TastoDESTRA", &F::TastoDESTRA, "\u21e2", {340, 125, 20, 20},
             {&F::TastoDESTRA_MouseEnter, &F::TastoDESTRA_MouseExit, &F::TastoDESTRA_Action,
              &F::TastoDESTRA_MouseDown, &F::TastoDESTRA_MouseUp},
             0, true),
    namedKey("TastoSINISTRA", &F::TastoSINISTRA, "\u21e0", {300, 125, 20, 20},
             {&F::TastoSINISTRA_MouseEnter, &F::TastoSINISTRA_MouseExit, &F::TastoSINISTRA_Action,
              &F::TastoSINISTRA_MouseDown, &F::TastoSINISTRA_MouseUp},
             0, true),
    // The Clear key binds no MouseDown or MouseUp, so it never repeats.
    namedKey("TastoEspandiNumerico", &F::TastoEspandiNumerico, "Clear", {420, 45, 20, 20},
             {&F::TastoEspandiNumerico_MouseEnter, &F::TastoEspandiNumerico_MouseExit,
              &F::TastoEspandiNumerico_Action}),
    arrayKey(90, "\u00a7", {270, 65, 20, 20}),
    namedKey("TastoOpt2", &F::TastoOpt2, "Alt", {240, 125, 30, 20},
             {&F::TastoOpt2_MouseEnter, &F::TastoOpt2_MouseExit, &F::TastoOpt2_Action}, kToggle),
    namedKey("TastoCom2", &F::TastoCom2, "Super", {210, 125, 30, 20},
             {&F::TastoCom2_MouseEnter, &F::TastoCom2_MouseExit, &F::TastoCom2_Action}, kToggle),
    namedKey("TastoContr2", &F::TastoContr2, "Ctrl", {270, 125, 30, 20},
             {&F::TastoContr2_MouseEnter, &F::TastoContr2_MouseExit, &F::TastoContr2_Action},
             kToggle),
    arrayKey(92, "P. dn", {340, 65, 20, 20}, 10),
    arrayKey(91, "End", {320, 65, 20, 20}, 10),
    arrayKey(64, "Del", {300, 65, 20, 20}, 10),
    arrayKey(65, "P. up", {340, 45, 20, 20}, 10),
    arrayKey(66, "Home", {320, 45, 20, 20}, 10),
    arrayKey(67, "Insert", {300, 45, 20, 20}, 10),
    plainButton("tastoCopia", &F::tastoCopia, "Copy",
                {&F::tastoCopia_MouseEnter, &F::tastoCopia_MouseExit, &F::tastoCopia_Action}),
};

// Step 3: the toolbar row, the function keys, Esc, the notes panel's controls and the
// long-press timers.
constexpr ControlDesign kStep3[] = {
    plainButton(
        "tastoSelTutto", &F::tastoSelTutto, "Sel all",
        {&F::tastoSelTutto_MouseEnter, &F::tastoSelTutto_MouseExit, &F::tastoSelTutto_Action}),
    toolbarKey("TastoLabel", &F::TastoLabel, "Labels",
               {&F::TastoLabel_MouseEnter, &F::TastoLabel_MouseExit, &F::TastoLabel_Action,
                &F::TastoLabel_MouseDown},
               1),
    arrayKey(69, "f1", {30, 20, 20, 15}),
    arrayKey(70, "f2", {50, 20, 20, 15}),
    arrayKey(71, "f3", {70, 20, 20, 15}),
    arrayKey(72, "f4", {90, 20, 20, 15}),
    arrayKey(73, "f5", {120, 20, 20, 15}),
    arrayKey(74, "f6", {140, 20, 20, 15}),
    arrayKey(75, "f7", {160, 20, 20, 15}),
    arrayKey(77, "f8", {180, 20, 20, 15}),
    arrayKey(78, "f9", {210, 20, 20, 15}),
    arrayKey(79, "f10", {230, 20, 20, 15}),
    arrayKey(80, "f11", {250, 20, 20, 15}),
    arrayKey(81, "f12", {270, 20, 20, 15}),
    arrayKey(82, "f13", {300, 20, 20, 15}),
    arrayKey(83, "f14", {320, 20, 20, 15}),
    arrayKey(84, "f15", {340, 20, 20, 15}),
    toolbarKey("TastoPREF", &F::TastoPREF, "Pref",
               {&F::TastoPREF_MouseEnter, &F::TastoPREF_MouseExit, &F::TastoPREF_Action}, 0,
               "Minimizza la tastiera"),
    plainButton("tastoIncolla", &F::tastoIncolla, "Paste",
                {&F::tastoIncolla_MouseEnter, &F::tastoIncolla_MouseExit, &F::tastoIncolla_Action}),
    plainButton("tastoTaglia", &F::tastoTaglia, "Cut",
                {&F::tastoTaglia_MouseEnter, &F::tastoTaglia_MouseExit, &F::tastoTaglia_Action}),
    control(Kind::NotesTriangle, "FrecciaAppunti"),
    plainButton("tastoLeggi", &F::tastoLeggi, "Speak Text", {.action = &F::tastoLeggi_Action}),
    control(Kind::Separator, "Separator1"),
    plainButton("TastoMINI", &F::TastoMINI, "\u2327",
                {&F::TastoMINI_MouseEnter, &F::TastoMINI_MouseExit, &F::TastoMINI_Action}),
    namedKey("TastoEsc", &F::TastoEsc, "Esc", {0, 20, 20, 15},
             {&F::TastoEsc_MouseEnter, &F::TastoEsc_MouseExit, &F::TastoEsc_Action}),
    plainButton("TastoZoom", &F::TastoZoom, "Zoom",
                {&F::TastoZoom_MouseEnter, &F::TastoZoom_MouseExit, &F::TastoZoom_Action}, false),
    toolbarKey(
        "TastoDashboard", &F::TastoDashboard, "Dash",
        {&F::TastoDashboard_MouseEnter, &F::TastoDashboard_MouseExit, &F::TastoDashboard_Action}),
    timer("TimerMenu1", &F::TimerMenu1, 200, 0, &F::TimerMenu1_Action),
    timer("TimerMenu2", &F::TimerMenu2, 200, 0, &F::TimerMenu2_Action),
};

// Step 4: the timers and the title-bar event source. Only the layout watch runs from
// the start.
constexpr ControlDesign kStep4[] = {
    timer("TimerTraspON", &F::TimerTraspON, 10, 0, &F::TimerTraspON_Action),
    timer("TimerTraspOFF", &F::TimerTraspOFF, 10, 0, &F::TimerTraspOFF_Action),
    timer("TimerAperturaKeyboard", &F::TimerAperturaKeyboard, 2000, 0,
          &F::TimerAperturaKeyboard_Action),
    timer("TimerChiusuraKeyboard", &F::TimerChiusuraKeyboard, 4000, 0,
          &F::TimerChiusuraKeyboard_Action, kKeepsTheKeysForDialogs),
    timer("TimerAutoClick", &F::TimerAutoClick, 2000, 0, &F::TimerAutoClick_Action, kKeyInput),
    timer("TimerAutoClickTastiSpeciali", &F::TimerAutoClickTastiSpeciali, 1000, 0,
          &F::TimerAutoClickTastiSpeciali_Action, kKeyInput),
    timer("TimerAutoClickTastiModificatori", &F::TimerAutoClickTastiModificatori, 1000, 0,
          &F::TimerAutoClickTastiModificatori_Action, kKeyInput),
    timer("TimerMultiClick", &F::TimerMultiClick, 400, 0, &F::TimerMultiClick_Action, kKeyInput),
    timer("TimerRitardoInizioMultiClick", &F::TimerRitardoInizioMultiClick, 2000, 0,
          &F::TimerRitardoInizioMultiClick_Action, kKeyInput),
    timer("TimerRitardoTraspON", &F::TimerRitardoTraspON, 1000, 0, &F::TimerRitardoTraspON_Action),
    timer("TimerRitardoTraspOFF", &F::TimerRitardoTraspOFF, 1000, 0,
          &F::TimerRitardoTraspOFF_Action),
    timer("TimerLayout", &F::TimerLayout, 1000, 2, &F::TimerLayout_Action),
    control(Kind::TitleBarEvents, "WindowsEvents"),
    timer("TimerAutoClickPreferenze", &F::TimerAutoClickPreferenze, 1000, 0,
          &F::TimerAutoClickPreferenze_Action, kKeyInput),
    // Nothing ever starts this timer.
    timer("TimerAngolo", &F::TimerAngolo, 1000, 0, &F::TimerAngolo_Action),
    timer("TimerAutoClickCopyPaste", &F::TimerAutoClickCopyPaste, 1000, 0,
          &F::TimerAutoClickCopyPaste_Action, kKeyInput),
};

// Keeps the controls locked to the window's left and right edges as wide as the
// window, so their right margin stays that of the design (0).
class RightEdgeLock : public QObject {
 public:
  RightEdgeLock(QWidget* window, QList<QWidget*> locked)
      : QObject(window), window_(window), locked_(std::move(locked)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Resize) {
      for (QWidget* w : locked_) w->resize(window_->width() - w->x(), w->height());
    }
    return false;
  }

 private:
  QWidget* window_;
  QList<QWidget*> locked_;
};

}  // namespace

// Builds the controls of one design table on the window; a friend of the window so that
// it can fill the key array and the control list.
struct WindowControlFactory {
  Finestra1& w;

  void create(std::span<const ControlDesign> step) {
    for (const ControlDesign& d : step) createOne(d);
  }

  void add(QObject* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    w.controls_.append(control);
  }

  // A control built after the others, in its design place just before `next`: in the
  // control list and in the stacking order.
  void addBefore(QWidget* control, const char* name, QWidget* next) {
    control->setObjectName(QString::fromLatin1(name));
    const qsizetype place = w.controls_.indexOf(next);
    w.controls_.insert(place < 0 ? w.controls_.size() : place, control);
    if (next) control->stackUnder(next);
  }

  void createOne(const ControlDesign& d) {
    switch (d.kind) {
      case Kind::ArrayKey: {
        auto* key = new bottone(w.content());
        key->setIndex(d.index);
        add(key, d.name);
        w.keyButtons_[d.index] = key;
        applyButtonDesign(*key, d);
        Finestra1* window = &w;
        key->MouseEnter = [window, key] { window->Tasto_MouseEnter(key); };
        key->MouseExit = [window, key] { window->Tasto_MouseExit(key); };
        key->MouseDown = [window, key](int x, int y) { return window->Tasto_MouseDown(key, x, y); };
        key->MouseUp = [window, key](int x, int y) { return window->Tasto_MouseUp(key, x, y); };
        key->Action = [window, key] { window->Tasto_Action(key); };
        break;
      }
      case Kind::NamedKey: {
        auto* key = new bottone(w.content());
        add(key, d.name);
        w.*d.key = key;
        applyButtonDesign(*key, d);
        bindHandlers(*key, d.handlers);
        break;
      }
      case Kind::PlainButton: {
        auto* button = new BevelButton(w.content());
        add(button, d.name);
        w.*d.button = button;
        applyButtonDesign(*button, d);
        bindHandlers(*button, d.handlers);
        break;
      }
      case Kind::NotesTriangle: {
        auto* triangle = new DisclosureTriangle(w.content());
        add(triangle, d.name);
        w.FrecciaAppunti = triangle;
        triangle->setValue(false);
        triangle->setFocusPolicy(Qt::NoFocus);
        triangle->setToolTip(QStringLiteral("Apri l'area appunti"));
        triangle->setGeometry(1, 130, 12, 12);
        triangle->Action = [window = &w] { window->FrecciaAppunti_Action(); };
        break;
      }
      case Kind::Separator: {
        auto* line = new ::Separator(w.content());
        add(line, d.name);
        w.Separator1 = line;
        line->setGeometry(0, 16, 440, 4);
        line->setVisible(false);
        break;
      }
      case Kind::Timer: {
        auto* t = new ::Timer(&w);
        add(t, d.name);
        w.*d.timer = t;
        t->setModalGuarded(d.modalGuarded);
        t->setPeriod(d.period);
        t->setMode(d.mode);
        t->Action = [window = &w, action = d.handlers.action] { (window->*action)(); };
        break;
      }
      case Kind::TitleBarEvents:
        createTitleBarEvents(d.name);
        break;
    }
  }

  // The design values every key and toolbar button shares, then its own.
  static void applyButtonDesign(BevelButton& b, const ControlDesign& d) {
    b.setFocusPolicy(Qt::NoFocus);
    b.setTextSize(d.textSize);
    b.setButtonType(d.buttonType);
    b.setValue(false);
    b.setTextColor(Qt::black);
    b.setHasMenu(d.hasMenu);
    b.setBevel(0);
    b.setCaption(QString::fromUtf8(d.caption));
    b.setBold(d.bold);
    b.setEnabled(d.enabled);
    b.setHelpTag(QString::fromUtf8(d.helpTag));
    // Placed before it is shown, so that showing it does not size it from its caption.
    b.setGeometry(d.box.left, d.box.top, d.box.width, d.box.height);
    b.setVisible(d.visible);
  }

  void bindHandlers(BevelButton& b, const Handlers& h) {
    Finestra1* window = &w;
    if (h.enter) b.MouseEnter = [window, f = h.enter] { (window->*f)(); };
    if (h.exit) b.MouseExit = [window, f = h.exit] { (window->*f)(); };
    if (h.action) b.Action = [window, f = h.action] { (window->*f)(); };
    if (h.down) b.MouseDown = [window, f = h.down](int x, int y) { return (window->*f)(x, y); };
    if (h.up) b.MouseUp = [window, f = h.up](int x, int y) { return (window->*f)(x, y); };
  }

  // Built after the other controls, the notes area still takes its design place: in the
  // control list and in the stacking order just before the up arrow, and as wide as the
  // window, as the right-edge lock would have kept it.
  void createNotesArea() {
    auto* notes = new QTextEdit(w.content());
    addBefore(notes, "CampoTesto", w.TastoSU);
    w.CampoTesto = notes;
    QFont font = notes->font();
    font.setPixelSize(14);
    notes->setFont(font);
    notes->setAcceptRichText(true);
    notes->setLineWrapMode(QTextEdit::WidgetWidth);
    notes->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notes->setReadOnly(false);
    notes->setTabChangesFocus(true);  // a Tab never inserts a tab character
    QPalette palette = notes->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    // The selection is hidden while the notes area is not active.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    notes->setPalette(palette);
    notes->setVisible(false);
    notes->setGeometry(0, 150, 440, 130);
    notes->resize(w.width() - notes->x(), notes->height());
    new RightEdgeLock(&w, {notes});
    attachSpellChecking(notes);
    Finestra1* window = &w;
    QObject::connect(notes, &QTextEdit::textChanged, window,
                     [window] { window->CampoTesto_TextChange(); });
  }

  // The progress bar, which nothing shows, is built on first use in its design place: in
  // the control list and the stacking order just before the dashboard key, hidden and
  // disabled, where the layout keeps it (two pixels below the notes triangle's top).
  void createProgressBar() {
    auto* bar = new QProgressBar(w.content());
    addBefore(bar, "ProgressBar1", w.TastoDashboard);
    w.ProgressBar1 = bar;
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setEnabled(false);
    bar->setVisible(false);
    const int top = w.FrecciaAppunti ? w.FrecciaAppunti->y() + 2 : 290;
    bar->setGeometry(20, top, 100, 10);
  }

  void createTitleBarEvents(const char* name) {
    auto* events = new TitleBarEvents(&w);
    add(events, name);
    w.WindowsEvents = events;
    Finestra1* window = &w;
    events->WindowToolbarButtonClicked = [window] {
      return window->WindowsEvents_WindowToolbarButtonClicked();
    };
    events->WindowExpanded = [window] { return window->WindowsEvents_WindowExpanded(); };
    events->WindowCollapse = [window] { return window->WindowsEvents_WindowCollapse(); };
    events->WindowZoom = [window] { return window->WindowsEvents_WindowZoom(); };
    events->WindowRestoreFromDock = [window] {
      return window->WindowsEvents_WindowRestoreFromDock();
    };
    events->MouseUp = [window](float x, float y, int modifierKeys, int button, int clickcount,
                               int chord) {
      return window->WindowsEvents_MouseUp(x, y, modifierKeys, button, clickcount, chord);
    };
    events->WindowClickContentRgn = [window](int clicked, int underMouse, float globalX,
                                             float globalY, float x, float y, int modifierKeys,
                                             int button, int clickcount, int chord) {
      return window->WindowsEvents_WindowClickContentRgn(
          clicked, underMouse, globalX, globalY, x, y, modifierKeys, button, clickcount, chord);
    };
  }
};

void Finestra1::Layout() {
  // A floating keyboard window that never takes the focus, with its own title strip:
  // close box, no collapse or zoom box, the menu button (the program's menus), resizable.
  setFrameless(true);
  setNoFocusWindow(true);
  setHasTitleStrip(true);
  setMinWidth(350);
  setMinHeight(170);
  setMaxWidth(4400);
  setMaxHeight(2800);
  setSize(440, 305);
  setTitle(QStringLiteral("Orvanta"));
  if (TitleStrip* strip = titleStrip()) {
    strip->setHasCloseBox(true);
    strip->setHasCollapseBox(false);
    strip->setHasZoomBox(false);
    strip->setHasToolbarButton(false);
    strip->setHasMenuButton(true);
  }
  setResizable(true);
  // DejaVu Sans has every symbol the captions use; where it is missing, the captions keep
  // the desktop's font. Naming both lets the font match decide when the keys are first
  // drawn, so the font list is not read before the window is on screen.
  QFont captions = font();
  captions.setFamilies({QStringLiteral("DejaVu Sans"), captions.family()});
  setFont(captions);
}

void Finestra1::CreateControls() {
  _CreateControls0();
  _CreateControls1();
  _CreateControls2();
  _CreateControls3();
  _CreateControls4();
}

void Finestra1::_CreateControls0() { WindowControlFactory{*this}.create(kStep0); }
void Finestra1::_CreateControls1() { WindowControlFactory{*this}.create(kStep1); }

void Finestra1::_CreateControls2() { WindowControlFactory{*this}.create(kStep2); }

void Finestra1::_CreateControls3() {
  WindowControlFactory{*this}.create(kStep3);
  new RightEdgeLock(this, {Separator1});
}

void Finestra1::_CreateControls4() { WindowControlFactory{*this}.create(kStep4); }

QTextEdit& Finestra1::notesArea() {
  if (!CampoTesto) WindowControlFactory{*this}.createNotesArea();
  return *CampoTesto;
}

QProgressBar& Finestra1::progressBar() {
  if (!ProgressBar1) WindowControlFactory{*this}.createProgressBar();
  return *ProgressBar1;
}

// The corner timer is built with the others but nothing starts it, so its action is empty.
void Finestra1::TimerAngolo_Action() {}
