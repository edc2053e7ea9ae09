#pragma once
// The keyboard window opened with the defaults, and the Preferences window built from
// its settings when a test asks for it (as the Pref key does, or hidden, as any other
// access does). Every window is gone again after each test.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "framework/Controls.h"
#include "framework/Timer.h"
#include "preferences/Openers.h"
#include "preferences/Preferenze.h"
#include "preferences/TabPanel.h"
#include "support/ProgramFixture.h"

class PreferencesFixture : public ProgramFixture {
 public:
  void opened() override { keyboard(); }

  void TearDown() override {
    SingleInstance<Preferenze>::destroy();
    ProgramFixture::TearDown();
  }

  // Opened by the Pref key: the keyboard hides and the window shows.
  static Preferenze& openFromPrefKey() {
    keyboard().Show();
    keyboard().TastoPREF_Action();
    Preferenze* window = SingleInstance<Preferenze>::existing();
    EXPECT_NE(window, nullptr);
    return *window;
  }

  // Built, hidden, by an access that does not show it.
  static Preferenze& builtHidden() { return SingleInstance<Preferenze>::get(); }

  // The window is closed: no instance is left once deferred deletes ran.
  static bool closed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return SingleInstance<Preferenze>::existing() == nullptr;
  }

  // The opacity the keyboard's transparency level gives (0 opaque ... 255).
  static double opacity(int level) { return 1.0 - level / 255.0; }
};
