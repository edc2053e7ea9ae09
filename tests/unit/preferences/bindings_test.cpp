// The bound controls: every control of the window that can show a setting has a
// row, and for every row loading shows the setting, OK stores a changed control and
// Cancel leaves the settings as they were (but for what the row says Cancel does).
#include <QSet>

#include "PreferencesFixture.h"
#include "kiosk/KioskMode.h"
#include "preferences/Bindings.h"

namespace prefsbinding {
// A row in a test's name or failure: its control.
void PrintTo(const Binding& row, std::ostream* out) { *out << row.control; }
}  // namespace prefsbinding

namespace {

using prefsbinding::Binding;
using prefsbinding::bindings;
using prefsbinding::Kind;
using prefsbinding::OnCancel;
using prefsbinding::rowOf;

// Controls that could show a setting but show none; a new one is named here.
const QStringList kShowingNoSetting = {};

// The sound names a pop-up moves between, by index.
const char* const kWords[] = {"Whip", "None"};

// The setting as a number; for a pop-up, the index of its word in kWords (-1: another).
int setting(const Finestra1& k, const Binding& row) {
  if (row.kind != Kind::Popup) return prefsbinding::number(k, row);
  const QString word = prefsbinding::word(k, row);
  for (int i = 0; i < int(std::size(kWords)); ++i)
    if (word == QLatin1String(kWords[i])) return i;
  return -1;
}

void setSetting(Finestra1& k, const Binding& row, int value) {
  if (row.kind == Kind::Popup)
    prefsbinding::setWord(k, row, QString::fromLatin1(kWords[value]));
  else
    prefsbinding::setNumber(k, row, value);
}

// Ticks the boxes (as stored) the row is loaded or stored under, and theirs.
void tickBoxesOf(Finestra1& k, const Binding& row) {
  for (const char* box : {row.loadsWhile, row.storedWhile}) {
    if (!box) continue;
    const Binding* boxRow = rowOf(box);
    ASSERT_NE(boxRow, nullptr) << box;
    setSetting(k, *boxRow, 1);
    tickBoxesOf(k, *boxRow);
  }
}

// Whether the row's control shows `value`.
bool shows(const Preferenze& p, const Binding& row, int value) {
  QWidget* control = prefsbinding::control(p, row);
  switch (row.kind) {
    case Kind::CheckBox:
      return static_cast<QCheckBox*>(control)->isChecked() == (value != 0);
    case Kind::Slider:
      return static_cast<QSlider*>(control)->value() == value;
    case Kind::Radio:
      return static_cast<QRadioButton*>(control)->isChecked() == (value == row.value);
    case Kind::Popup:
      return static_cast<QComboBox*>(control)->currentText() == QLatin1String(kWords[value]);
  }
  return false;
}

// The user makes the row's control show `value`.
void choose(Preferenze& p, const Binding& row, int value) {
  QWidget* control = prefsbinding::control(p, row);
  switch (row.kind) {
    case Kind::CheckBox:
      static_cast<QCheckBox*>(control)->setChecked(value != 0);
      break;
    case Kind::Slider:
      static_cast<QSlider*>(control)->setValue(value);
      break;
    case Kind::Radio:
      ASSERT_EQ(value, row.value);
      static_cast<QRadioButton*>(control)->setChecked(true);
      break;
    case Kind::Popup:
      static_cast<QComboBox*>(control)->setCurrentIndex(
          static_cast<QComboBox*>(control)->findText(kWords[value]));
      break;
  }
}

struct Change {
  int from;
  int to;
};

// The changes a row's control is tried with: both ways for a box and a pop-up, between
// the largest value and the middle for a slider, from a neighbour's value for a radio
// button.
std::vector<Change> changesOf(const Preferenze& p, const Binding& row) {
  QWidget* control = prefsbinding::control(p, row);
  switch (row.kind) {
    case Kind::CheckBox:
    case Kind::Popup:
      return {{0, 1}, {1, 0}};
    case Kind::Slider: {
      const auto* slider = static_cast<QSlider*>(control);
      const int middle = (slider->minimum() + slider->maximum()) / 2;
      return {{slider->maximum(), middle}, {middle, slider->maximum()}};
    }
    case Kind::Radio:
      for (const Binding& other : bindings())
        if (other.kind == Kind::Radio && other.value != row.value &&
            prefsbinding::control(p, other)->parentWidget() == control->parentWidget())
          return {{other.value, row.value}};
      ADD_FAILURE() << row.control << " has no neighbour";
      return {};
  }
  return {};
}

// Every bound setting, as written: a number or a word.
std::vector<QString> settings(const Finestra1& k) {
  std::vector<QString> values;
  for (const Binding& row : bindings())
    values.push_back(row.kind == Kind::Popup ? prefsbinding::word(k, row)
                                             : QString::number(prefsbinding::number(k, row)));
  return values;
}

using BoundControls = PreferencesFixture;

class Rows : public PreferencesFixture {
 public:
  // A fresh program whose OK neither warns about the zoom key nor asks for a kiosk
  // password, with the row's setting at `value` and the boxes it depends on ticked.
  void restart(const Binding& row, int value) {
    TearDown();
    SetUp();
    Finestra1& k = keyboard();
    k.settings.AvvisoZoomDisattivato = true;
    item("SafeModeDisableFkey")->setChecked(true);
    kiosk::PasswordSafeMode() = QStringLiteral("$argon2id$stored");
    tickBoxesOf(k, row);
    setSetting(k, row, value);
  }

