// The key layout with no keyboard window around it: a few keys on a plain window, the
// settings, a program whose menu bar holds the notes item, and a toolbar toggle window
// that records what the toggle asks of it.
#include <gtest/gtest.h>

#include <QTextEdit>

#include "framework/Menu.h"
#include "framework/WindowKit.h"
#include "keyboard/base/KeyboardHost.h"
#include "keyboard/layout/KeyLayout.h"
#include "keyboard/layout/bottone.h"
#include "keyboard/settings/Settings.h"
#include "support/ControlsWindow.h"

namespace {

// The digit 1 of the key array and the Labels key of the toolbar row, on a plain window.
class FewKeys : public ControlsWindow {
 public:
  FewKeys() {
    keyButtons_[1] = new bottone(this);
    TastoLabel = new bottone(this);
  }
};

// A program that has only a menu bar with the notes item.
class MenuOnlyHost : public KeyboardHost {
 public:
  MenuOnlyHost() { notes = bar.addMenu("Notes", "Notes")->addItem("AppuntiAttiva", "Notes"); }
  MenuBar& menuBar() const override { return bar; }
  bool quit() override { return false; }
  void quitSoon() override {}
  bool quitBySystem() const override { return false; }
  bool quitConfirmed() const override { return false; }
  void setQuitConfirmed(bool) override {}
  void confirmQuit(bool) override {}
  QString askToSaveNotes() override { return {}; }
  void closeSavePrompt() override {}
  void inform(const QString&) override {}
  void setTrayMenuEnabled(bool) override {}
  void createTrayItem() override {}
  void removeTrayItem() override {}

  mutable MenuBar bar;
  MenuItem* notes = nullptr;
};

class RecordingToggle : public ToolbarToggleWindow {
 public:
  bool rolledUp() const override { return rolled; }
  // Unrolls without resizing anything, as on a hidden window.
  void rollDown() override {
    ++rollDowns;
    rolled = false;
  }
  void click() override { ++clicks; }

  bool rolled = false;
  int rollDowns = 0;
  int clicks = 0;
};

class StandaloneLayout : public testing::Test {
 protected:
  void SetUp() override {
    settings.style = KeyboardStyle::Extended;
    settings.TipoSpazioTasti = KeyGap::None;
    settings.ToolbarAttiva = true;
    // 44 half-pitches of 14 pixels: the key pitch L is 28.
    keys.setWidth(616);
  }

  FewKeys keys;
  Settings settings;
  MenuOnlyHost host;
  RecordingToggle toggle;
  KeyLayout layout{keys, settings, keys, host, toggle};
};

TEST_F(StandaloneLayout, ToolbarToggleSwitchesTheRowWithOneClickEach) {
  layout.RidimensionaTastiera();
  ASSERT_EQ(keys.Tasto(1)->geometry(), QRect(0, 56, 28, 28));

  layout.MostraNascondiToolbar();
  EXPECT_FALSE(settings.ToolbarAttiva);
  EXPECT_TRUE(keys.TastoLabel->isHidden());
  EXPECT_EQ(keys.Tasto(1)->geometry(), QRect(0, 28, 28, 28));
  EXPECT_EQ(keys.Height(), 6 * 28);
  EXPECT_EQ(toggle.clicks, 1);

  layout.MostraNascondiToolbar();
  EXPECT_TRUE(settings.ToolbarAttiva);
  EXPECT_FALSE(keys.TastoLabel->isHidden());
  EXPECT_EQ(keys.Tasto(1)->geometry(), QRect(0, 56, 28, 28));
  EXPECT_EQ(keys.Height(), 7 * 28);
  EXPECT_EQ(toggle.clicks, 2);
  EXPECT_EQ(toggle.rollDowns, 0);
}

TEST_F(StandaloneLayout, ToolbarToggleOnARolledUpWindowOnlyUnrollsIt) {
  toggle.rolled = true;
  keys.setHeight(1);

  layout.MostraNascondiToolbar();
  EXPECT_EQ(toggle.rollDowns, 1);
  EXPECT_EQ(toggle.clicks, 0);
  EXPECT_TRUE(settings.ToolbarAttiva);
  // The unroll laid nothing out, so the toggle did: the window's height and its keys.
  EXPECT_EQ(keys.Height(), 7 * 28);
  EXPECT_FALSE(keys.TastoLabel->isHidden());
  EXPECT_EQ(keys.Tasto(1)->geometry(), QRect(0, 56, 28, 28));
}

TEST_F(StandaloneLayout, NotesPanelFollowsTheMenuBarItIsGiven) {
  windowkit::setHasToolbarButton(keys, true);
  host.notes->setChecked(true);
  layout.RidimensionaTastiera();
  EXPECT_EQ(keys.MinHeight(), 9 * 28 + 40);
  ASSERT_NE(keys.CampoTesto, nullptr);
  EXPECT_FALSE(keys.CampoTesto->isHidden());

  // The keypad-only style has neither the notes panel nor the toolbar row.
  settings.style = KeyboardStyle::Keypad;
  layout.FaiTastierinoNumerico();
  EXPECT_FALSE(host.notes->Checked());
  EXPECT_FALSE(settings.ToolbarAttiva);
  EXPECT_TRUE(keys.CampoTesto->isHidden());
  EXPECT_TRUE(keys.TastoLabel->isHidden());
  EXPECT_FALSE(windowkit::hasToolbarButton(keys));
}

}  // namespace
