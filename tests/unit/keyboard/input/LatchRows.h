#pragma once
// The rows that both keyboard windows are run against: modifier keys clicked, then one
// key typed, and what each window posts and still draws pressed. The keyboard window and
// the dashboard share the latch set (keyboard/input/LatchSet.h), and where they differ
// each row says so: the keyboard presses the modifiers so that they nest around the key
// (Command first), the dashboard in the order of their release (Shift first); the
// keyboard keeps Option latched under the hex-input layout; and the keyboard's special
// keys post their own character where the dashboard's post none.
#include <QStringList>

#include <vector>

namespace latch_rows {

struct Outcome {
  QStringList posted;        // everything posted from the first click on
  QStringList stillPressed;  // the modifier keys drawn pressed afterwards, as kModifierKeys
};

struct Row {
  const char* name;
  const char* layout;
  QStringList clicks;  // the modifier keys clicked first, by control name
  const char* typed;   // the key clicked then: "a" for the key of A, else a control name
  Outcome keyboard;
  Outcome dashboard;
};

// The modifier keys of both windows, in the order stillPressed lists them.
inline const QStringList kModifierKeys = {"TastoLock",   "TastoShift1", "TastoShift2",
                                          "TastoOpt1",   "TastoOpt2",   "TastoContr1",
                                          "TastoContr2", "TastoCom1",   "TastoCom2"};

inline const std::vector<Row>& rows() {
  const char* us = "English (US)";
  const QStringList shiftKeys = {"TastoShift1", "TastoShift2"};
  static const std::vector<Row> table = {
      {"nothing latched", us, {}, "a", {{"key 97/0"}, {}}, {{"key 97/0"}, {}}},
      {"Shift",
       us,
       {"TastoShift1"},
       "a",
       {{"shift+", "key 65/0", "shift-"}, {}},
       {{"shift+", "key 65/0", "shift-"}, {}}},
      {"Shift latched and released by the other key",
       us,
       {"TastoShift1", "TastoShift2"},
       "a",
       {{"key 97/0"}, {}},
       {{"key 97/0"}, {}}},
      {"Control and Shift",
       us,
       {"TastoContr2", "TastoShift2"},
       "a",
       {{"control+", "shift+", "key 65/0", "shift-", "control-"}, {}},
       {{"shift+", "control+", "key 65/0", "shift-", "control-"}, {}}},
      {"all four",
       us,
       {"TastoCom1", "TastoContr1", "TastoOpt1", "TastoShift1"},
       "a",
       {{"command+", "control+", "option+", "shift+", "key 65/0", "shift-", "option-", "control-",
         "command-"},
        {}},
       {{"shift+", "option+", "control+", "command+", "key 65/0", "shift-", "option-", "control-",
         "command-"},
        {}}},
      {"the right Option key",
       us,
       {"TastoOpt2"},
       "a",
       {{"right-option+", "key 97/0", "right-option-"}, {}},
       {{"right-option+", "key 97/0", "right-option-"}, {}}},
      {"Alt stays latched while AltGr is latched and released",
       us,
       {"TastoOpt1", "TastoOpt2", "TastoOpt2"},
       "a",
       {{"option+", "key 97/0", "option-"}, {}},
       {{"option+", "key 97/0", "option-"}, {}}},
      {"Alt and AltGr latched together",
       us,
       {"TastoOpt2", "TastoOpt1"},
       "a",
       {{"right-option+", "option+", "key 97/0", "option-", "right-option-"}, {}},
       {{"option+", "right-option+", "key 97/0", "option-", "right-option-"}, {}}},
      {"AltGr lights its own key only, and stays over Tab",
       us,
       {"TastoOpt2"},
       "TastoTab",
       {{"right-option+", "key 9/48", "right-option-"}, {"TastoOpt2"}},
       {{"right-option+", "key 0/48", "right-option-"}, {"TastoOpt2"}}},
      {"Alt lights its own key only, and stays over Tab with Shift",
       us,
       {"TastoOpt1", "TastoShift1"},
       "TastoTab",
       {{"option+", "shift+", "key 9/48", "shift-", "option-"},
        {"TastoShift1", "TastoShift2", "TastoOpt1"}},
       {{"shift+", "option+", "key 0/48", "shift-", "option-"},
        {"TastoShift1", "TastoShift2", "TastoOpt1"}}},
      {"Command latched and released",
       us,
       {"TastoCom1", "TastoCom2"},
       "a",
       {{"key 97/0"}, {}},
       {{"key 97/0"}, {}}},
      {"Caps Lock stays latched",
       us,
       {"TastoLock"},
       "a",
       {{"down 0/57", "key 65/0"}, {"TastoLock"}},
       {{"down 0/57", "key 65/0"}, {"TastoLock"}}},
      {"Caps Lock locked and unlocked",
       us,
       {"TastoLock", "TastoLock"},
       "a",
       {{"down 0/57", "up 0/57", "key 97/0"}, {}},
       {{"down 0/57", "up 0/57", "key 97/0"}, {}}},
      {"all four under the hex-input layout",
       "Unicode Hex Input",
       {"TastoCom1", "TastoContr1", "TastoOpt2", "TastoShift1"},
       "a",
       {{"command+", "control+", "right-option+", "shift+", "key 65/0", "shift-", "right-option-",
         "control-", "command-"},
        {"TastoOpt2"}},
       {{"shift+", "right-option+", "control+", "command+", "key 65/0", "shift-", "right-option-",
         "control-", "command-"},
        {}}},
      {"Shift stays over Tab",
       us,
       {"TastoShift1"},
       "TastoTab",
       {{"shift+", "key 9/48", "shift-"}, shiftKeys},
       {{"shift+", "key 0/48", "shift-"}, shiftKeys}},
      {"Shift stays over the space bar",
       us,
       {"TastoShift2"},
       "TastoSpazio",
       {{"shift+", "key 32/49", "shift-"}, shiftKeys},
       {{"shift+", "key 0/49", "shift-"}, shiftKeys}},
      {"Control and Shift stay over Return",
       us,
       {"TastoContr1", "TastoShift1"},
       "TastoRet",
       {{"control+", "shift+", "key 13/36", "shift-", "control-"},
        {"TastoShift1", "TastoShift2", "TastoContr1", "TastoContr2"}},
       {{"shift+", "control+", "key 0/36", "shift-", "control-"},
        {"TastoShift1", "TastoShift2", "TastoContr1", "TastoContr2"}}},
      {"Command stays over Delete",
       us,
       {"TastoCom2"},
       "TastoDel",
       {{"command+", "key 127/51", "command-"}, {"TastoCom1", "TastoCom2"}},
       {{"command+", "key 0/51", "command-"}, {"TastoCom1", "TastoCom2"}}},
  };
  return table;
}

}  // namespace latch_rows