  std::vector<Change> changes(const Binding& row) {
    const std::vector<Change> found = changesOf(builtHidden(), row);
    SingleInstance<Preferenze>::destroy();
    return found;
  }
};

class Bindings : public Rows, public ::testing::WithParamInterface<Binding> {};

TEST_F(BoundControls, EveryControlThatCanShowASettingHasOneRow) {
  Preferenze& p = builtHidden();
  QSet<QString> bound;
  for (const Binding& row : bindings()) {
    EXPECT_NE(prefsbinding::control(p, row), nullptr) << row.control << " of its kind";
    EXPECT_FALSE(bound.contains(row.control)) << row.control << " has two rows";
    bound.insert(row.control);
    for (const char* box : {row.loadsWhile, row.storedWhile}) {
      if (box) {
        EXPECT_NE(p.findChild<QCheckBox*>(box), nullptr) << box;
      }
    }
  }
  QList<QWidget*> controls;
  for (QWidget* w : p.findChildren<QCheckBox*>()) controls << w;
  for (QWidget* w : p.findChildren<QSlider*>()) controls << w;
  for (QWidget* w : p.findChildren<QRadioButton*>()) controls << w;
  for (QWidget* w : p.findChildren<QComboBox*>()) controls << w;
  EXPECT_TRUE(controls.contains(p.CheckBox1) && controls.contains(p.PopupMenuSuono3));
  for (const QWidget* control : controls) {
    const QString name = control->objectName();
    EXPECT_NE(bound.contains(name), kShowingNoSetting.contains(name)) << name.toStdString();
  }
}

TEST_P(Bindings, LoadingShowsTheSetting) {
  for (const Change& c : changes(GetParam())) {
    for (const int value : {c.from, c.to}) {
      SCOPED_TRACE(value);
      restart(GetParam(), value);
      EXPECT_TRUE(shows(builtHidden(), GetParam(), value));
    }
  }
}

TEST_P(Bindings, OkStoresTheChangedControl) {
  for (const Change& c : changes(GetParam())) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    restart(GetParam(), c.from);
    Preferenze& p = openFromPrefKey();
    choose(p, GetParam(), c.to);
    p.PushButton1->click();
    EXPECT_EQ(setting(keyboard(), GetParam()), c.to);
    EXPECT_TRUE(closed());
  }
}

TEST_F(Rows, OkStoresNothingWhileTheBoxARowDependsOnIsUnticked) {
  for (const Binding& row : bindings()) {
    if (!row.storedWhile) continue;
    for (const Change& c : changes(row)) {
      SCOPED_TRACE(std::string(row.control) + " " + std::to_string(c.from) + " to " +
                   std::to_string(c.to));
      restart(row, c.from);
      setSetting(keyboard(), *rowOf(row.storedWhile), 0);
      Preferenze& p = openFromPrefKey();
      choose(p, row, c.to);
      p.PushButton1->click();
      EXPECT_EQ(setting(keyboard(), row), c.from);
    }
  }
}

TEST_P(Bindings, CancelLeavesTheSettingsAsTheyWere) {
  const Binding& row = GetParam();
  for (const Change& c : changes(row)) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    restart(row, c.from);
    Preferenze& p = openFromPrefKey();
    const std::vector<QString> loaded = settings(keyboard());
    choose(p, row, c.to);
    const std::vector<QString> beforeCancel = settings(keyboard());
    p.PushButton2->click();
    const std::vector<QString> after = settings(keyboard());
    for (size_t i = 0; i < after.size(); ++i) {
      const Binding& each = bindings()[i];
      // A change the control made at once stays; any other setting is as loaded.
      EXPECT_EQ(after[i], each.cancel == OnCancel::Kept ? beforeCancel[i] : loaded[i])
          << each.control;
    }
    // A control that changes nothing at once has left every setting as loaded.
    if (row.cancel == OnCancel::Untouched) {
      EXPECT_EQ(beforeCancel, loaded);
    }
    EXPECT_TRUE(closed());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRow, Bindings,
                         ::testing::ValuesIn(bindings().begin(), bindings().end()),
                         [](const ::testing::TestParamInfo<Binding>& info) {
                           return std::string(info.param.control);
                         });

}  // namespace
