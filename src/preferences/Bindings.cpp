#include "preferences/Bindings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>
#include <type_traits>

#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/behaviour/BehaviourSupport.h"
#include "keyboard/window/Finestra1.h"
#include "keyboard/window/Finestra2.h"
#include "preferences/PrefsSupport.h"

namespace prefsbinding {

namespace {

// A timer's period.
template <Timer* KeyboardControls::*timer>
constexpr Accessor period{
    [](const Finestra1& k) { return (k.*timer)->Period(); },
    [](Finestra1& k, int ms) { (k.*timer)->setPeriod(ms); },
};

// The hover-click delay: every hover-click timer has it, the keys' timer shows it.
constexpr Accessor kDwell{
    [](const Finestra1& k) { return k.TimerAutoClick->Period(); },
    [](Finestra1& k, int ms) {
      for (Timer* timer :
           {k.TimerAutoClick, k.TimerAutoClickTastiSpeciali, k.TimerAutoClickTastiModificatori,
            k.TimerAutoClickPreferenze, k.TimerAutoClickCopyPaste})
        timer->setPeriod(ms);
    },
};

// The mini window takes a chosen size at once: its size and picture follow.
constexpr Accessor kMiniSize{
    [](const Finestra1& k) { return k.settings.Finestra2size; },
    [](Finestra1& k, int size) {
      k.settings.Finestra2size = behaviour::applyMiniSize(SingleInstance<Finestra2>::get(), size);
    },
};

constexpr Binding check(const char* control, Setting setting) {
  return {.kind = Kind::CheckBox, .control = control, .setting = setting};
}
constexpr Binding slider(const char* control, Setting setting) {
  return {.kind = Kind::Slider, .control = control, .setting = setting};
}
constexpr Binding radio(const char* control, Setting setting, int value) {
  return {.kind = Kind::Radio, .control = control, .setting = setting, .value = value};
}
constexpr Binding popup(const char* control, QString Settings::*setting) {
  return {.kind = Kind::Popup, .control = control, .setting = setting};
}

constexpr Binding loadsWhile(const char* box, Binding row) {
  row.loadsWhile = box;
  return row;
}
constexpr Binding storedWhile(const char* box, Binding row) {
  row.storedWhile = box;
  return row;
}
constexpr Binding specialLoad(Binding row) {
  row.specialLoad = true;
  return row;
}
constexpr Binding store(Store how, Binding row) {
  row.store = how;
  return row;
}
constexpr Binding onCancel(OnCancel what, Binding row) {
  row.cancel = what;
  return row;
}

// Loading runs the rows in this order: a control's handler runs as it is loaded and may
// act on the controls loaded before it.
const Binding kBindings[] = {
    // Misc.: the long-press hold time and tolerance.
    slider("Slider3", &Settings::TolleranzaMenu),
    slider("Slider2", &Settings::TempoMenuContestuali),
    // Transparency: the keyboard's level, previewed on the keyboard as it moves.
    onCancel(OnCancel::PutBack, slider("Slider4", &Settings::LivelloTrasparenza)),
    // Minimized keyboard: the delays; OK lengthens a self-minimizing delay shorter than
    // the final fade and starts the timers.
    store(Store::Special,
          storedWhile("CheckBox7", slider("Slider5", period<&Finestra1::TimerChiusuraKeyboard>))),
    store(Store::Special,
          storedWhile("CheckBox21", slider("Slider12", period<&Finestra1::TimerAperturaKeyboard>))),
    slider("Slider7", &Settings::LivelloTrasparenzaFinRidotte),
    // Sound: a stored volume of 0 is loaded as none chosen.
    specialLoad(slider("Slider1", &Settings::volumeclick)),
    check("CheckBox1", &Settings::SuonoTasto),
    check("CheckBox2", &Settings::EvidenziaTasto),
    check("CheckBox3", &Settings::Parla),
    check("CheckBox4", &Settings::MenuContestualiAttivi),
    storedWhile("CheckBox4",
                loadsWhile("CheckBox4", check("CheckBox13", &Settings::MenuContestualiSoloFinder))),
    check("CheckBox6", &Settings::TrasparenzaAttiva),
    loadsWhile("CheckBox6", check("CheckBox5", &Settings::TrasparenzaGraduale)),
    // The fade delays act on the keyboard's timers as they move.
    onCancel(OnCancel::Kept,
             store(Store::AtOnce,
                   loadsWhile("CheckBox5",
                              slider("Slider10", period<&Finestra1::TimerRitardoTraspON>)))),
    onCancel(OnCancel::Kept,
             store(Store::AtOnce,
                   loadsWhile("CheckBox5",
                              slider("Slider11", period<&Finestra1::TimerRitardoTraspOFF>)))),
    check("CheckBox10", &Settings::TrasparenzaFinRidotte),
    check("CheckBox7", &Settings::EffettoScomparsa),
    check("CheckBox21", &Settings::EffettoComparsa),
    check("CheckBox8", &Settings::Fin2Libera),
    // Unticked, hover clicking stops at once, so that OK and Cancel do not click
    // themselves under a resting pointer.
    onCancel(OnCancel::Kept, check("CheckBox9", &Settings::AutoClick)),
    storedWhile("CheckBox9", slider("Slider6", kDwell)),
    check("CheckBox11", &Settings::MultiClick),
    storedWhile("CheckBox11", slider("Slider8", period<&Finestra1::TimerRitardoInizioMultiClick>)),
    storedWhile("CheckBox11", slider("Slider9", period<&Finestra1::TimerMultiClick>)),
    check("CheckBox12", &Settings::StatusItemOA),
    radio("RadioButton2", &Settings::FunzioneCloseButton, int(CloseBoxAction::Hide)),
    radio("RadioButton7", &Settings::FunzioneCloseButton, int(CloseBoxAction::Close)),
    check("CheckBox14", &Settings::TastoZoomEnabled),
    radio("RadioButton3", kMiniSize, 3),
    radio("RadioButton4", kMiniSize, 4),
    radio("RadioButton5", kMiniSize, 5),
    radio("RadioButton6", kMiniSize, 6),
    check("CheckBox15", &Settings::TastieraDentroSchermo),
    check("CheckBox17", &Settings::MostraInTuttiSpaces),
    radio("RadioButton1", &Settings::TipoSpazioTasti, int(KeyGap::None)),
    radio("RadioButton8", &Settings::TipoSpazioTasti, int(KeyGap::Small)),
    radio("RadioButton9", &Settings::TipoSpazioTasti, int(KeyGap::Medium)),
    radio("RadioButton10", &Settings::TipoSpazioTasti, int(KeyGap::Large)),
    check("CheckBox18", &Settings::TastiTreD),
    check("CheckBox19", &Settings::MostraMaximize),
    check("CheckBox22", &Settings::MostraInFullScreenMode),
    check("CheckBox23", &Settings::FinestraCollassabile),
    popup("PopupMenuSuono1", &Settings::SuonoONOFF),
    popup("PopupMenuSuono2", &Settings::SuonoCOPYPASTE),
    popup("PopupMenuSuono3", &Settings::SuonoPREFZOOM),
    check("CheckBox20", &Settings::KioskMode),
    radio("RadioButton12", &Settings::UsaSimboli, 0),
    radio("RadioButton13", &Settings::UsaSimboli, 1),
};

bool ticked(const QWidget& window, const char* box) {
  if (!box) return true;
  const auto* control = window.findChild<QCheckBox*>(QString::fromLatin1(box));
  Q_ASSERT(control);
  return control && control->isChecked();
}

}  // namespace

std::span<const Binding> bindings() { return kBindings; }

const Binding* rowOf(const char* control) {
  for (const Binding& row : kBindings)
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
  for (const Binding& row : kBindings) {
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
  for (const Binding& row : kBindings) {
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
  for (const Binding& row : kBindings) loaded.push_back(number(keyboard, row));
  return loaded;
}

void putBack(Finestra1& keyboard, const std::vector<int>& loaded) {
  for (size_t i = 0; i < std::size(kBindings) && i < loaded.size(); ++i)
    if (kBindings[i].cancel == OnCancel::PutBack) setNumber(keyboard, kBindings[i], loaded[i]);
}

}  // namespace prefsbinding
