// The About window: the About command puts it in place of the keyboard or the mini
// window, OK (or a close from the window manager) brings back what was shown, with the
// status-bar item and the auto-hide timers as they were; its links and version line.
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "dialogs/Info.h"
#include "framework/Modal.h"
#include "framework/Timer.h"
#include "keyboard/behaviour/MiniWindow.h"
#include "support/ProgramFixture.h"

namespace {

// Receives the URLs that the desktop would open.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  UrlCatcher() {
    for (const char* scheme : {"http", "https", "mailto"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
  }
  ~UrlCatcher() override {
    for (const char* scheme : {"http", "https", "mailto"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

class About : public ProgramFixture {
 protected:
  void opened() override { openProgram(); }
  void TearDown() override {
    SingleInstance<Info>::destroy();
    ProgramFixture::TearDown();
  }
  static Info* about() { return SingleInstance<Info>::existing(); }
  static bool aboutShown() { return about() && about()->Visible(); }
  static void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }
};

struct Row {
  const char* name;
  bool inMini;      // the keyboard was hidden into the mini window
  bool statusItem;  // the status-bar item exists
  bool autoHide;    // EffettoScomparsa
};

enum class Dismiss { Ok, WindowManagerClose };

TEST_F(About, OpensInPlaceOfTheKeyboardAndOkOrACloseBringsItBack) {
  const Row rows[] = {
      {"keyboard shown", false, false, false},
      {"keyboard shown, status item", false, true, false},
      {"mini window shown, status item", true, true, false},
      {"mini window shown", true, false, false},
      {"keyboard shown, auto-hide, status item", false, true, true},
      {"mini window shown, auto-hide", true, false, true},
  };
  for (const Dismiss dismiss : {Dismiss::Ok, Dismiss::WindowManagerClose}) {
    for (const Row& r : rows) {
      SCOPED_TRACE(std::string(r.name) +
                   (dismiss == Dismiss::Ok ? ", OK" : ", window-manager close"));
      Finestra1& k = keyboard();
      App().MenuTastiera.reset();
      if (r.statusItem) App().CreaStatusitemOA();
      k.settings.EffettoScomparsa = r.autoHide;
      k.miniLink().setFinestraMINI(r.inMini);
      if (r.inMini) {
        k.Hide();
        mini().Show();
      } else {
        mini().Hide();
        k.Show();
      }
      const QRect before = r.inMini ? mini().geometry() : k.geometry();
      k.TimerChiusuraKeyboard->setMode(2);
      k.TimerAperturaKeyboard->setMode(2);

      // The user chooses "About Orvanta..." from the keyboard's menu.
      App().menuBar().dispatch(App().menuBar().item(QStringLiteral("AppleInfo")));

      ASSERT_TRUE(aboutShown());
      EXPECT_FALSE(k.Visible());
      EXPECT_FALSE(mini().Visible());
      if (r.statusItem) {
        EXPECT_FALSE(App().MenuTastiera->isEnabled());
      }
      // Nothing hides the keyboard into the mini window, or brings it back, meanwhile.
      EXPECT_EQ(k.TimerChiusuraKeyboard->isCounting(), !r.autoHide);
      EXPECT_EQ(k.TimerAperturaKeyboard->isCounting(), !r.autoHide);
      // The About item is not offered again while the window is up.
      App().menuBar().runEnablePass();
      EXPECT_FALSE(App().menuBar().item(QStringLiteral("AppleInfo"))->Enabled());

      if (dismiss == Dismiss::Ok)
        click(about()->PushButton2);
      else
        about()->close();  // what the window manager's close asks of the window

      ASSERT_NE(about(), nullptr) << "the About window is kept for the next time";
      EXPECT_FALSE(about()->Visible());
      EXPECT_EQ(k.Visible(), !r.inMini);
      EXPECT_EQ(mini().Visible(), r.inMini);
      EXPECT_EQ(r.inMini ? mini().geometry() : k.geometry(), before) << "back at the same place";
      if (r.statusItem) {
        EXPECT_TRUE(App().MenuTastiera->isEnabled());
      }
      if (r.autoHide) {
        // Armed to hide the keyboard once, as after the pointer has left it.
        EXPECT_TRUE(k.TimerChiusuraKeyboard->Enabled());
        EXPECT_EQ(k.TimerChiusuraKeyboard->Mode(), 1);
        EXPECT_TRUE(k.TimerAperturaKeyboard->Enabled());
        EXPECT_EQ(k.TimerAperturaKeyboard->Mode(), 0);
      }
      App().menuBar().runEnablePass();
      EXPECT_TRUE(App().menuBar().item(QStringLiteral("AppleInfo"))->Enabled());
    }
  }
}

TEST_F(About, MinimisingChangesNothingElse) {
  App().CreaStatusitemOA();
  OpenInfo();
  about()->showMinimized();
  EXPECT_FALSE(keyboard().Visible());
  EXPECT_FALSE(App().MenuTastiera->isEnabled());
  // The next About command brings the window up again, not minimised.
  about()->PushButton2_Action();
  OpenInfo();
  EXPECT_FALSE(about()->isMinimized());
  EXPECT_TRUE(aboutShown());
}

TEST_F(About, ReturnAndEscapeDoNotDismissIt) {
  OpenInfo();
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    QTest::keyClick(about()->PushButton2, key);
    EXPECT_TRUE(aboutShown());
  }
  EXPECT_FALSE(keyboard().Visible());
}

TEST_F(About, QuittingClosesItWithoutAsking) {
  OpenInfo();
  Info* window = about();
  EXPECT_TRUE(window->closeForQuit());
  EXPECT_FALSE(window->Visible());
}

TEST_F(About, EndingTheProgramWithoutAskingPutsItAway) {
  OpenInfo();
  dismissOpenDialogs();
  EXPECT_FALSE(aboutShown());
  resetDialogDismissal();
}

TEST_F(About, VersionLineThanksTheUserForTheRestOfTheRun) {
  OpenInfo();
  Info* window = about();
  EXPECT_EQ(window->StaticText2->text(), "version: 3.9.5");
  click(window->StaticText2);
  const QString thanks = window->StaticText2->text();
  EXPECT_NE(thanks, "version: 3.9.5");
  EXPECT_TRUE(thanks.contains("Thank", Qt::CaseInsensitive));
  EXPECT_LE(window->StaticText2->fontMetrics().horizontalAdvance(thanks),
            window->StaticText2->width())
      << "the thanks fit the version line's place";
  click(window->StaticText2);
  EXPECT_EQ(window->StaticText2->text(), thanks);
  click(window->PushButton2);
  OpenInfo();
  EXPECT_EQ(about(), window) << "the same window serves every About command";
  EXPECT_EQ(window->StaticText2->text(), thanks);
}

TEST_F(About, LinksOpenTheHomePageAndAMessageToTheMaker) {
  UrlCatcher desktop;
  OpenInfo();
  Info* window = about();
  EXPECT_EQ(window->StaticText7->text(), homePageUrl().host());
  EXPECT_EQ(window->StaticText8->text(), contactAddress());
  click(window->StaticText7);
  click(window->StaticText8);
  // The other texts are no links.
  for (QWidget* text :
       {static_cast<QWidget*>(window->StaticText1), static_cast<QWidget*>(window->StaticText3),
        static_cast<QWidget*>(window->StaticText4), static_cast<QWidget*>(window->StaticText5)})
    click(text);
  ASSERT_EQ(desktop.opened.size(), 2);
  EXPECT_EQ(desktop.opened[0], homePageUrl());
  EXPECT_EQ(desktop.opened[1], mailtoUrl(contactAddress()));
  EXPECT_EQ(desktop.opened[1].scheme(), "mailto");
  EXPECT_TRUE(aboutShown());
}

TEST(MailtoUrl, PercentEncodesTheAddress) {
  struct Case {
    const char* address;
    const char* url;
  };
  const Case cases[] = {
      {"orvanta@quillmoor.example", "mailto:orvanta@quillmoor.example"},
      {"first+tag@quillmoor.example", "mailto:first%2Btag@quillmoor.example"},
      {"first last@quillmoor.example", "mailto:first%20last@quillmoor.example"},
      // Nothing in an address adds a header or a second recipient.
      {"a@b.example?cc=c@d.example&body=x", "mailto:a@b.example%3Fcc%3Dc@d.example%26body%3Dx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    const QUrl url = mailtoUrl(QString::fromLatin1(c.address));
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.toEncoded(), QByteArray(c.url));
    EXPECT_FALSE(url.hasQuery());
    EXPECT_EQ(url.path(QUrl::FullyDecoded), c.address);
  }
}

}  // namespace

#include "info_test.moc"
