#pragma once
// A keyboard window built as the program builds it, with the style, toolbar row, notes
// panel and key spacing set by the test, and helpers that name its 104 keys.

#include <gtest/gtest.h>

#include <QRect>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "framework/Menu.h"
#include "keyboard/base/MenuItems.h"
#include "keyboard/layout/LayoutSupport.h"
#include "keyboard/settings/Style.h"
#include "keyboard/window/Finestra1.h"

using Style = KeyboardStyle;

inline const char* styleItem(Style s) { return settings::styleRow(s).menuItem; }

inline const char* styleName(Style s) {
  switch (s) {
    case Style::Extended:
      return "extended";
    case Style::Standard:
      return "standard";
    case Style::Reduced:
      return "reduced";
    case Style::Minimal:
      return "minimal";
    case Style::Keypad:
      return "keypad";
  }
  return "";
}

inline int unitsOf(Style s) {
  switch (s) {
    case Style::Extended:
      return 44;
    case Style::Standard:
      return 36;
    case Style::Reduced:
    case Style::Minimal:
      return 29;
    case Style::Keypad:
      return 8;
  }
  return 0;
}

inline constexpr Style kAllStyles[] = {Style::Extended, Style::Standard, Style::Reduced,
                                       Style::Minimal, Style::Keypad};

inline MenuItem* menuItem(const char* name) {
  MenuItem* item = App().menuBar().item(QString::fromLatin1(name));
  EXPECT_NE(item, nullptr) << name;
  return item;
}

// Runs the procedure that switches the window to the style (the extended style has none).
inline void runStyleProcedure(Finestra1& window, Style style) {
  switch (style) {
    case Style::Standard:
      window.keyLayout().CancTastierino();
      break;
    case Style::Reduced:
      window.keyLayout().FaiTastieraRidotta();
      break;
    case Style::Minimal:
      window.keyLayout().FaiTastieraMinima();
      break;
    case Style::Keypad:
      window.keyLayout().FaiTastierinoNumerico();
      break;
    case Style::Extended:
      break;
  }
}

inline void setNotes(bool open) {
  if (MenuItem* item = menuItem(layout::kNotes)) item->setChecked(open);
}

// A key of the window with a name for messages.
struct NamedKey {
  std::string name;
  layout::KeyRef ref;
};

// The 104 keys of the main keyboard: 84 elements of the key array and 20 named keys.
inline std::vector<NamedKey> allKeys() {
  std::vector<NamedKey> keys;
  for (int i = 0; i <= 92; ++i) {
    if ((i >= 43 && i <= 44) || i == 49 || i == 68 || (i >= 85 && i <= 89)) continue;
    keys.push_back({"Tasto " + std::to_string(i), layout::KeyRef(i)});
  }
  using F1 = Finestra1;
  const std::pair<const char*, bottone * F1::*> named[] = {
      {"TastoEspandiNumerico", &F1::TastoEspandiNumerico},
      {"TastoEnt", &F1::TastoEnt},
      {"TastoContr2", &F1::TastoContr2},
      {"TastoOpt2", &F1::TastoOpt2},
      {"TastoEsc", &F1::TastoEsc},
      {"TastoDel", &F1::TastoDel},
      {"TastoTab", &F1::TastoTab},
      {"TastoLock", &F1::TastoLock},
      {"TastoRet", &F1::TastoRet},
      {"TastoShift1", &F1::TastoShift1},
      {"TastoContr1", &F1::TastoContr1},
      {"TastoOpt1", &F1::TastoOpt1},
      {"TastoCom1", &F1::TastoCom1},
      {"TastoSpazio", &F1::TastoSpazio},
      {"TastoShift2", &F1::TastoShift2},
      {"TastoCom2", &F1::TastoCom2},
      {"TastoSU", &F1::TastoSU},
      {"TastoGIU", &F1::TastoGIU},
      {"TastoSINISTRA", &F1::TastoSINISTRA},
      {"TastoDESTRA", &F1::TastoDESTRA},
  };
  for (const auto& [name, member] : named) keys.push_back({name, layout::KeyRef(member)});
  return keys;
}

class LayoutFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<Finestra1>(App());
    window->settings.TipoSpazioTasti = KeyGap::None;
    window->settings.ToolbarAttiva = false;
    window->settings.UsaSimboli = false;
    tickStyle(Style::Extended);
    setNotes(false);
  }
  void TearDown() override {
    window.reset();
    setNotes(false);
    tickStyle(Style::Extended);
  }

  // Gives the window the style and ticks exactly its style item, as the style commands do.
  void tickStyle(Style style) {
    if (window) window->settings.style = style;
    checkStyleItem(App().menuBar(), style);
  }

  // Sizes the window for a style at a width, as a style command or a resize would.
  void layOut(Style style, int width, bool toolbar = false) {
    tickStyle(style);
    window->settings.ToolbarAttiva = toolbar;
    window->setWidth(width);
    window->keyLayout().RidimensionaTastiera();
  }

  BevelButton* key(layout::KeyRef ref) const { return ref.in(*window); }
  QRect rect(layout::KeyRef ref) const {
    BevelButton* k = key(ref);
    return k ? k->geometry() : QRect();
  }

  std::unique_ptr<Finestra1> window;
};
