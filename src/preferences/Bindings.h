#pragma once
// The Preferences window's controls that show a setting. Each one's row in its tab's
// design table (DesignTable.h, Design*.cpp) also binds it: the setting it shows, and how
// it is loaded, stored by OK and treated by Cancel (a `Bound`). Loading puts every
// setting into its control, OK every control into its setting and Cancel puts back what
// the controls preview, all by walking these rows in loading order (bindings()).
//
// A row is a plain copy unless it says otherwise. A control whose loading or storing does
// more than copy (the click volume's first value, the self-minimizing delay, ...) is
// marked so and its extra step lives with the window's loading or OK code; the row still
// names the setting it shows.
//
// A new on/off setting with a check box is its Settings field, its line in the file's
// table (keyboard/window/PreferencesFile.cpp) and the box's row in its tab's design
// table, naming the setting; bindings_test fails for a box whose row names none.

#include <QString>
#include <span>
#include <variant>
#include <vector>

#include "keyboard/settings/Settings.h"

class Finestra1;
class KeyboardControls;
class QWidget;
class Timer;

namespace prefsbinding {

enum class Kind {
  CheckBox,  // ticked: on
  Slider,    // the number
  Radio,     // checked: the setting has the row's `value`
  Popup,     // a sound pop-up: the row that shows the sound's name
};

// A setting that is not one member of Settings (a timer's period, the mini window's
// size), read and written as a number.
struct Accessor {
  int (*get)(const Finestra1&);
  void (*set)(Finestra1&, int);
};

int periodOf(const Finestra1& keyboard, Timer* KeyboardControls::*timer);
void setPeriodOf(Finestra1& keyboard, Timer* KeyboardControls::*timer, int ms);
// A timer's period.
template <Timer* KeyboardControls::*timer>
inline constexpr Accessor period{
    [](const Finestra1& k) { return periodOf(k, timer); },
    [](Finestra1& k, int ms) { setPeriodOf(k, timer, ms); },
};

int dwell(const Finestra1& keyboard);
void setDwell(Finestra1& keyboard, int ms);
// The hover-click delay: every hover-click timer has it, the keys' timer shows it.
inline constexpr Accessor kDwell{&dwell, &setDwell};

int miniSize(const Finestra1& keyboard);
void setMiniSize(Finestra1& keyboard, int size);
// The mini window takes a chosen size at once: its size and picture follow.
inline constexpr Accessor kMiniSize{&miniSize, &setMiniSize};

using Setting = std::variant<bool Settings::*, int Settings::*, QString Settings::*,
                             CloseBoxAction Settings::*, KeyGap Settings::*, Accessor>;

// How a control's value gets into its setting.
enum class Store {
  Copy,     // OK copies it
  Special,  // OK's own code stores it
  AtOnce,   // the control's handler stores it as it moves; OK has nothing left to store
};

// What Cancel does to the setting.
enum class OnCancel {
  Untouched,  // only OK changes it: Cancel leaves it as it was loaded
  PutBack,    // the control previews it as it moves: Cancel puts back the loaded value
  Kept,       // the control changes it at once and Cancel keeps the change
};

// How a design row's control is bound.
struct Bound {
  Setting setting;
  int value = 0;  // a radio button: the setting's value it stands for
  // The check box that must be ticked for the row to be loaded, or to be stored by OK.
  const char* loadsWhile = nullptr;
  const char* storedWhile = nullptr;
  bool specialLoad = false;  // the window's loading code loads it
  Store store = Store::Copy;
  OnCancel cancel = OnCancel::Untouched;
};

// A bound control: its design row's kind and name, and its binding.
struct Binding : Bound {
  Kind kind;
  const char* control;  // the control's design name
};

// Every bound control, in loading order (Bindings.cpp).
std::span<const Binding> bindings();
// The row of the control with that design name; nullptr when none.
const Binding* rowOf(const char* control);

// The row's setting as a number (every kind but Popup), and as a word (Popup).
int number(const Finestra1& keyboard, const Binding& row);
void setNumber(Finestra1& keyboard, const Binding& row, int value);
QString word(const Finestra1& keyboard, const Binding& row);
void setWord(Finestra1& keyboard, const Binding& row, const QString& value);

// The row's control in `window`, or nullptr when none of its kind has its name.
QWidget* control(const QWidget& window, const Binding& row);

// Loading: each row's setting into its control, in loading order, but for the rows
// loaded by special code and those whose box is not ticked (as loaded).
void loadAll(const QWidget& window, const Finestra1& keyboard);
// OK: each copied row's control into its setting, when its box is ticked.
void storeAll(const QWidget& window, Finestra1& keyboard);

// The number settings as loaded, one per row (0 for a pop-up); Cancel puts back those
// the controls preview.
std::vector<int> loadedNumbers(const Finestra1& keyboard);
void putBack(Finestra1& keyboard, const std::vector<int>& loaded);

}  // namespace prefsbinding
