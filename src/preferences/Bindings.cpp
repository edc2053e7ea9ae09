#include "preferences/Bindings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>
#include <type_traits>

#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "preferences/DesignTable.h"
#include "preferences/PrefsSupport.h"

namespace prefsbinding {

namespace {

// The loading order. A control's handler runs as loading sets it, so a handler that
// reads another bound control needs that one loaded first. Loading walks the bound rows
// tab by tab, each tab in its design order, but the Transparency tab's rows come first,
// in this order:
// - a level slider before its box: the ticked box previews the slider's level, and the
//   slider previews only while its box is ticked, so the loaded level is previewed once
//   and the design level never;
// - a box before the rows loaded only while it is ticked (CheckBox6 before CheckBox5,
//   CheckBox5 before the two fade delays).
// No other handler reads a bound control: the others enable their box's group (which
// loading sets once more at its end) or act on what their own control shows. OK's copies
// do not depend on one another, so OK walks the same order.
constexpr const char* kLoadedFirst[] = {"Slider4",  "CheckBox6", "CheckBox5", "Slider10",
                                        "Slider11", "Slider7",   "CheckBox10"};

int loadingRank(const char* control) {
  const auto* first =
      std::find_if(std::begin(kLoadedFirst), std::end(kLoadedFirst),
                   [control](const char* name) { return qstrcmp(name, control) == 0; });
  return int(first - std::begin(kLoadedFirst));
}

Kind boundKind(prefsdesign::Kind kind) {
  switch (kind) {
    case prefsdesign::Kind::CheckBox:
      return Kind::CheckBox;
    case prefsdesign::Kind::Slider:
      return Kind::Slider;
    case prefsdesign::Kind::Radio:
      return Kind::Radio;
    case prefsdesign::Kind::Popup:
      return Kind::Popup;
    default:
      Q_ASSERT(!"a control of this kind shows no setting");
      return Kind::CheckBox;
  }
}

std::vector<Binding> collect() {
  std::vector<Binding> rows;
  for (const std::span<const prefsdesign::Row> tab : prefsdesign::tabs())
    for (const prefsdesign::Row& row : tab)
      if (row.bound) rows.push_back({*row.bound, boundKind(row.kind), row.name});
  std::stable_sort(rows.begin(), rows.end(), [](const Binding& a, const Binding& b) {
    return loadingRank(a.control) < loadingRank(b.control);
  });
  return rows;
}

const std::vector<Binding>& all() {
  static const std::vector<Binding> rows = collect();
  return rows;
}

bool ticked(const QWidget& window, const char* box) {
  if (!box) return true;
  const auto* control = window.findChild<QCheckBox*>(QString::fromLatin1(box));
  Q_ASSERT(control);
  return control && control->isChecked();
}

}  // namespace

int periodOf(const Finestra1& keyboard, Timer* KeyboardControls::*timer) {
  return (keyboard.*timer)->Period();
}

void setPeriodOf(Finestra1& keyboard, Timer* KeyboardControls::*timer, int ms) {
  (keyboard.*timer)->setPeriod(ms);
}

int dwell(const Finestra1& keyboard) { return keyboard.TimerAutoClick->Period(); }

void setDwell(Finestra1& keyboard, int ms) {
  for (Timer* timer : {keyboard.TimerAutoClick, keyboard.TimerAutoClickTastiSpeciali,
                       keyboard.TimerAutoClickTastiModificatori, keyboard.TimerAutoClickPreferenze,
                       keyboard.TimerAutoClickCopyPaste})
    timer->setPeriod(ms);
}

int miniSize(const Finestra1& keyboard) { return keyboard.settings.Finestra2size; }

void setMiniSize(Finestra1& keyboard, int size) {
  keyboard.settings.Finestra2size =
      behaviour::applyMiniSize(SingleInstance<Finestra2>::get(), size);
}

std::span<const Binding> bindings() { return all(); }

const Binding* rowOf(const char* control) {
  for (const Binding& row : all())
    if (qstrcmp(row.control, control) == 0) return &row;
  return nullptr;
}

int number(const Finestra1& keyboard, const Binding& row) {
  return std::visit(
      [&keyboard](auto field) {
        using Field = decltype(field);
        if constexpr (std::is_same_v<Field, Accessor>)
          return field.get(keyboard);
        else if constexpr (std::is_same_v<Field, QString Settings::*>)
          return 0;
        else
          return static_cast<int>(keyboard.settings.*field);
      },
      row.setting);
}

void setNumber(Finestra1& keyboard, const Binding& row, int value) {
  std::visit(
      [&keyboard, value](auto field) {
        using Field = decltype(field);
        if constexpr (std::is_same_v<Field, Accessor>) {
          field.set(keyboard, value);
        } else if constexpr (!std::is_same_v<Field, QString Settings::*>) {
          using Value = std::remove_reference_t<decltype(keyboard.settings.*field)>;
          keyboard.settings.*field = static_cast<Value>(value);
        }
      },
      row.setting);
}

QString word(const Finestra1& keyboard, const Binding& row) {
  const auto* field = std::get_if<QString Settings::*>(&row.setting);
  return field ? keyboard.settings.**field : QString();
}

void setWord(Finestra1& keyboard, const Binding& row, const QString& value) {
  if (const auto* field = std::get_if<QString Settings::*>(&row.setting))
    keyboard.settings.** field = value;
}

QWidget* control(const QWidget& window, const Binding& row) {
  const QString name = QString::fromLatin1(row.control);
  switch (row.kind) {
    case Kind::CheckBox:
      return window.findChild<QCheckBox*>(name);
    case Kind::Slider:
      return window.findChild<QSlider*>(name);
    case Kind::Radio:
      return window.findChild<QRadioButton*>(name);
    case Kind::Popup:
      return window.findChild<QComboBox*>(name);
  }
  return nullptr;
}

void loadAll(const QWidget& window, const Finestra1& keyboard) {
  for (const Binding& row : all()) {
    if (row.specialLoad || !ticked(window, row.loadsWhile)) continue;
    QWidget* shown = control(window, row);
    Q_ASSERT(shown);  // bindings_test names the row
    if (!shown) continue;
    switch (row.kind) {
      case Kind::CheckBox:
        static_cast<QCheckBox*>(shown)->setChecked(number(keyboard, row) != 0);
        break;
      case Kind::Slider:
        static_cast<QSlider*>(shown)->setValue(number(keyboard, row));
        break;
      case Kind::Radio:
        // The others of its group stay as they are: the one whose value is stored is checked.
        if (number(keyboard, row) == row.value) static_cast<QRadioButton*>(shown)->setChecked(true);
        break;
      case Kind::Popup:
        static_cast<QComboBox*>(shown)->setCurrentIndex(prefs::soundRow(word(keyboard, row)));
        break;
    }
  }
}

void storeAll(const QWidget& window, Finestra1& keyboard) {
  for (const Binding& row : all()) {
    if (row.store != Store::Copy || !ticked(window, row.storedWhile)) continue;
    const QWidget* shown = control(window, row);
    Q_ASSERT(shown);
    if (!shown) continue;
    switch (row.kind) {
      case Kind::CheckBox:
        setNumber(keyboard, row, static_cast<const QCheckBox*>(shown)->isChecked());
        break;
      case Kind::Slider:
        setNumber(keyboard, row, static_cast<const QSlider*>(shown)->value());
        break;
      case Kind::Radio:
        if (static_cast<const QRadioButton*>(shown)->isChecked())
          setNumber(keyboard, row, row.value);
        break;
      case Kind::Popup:
        setWord(keyboard, row, static_cast<const QComboBox*>(shown)->currentText());
        break;
    }
  }
}

std::vector<int> loadedNumbers(const Finestra1& keyboard) {
  std::vector<int> loaded;
  for (const Binding& row : all()) loaded.push_back(number(keyboard, row));
  return loaded;
}

void putBack(Finestra1& keyboard, const std::vector<int>& loaded) {
  const std::vector<Binding>& rows = all();
  for (size_t i = 0; i < rows.size() && i < loaded.size(); ++i)
    if (rows[i].cancel == OnCancel::PutBack) setNumber(keyboard, rows[i], loaded[i]);
}

}  // namespace prefsbinding
