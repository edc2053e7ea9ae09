// The zoom warning: shown while the Zoom key is enabled and the warning is unanswered;
// "Open" and "Later" both switch it off for good, and only "Open" starts the desktop's
// accessibility settings, after the warning has closed.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "dialogs/AvvisoZoom.h"
#include "framework/Modal.h"
#include "keyboard/behaviour/CloseAndQuit.h"
#include "support/ProgramFixture.h"

namespace {

using Script = platform::ScriptRunner::Script;

class ZoomWarning : public ProgramFixture {
 protected:
  void opened() override {
    keyboard().quitFlow().ShowModal = [this](QDialog& dialog) {
      dialog.show();
      ++shown;
      if (answer) answer(static_cast<AvvisoZoom&>(dialog));
      stillOpen = dialog.isVisible();
      return dialog.result();
    };
  }
  // What the Preferences window's OK does with the warning.
  void preferencesOk(bool zoomButtonEnabled) {
    if (ShouldShowZoomWarning(keyboard(), zoomButtonEnabled)) ShowZoomWarning(keyboard());
  }

  int shown = 0;
  bool stillOpen = false;
  std::function<void(AvvisoZoom&)> answer;
};

TEST_F(ZoomWarning, EitherAnswerSwitchesItOffForGood) {
  struct Row {
    const char* name;
    std::function<void(AvvisoZoom&)> answer;
    bool settingsOpened;
  };
  const Row rows[] = {
      {"Open", [](AvvisoZoom& w) { QTest::mouseClick(w.PushButton1, Qt::LeftButton); }, true},
      {"Later", [](AvvisoZoom& w) { QTest::mouseClick(w.PushButton2, Qt::LeftButton); }, false},
      {"window-manager close", [](AvvisoZoom& w) { w.close(); }, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    keyboard().settings.AvvisoZoomDisattivato = false;
    fake().scripts().clear();
    shown = 0;
    answer = r.answer;
    // Unticked: never shown, whatever the setting holds.
    preferencesOk(false);
    EXPECT_EQ(shown, 0);
    preferencesOk(true);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(stillOpen);
    EXPECT_TRUE(keyboard().settings.AvvisoZoomDisattivato);
    EXPECT_EQ(fake().scripts().runs(), r.settingsOpened
                                           ? std::vector<Script>{Script::OpenAccessibilitySettings}
                                           : std::vector<Script>{});
    // Every later OK with the box ticked passes without the warning.
    preferencesOk(true);
    EXPECT_EQ(shown, 1);
  }
}

TEST_F(ZoomWarning, OnlyItsButtonsAnswer) {
  answer = [](AvvisoZoom& w) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      QTest::keyClick(&w, key);
      QTest::keyClick(w.PushButton1, key);
    }
  };
  preferencesOk(true);
  EXPECT_TRUE(stillOpen);
  EXPECT_FALSE(keyboard().settings.AvvisoZoomDisattivato);
  EXPECT_TRUE(fake().scripts().runs().empty());
}

TEST_F(ZoomWarning, EndingTheProgramMeanwhileLeavesItUnanswered) {
  keyboard().quitFlow().ShowModal = nullptr;  // the program's own modal wait
  keyboard().settings.AvvisoZoomDisattivato = false;
  QTimer::singleShot(0, [] { dismissOpenDialogs(); });
  preferencesOk(true);  // returns: nobody waits on the way out
  EXPECT_FALSE(keyboard().settings.AvvisoZoomDisattivato);
  EXPECT_TRUE(fake().scripts().runs().empty());
  resetDialogDismissal();
}

TEST_F(ZoomWarning, NamesTheDesktopsPlaces) {
  answer = [](AvvisoZoom& w) {
    EXPECT_EQ(w.windowTitle(), "Warning!");
    EXPECT_EQ(w.PushButton1->text(), "Open");
    EXPECT_EQ(w.PushButton2->text(), "Later");
    const QString text = w.StaticText1->text();
    EXPECT_TRUE(text.contains("accessibility settings")) << text.toStdString();
    EXPECT_FALSE(text.contains("System Preferences"));
    EXPECT_FALSE(text.contains("Universal Access"));
    // The whole message fits its label.
    const QRect needed = w.StaticText1->fontMetrics().boundingRect(
        QRect(0, 0, w.StaticText1->width(), 1000), Qt::TextWordWrap, text);
    EXPECT_LE(needed.height(), w.StaticText1->height());
    w.PushButton2->click();
  };
  preferencesOk(true);
  EXPECT_EQ(shown, 1);
}

}  // namespace
