#pragma once
// The Preferences window's controls that show a setting, bound in one table: a row per
// control names the control (its design name), the setting it shows and the kind of
// control. Loading puts every setting into its control, OK every control into its
// setting and Cancel puts back what the controls preview, all by walking this table in
// its order.
//
// A row is a plain copy unless it says otherwise. A control whose loading or storing does
// more than copy (the click volume's first value, the self-minimizing delay, ...) is
// marked so and its extra step lives with the window's loading or OK code; the row still
// names the setting it shows.
//
// A new on/off setting with a check box is its Settings field, its line in the file's
// table (keyboard/settings/PreferencesFile.cpp), the box in its tab's design table
// (Design*.cpp) and its row here; bindings_test fails while the row is missing.

#include <QString>
#include <span>
#include <variant>
#include <vector>

#include "keyboard/settings/Settings.h"

class Finestra1;
class QWidget;

namespace prefsbinding {

enum class Kind {
  CheckBox,  // ticked: on
  Slider,    // the number
  Radio,     // checked: the setting has the row's `value`
  Popup,     // a sound pop-up: the row that shows the sound's name
};

// A setting that is not one member of Settings (a timer's period, the tray flag, the mini
// window's size), read and written as a number.
struct Accessor {
  int (*get)(const Finestra1&);
  void (*set)(Finestra1&, int);
};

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

struct Binding {
  Kind kind;
  const char* control;  // the control's design name
  Setting setting;
  int value = 0;  // a radio button: the setting's value it stands for
  // The check box that must be ticked for the row to be loaded, or to be stored by OK.
  const char* loadsWhile = nullptr;
  const char* storedWhile = nullptr;
  bool specialLoad = false;  // the window's loading code loads it
  Store store = Store::Copy;
  OnCancel cancel = OnCancel::Untouched;
};

// Every bound control, in loading order.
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

// Loading: each row's setting into its control, in table order, but for the rows
// loaded by special code and those whose box is not ticked (as loaded).
void loadAll(const QWidget& window, const Finestra1& keyboard);
// OK: each copied row's control into its setting, when its box is ticked.
void storeAll(const QWidget& window, Finestra1& keyboard);

// The number settings as loaded, one per row (0 for a pop-up); Cancel puts back those
// the controls preview.
std::vector<int> loadedNumbers(const Finestra1& keyboard);
void putBack(Finestra1& keyboard, const std::vector<int>& loaded);

}  // namespace prefsbinding
