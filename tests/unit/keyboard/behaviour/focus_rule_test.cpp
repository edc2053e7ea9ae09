// The focus rule on its own, built from a plain window and a notes area: whom it gives the
// focus to as the notes area and a window of ours that takes typing show and hide, told
// by the calls it makes on the desktop services.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QStringList>
#include <QTextEdit>

#include "framework/Window.h"
#include "keyboard/base/KeyboardControls.h"
#include "keyboard/behaviour/FocusRule.h"
#include "platform/fake/FakePlatform.h"

namespace {

using Effects = platform::FakeWindowEffects;

// The controls of a keyboard that has nothing but its notes area (and the progress bar
// every keyboard has).
class NotesAreaOnly : public KeyboardControls {
 public:
  explicit NotesAreaOnly(QWidget& window) : notes_(&window), bar_(&window) {
    CampoTesto = &notes_;
    ProgressBar1 = &bar_;
  }
  QTextEdit& notesArea() override { return notes_; }
  QProgressBar& progressBar() override { return bar_; }

 private:
  QTextEdit notes_;
  QProgressBar bar_;
};

// The focus calls recorded since the last clear, in words, and cleared.
std::string focusCalls(const QWidget& keyboard) {
  Effects& effects = platform::FakePlatform::current().effects();
  QStringList words;
  for (const Effects::Call& call : effects.calls()) {
    const QString who =
        call.window == &keyboard ? QStringLiteral("keyboard") : QStringLiteral("dialog");
    switch (call.kind) {
      case Effects::Kind::NoFocus:
        words << who + (call.value ? QStringLiteral(" refuses focus")
                                   : QStringLiteral(" takes focus"));
        break;
      case Effects::Kind::Activate:
        words << QStringLiteral("activate ") + who;
        break;
      case Effects::Kind::GiveFocusBack:
        words << QStringLiteral("focus back");
        break;
      default:
        break;
    }
  }
  effects.clear();
  return words.join(QStringLiteral(", ")).toStdString();
}

TEST(FocusRuleAlone, NotesAreaAndOurTypingWindowsTakeTheFocusInTurn) {
  Window keyboard;
  NotesAreaOnly controls(keyboard);
  FocusRule rule(keyboard, controls);
  QDialog dialog;
  new QLineEdit(&dialog);
  keyboard.show();
  focusCalls(keyboard);

  struct Step {
    const char* name;
    void (*change)(QWidget& notes, QDialog& dialog);
    const char* calls;
    bool notesGetTheKeys;  // the notes area is the keyboard's focus widget
  } const steps[] = {
      {"the keyboard shows with its notes area", [](QWidget&, QDialog&) {},
       "keyboard takes focus, activate keyboard", true},
      {"a dialog with a field opens", [](QWidget&, QDialog& d) { d.show(); },
       "keyboard refuses focus, activate dialog", false},
      {"the dialog closes", [](QWidget&, QDialog& d) { d.hide(); },
       "keyboard takes focus, activate keyboard", true},
      {"the notes area hides", [](QWidget& notes, QDialog&) { notes.hide(); }, "focus back", false},
      {"nothing changed", [](QWidget&, QDialog&) {}, "", false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(*controls.CampoTesto, dialog);
    rule.UpdateFocus();
    EXPECT_EQ(focusCalls(keyboard), step.calls);
    if (step.notesGetTheKeys) {
      EXPECT_EQ(keyboard.focusWidget(), controls.CampoTesto);
    }
  }
}

}  // namespace
