// Labels on a real X server (also under openbox): choosing a label from the Labels key's
// pop-up types it into a text area of another process, which keeps the focus; and a
// group and a label made in the Labels window's dialogs, by pointer clicks and by typing
// on the keyboard's own keys, land on disk.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

#include "app/App.h"
#include "framework/BevelButton.h"
#include "framework/Menu.h"
#include "framework/SingleInstance.h"
#include "framework/Timer.h"
#include "keyboard/settings/Preferences.h"
#include "keyboard/window/Finestra1.h"
#include "labels/FinestraLabel.h"
#include "labels/LabelDialogs.h"
#include "platform/Platform.h"
#include "support/KeyCaptions.h"
#include "support/TextFieldReceiver.h"
#include "support/Wait.h"
#include "support/X11Program.h"

namespace {

QPoint centre(const QWidget* w) { return w->mapToGlobal(w->rect().center()); }
void clickOn(const QWidget* w) { testsupport::clickAt(centre(w)); }
void moveAway() { QProcess::execute("xdotool", {"mousemove", "1200", "20"}); }
void moveTo(QPoint p) {
  QProcess::execute("xdotool", {"mousemove", QString::number(p.x()), QString::number(p.y())});
}

Finestra1& keyboard() { return SingleInstance<Finestra1>::get(); }

// Waits until the window manager has placed a window: its place on screen the same over
// two reads 50 ms apart.
bool placed(QWidget* window) {
  if (!QTest::qWaitForWindowExposed(window)) return false;
  QRect last;
  return testsupport::waitUntil(
      [&] {
        const QRect now = window->frameGeometry();
        QTest::qWait(50);
        const bool same = now == window->frameGeometry() && now == last;
        last = now;
        return same;
      },
      5000);
}

class LabelsX11Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(platform::Platform::instance().backendName(), "x11");
    ASSERT_EQ(QProcess::execute("setxkbmap", {"us"}), 0);
    root_ = SingleInstance<Finestra1>::get().CartellaGruppi();
    ASSERT_FALSE(root_.isEmpty());
    QDir(root_).removeRecursively();
    QDir().mkpath(root_);
    Finestra1& w = keyboard();
    w.settings.AutoClick = false;
    w.settings.MultiClick = false;
    w.settings.SuonoTasto = false;
    w.settings.ToolbarAttiva = true;
    w.setLeft(40);
    w.setTop(120);
    w.Show();
    w.keyLayout().RidimensionaTastiera();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ORVANTA_ASSERT_UNTIL(w.input().LinguaTastiera() == QLatin1String("English (US)"), 5000);
    moveAway();
  }

  void TearDown() override {
    if (FinestraLabel* labels = FinestraLabel::existing()) labels->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    receiver_.reset();
    moveAway();
  }

  static bottone* keyShowing(QChar c) { return testsupport::keyShowing(keyboard(), c); }

  // Types lower-case text and spaces by clicking the keyboard's keys; each character is
  // awaited in `text()` before the next.
  template <class Text>
  void typeOnKeyboard(const QString& chars, Text text) {
    QString expected = text();
    for (const QChar c : chars) {
      bottone* key = c == ' ' ? keyboard().TastoSpazio : keyShowing(c);
      ASSERT_NE(key, nullptr) << "no key shows " << QString(c).toStdString();
      clickOn(key);
      expected += c;
      ORVANTA_ASSERT_UNTIL(text() == expected, 5000) << "typed so far: " << text().toStdString();
    }
  }

  // Hover-clicks a key as a user who cannot click does: the pointer rests on it until
  // its dwell timer counts (the test then stands for the delay), then moves off.
  static void dwellOn(const QWidget* key) {
    Finestra1& w = keyboard();
    const std::vector<Timer*> timers = {w.TimerAutoClick, w.TimerAutoClickTastiSpeciali,
                                        w.TimerAutoClickTastiModificatori};
    moveTo(centre(key));
    Timer* counting = nullptr;
    ORVANTA_ASSERT_UNTIL(
        [&] {
          for (Timer* t : timers)
            if (t->isCounting()) counting = t;
          return counting != nullptr;
        }(),
        5000);
    counting->fire();
    moveAway();
    ORVANTA_ASSERT_UNTIL(!counting->isCounting(), 5000);
  }

  // Types lower-case text by resting on the keyboard's keys.
  template <class Text>
  void dwellType(const QString& chars, Text text) {
    QString expected = text();
    for (const QChar c : chars) {
      bottone* key = keyShowing(c);
      ASSERT_NE(key, nullptr) << "no key shows " << QString(c).toStdString();
      dwellOn(key);
      if (HasFatalFailure()) return;
      expected += c;
      ORVANTA_ASSERT_UNTIL(text() == expected, 5000) << "typed so far: " << text().toStdString();
    }
  }

  QString root_;
  std::unique_ptr<testsupport::TextFieldReceiver> receiver_;
};

TEST_F(LabelsX11Test, ChoosingALabelFromTheLabelsKeyTypesBothLinesIntoTheFocusedApplication) {
  QDir().mkpath(root_ + "/Work");
  {
    QFile label(root_ + "/Work/greeting");
    ASSERT_TRUE(label.open(QIODevice::WriteOnly));
    label.write("Dear Sir,\rKind regards\r");
  }
  // The chosen group comes from the preferences file, as at start-up.
  Finestra1& w = keyboard();
  w.settings.GruppoSel = "Work";
  ASSERT_TRUE(w.RegistraPref());
  w.settings.GruppoSel = "none";
  ASSERT_TRUE(w.ReadPrefs(prefs::filePath()));
  ASSERT_EQ(w.settings.GruppoSel, "Work");
  w.settings.ToolbarAttiva = true;
  w.setLeft(40);
  w.setTop(120);
  w.keyLayout().RidimensionaTastiera();
  ASSERT_TRUE(w.TastoLabel->isVisible());

  receiver_ = std::make_unique<testsupport::TextFieldReceiver>(QStringList{"--multiline"});
  ASSERT_TRUE(receiver_->ready());

  // A click elsewhere closes the rows and chooses nothing.
  QMenu* rows = nullptr;
  clickOn(w.TastoLabel);
  ORVANTA_ASSERT_UNTIL((rows = w.TastoLabel->findChild<QMenu*>()) && rows->isVisible(), 5000);
  testsupport::clickAt(QPoint(1200, 20));
  ORVANTA_ASSERT_UNTIL(w.TastoLabel->findChild<QMenu*>() == nullptr, 5000);
  EXPECT_EQ(receiver_->text(), "");

  clickOn(w.TastoLabel);
  ORVANTA_ASSERT_UNTIL((rows = w.TastoLabel->findChild<QMenu*>()) && rows->isVisible(), 5000);
  QAction* greeting = nullptr;
  for (QAction* action : rows->actions())
    if (action->text() == "greeting") greeting = action;
  ASSERT_NE(greeting, nullptr);
  QTest::qWait(100);  // the pop-up settles where it is drawn
  testsupport::clickAt(rows->mapToGlobal(rows->actionGeometry(greeting).center()));

  ORVANTA_WAIT_UNTIL(receiver_->text() == "Dear Sir,\nKind regards\n", 5000)
      << "the receiver holds \"" << receiver_->text().toStdString() << "\"";
  EXPECT_FALSE(receiver_->lostFocus()) << "the receiver lost the focus";
  // The rows closed with the choice.
  ORVANTA_WAIT_UNTIL(w.TastoLabel->findChild<QMenu*>() == nullptr, 5000);
}

// A label holding NUL characters types whole, without them; one too large to read types
// nothing and says so in a message that leaves the focus with the application, also when
// its OK is clicked.
TEST_F(LabelsX11Test, ALabelWithNULsTypesWholeAndOneTooLargeSaysSoWithoutTakingTheFocus) {
  QDir().mkpath(root_ + "/Work");
  const std::pair<const char*, QByteArray> files[] = {
      {"nul", QByteArray("Dear\0 Sir,\r", 11)},
      {"big", QByteArray((16 << 20) + 1, 'x')},
  };
  for (const auto& [title, bytes] : files) {
    QFile label(root_ + "/Work/" + title);
    ASSERT_TRUE(label.open(QIODevice::WriteOnly));
    ASSERT_EQ(label.write(bytes), bytes.size());
  }
  Finestra1& w = keyboard();
  w.settings.GruppoSel = "Work";
  receiver_ = std::make_unique<testsupport::TextFieldReceiver>(QStringList{"--multiline"});
  ASSERT_TRUE(receiver_->ready());

  const auto choose = [&](const char* title) {
    QMenu* rows = nullptr;
    clickOn(w.TastoLabel);
    ORVANTA_ASSERT_UNTIL((rows = w.TastoLabel->findChild<QMenu*>()) && rows->isVisible(), 5000);
    QAction* row = nullptr;
    for (QAction* action : rows->actions())
      if (action->text() == title) row = action;
    ASSERT_NE(row, nullptr) << title;
    QTest::qWait(100);  // the pop-up settles where it is drawn
    testsupport::clickAt(rows->mapToGlobal(rows->actionGeometry(row).center()));
    ORVANTA_ASSERT_UNTIL(w.TastoLabel->findChild<QMenu*>() == nullptr, 5000);
  };

  choose("nul");
  if (HasFatalFailure()) return;
  ORVANTA_WAIT_UNTIL(receiver_->text() == "Dear Sir,\n", 5000)
      << "the receiver holds \"" << receiver_->text().toStdString() << "\"";

  choose("big");
  if (HasFatalFailure()) return;
  QMessageBox* message = nullptr;
  ORVANTA_ASSERT_UNTIL((message = w.findChild<QMessageBox*>()) && message->isVisible(), 5000);
  ASSERT_TRUE(placed(message));
  EXPECT_TRUE(message->text().contains("\"big\"")) << message->text().toStdString();
  QTest::qWait(300);
  EXPECT_EQ(receiver_->text(), "Dear Sir,\n");
  EXPECT_EQ(QApplication::clipboard()->text(), "Dear Sir,\n");
  QAbstractButton* ok = message->button(QMessageBox::Ok);
  ASSERT_NE(ok, nullptr);
  clickOn(ok);
  ORVANTA_ASSERT_UNTIL(w.findChild<QMessageBox*>() == nullptr, 5000);
  QTest::qWait(300);
  EXPECT_FALSE(receiver_->lostFocus()) << "the receiver lost the focus";
  // And the application still takes what the keyboard types.
  clickOn(keyShowing('q'));
  ORVANTA_WAIT_UNTIL(receiver_->text() == "Dear Sir,\nq", 5000)
      << "the receiver holds \"" << receiver_->text().toStdString() << "\"";
}

TEST_F(LabelsX11Test, AGroupAndALabelMadeInTheDialogsByClicksAndTheKeyboardLandOnDisk) {
  App().menuBar().dispatch(App().menuBar().item("ExtrasOpenLabelWindow"));
  FinestraLabel* labels = FinestraLabel::existing();
  ASSERT_NE(labels, nullptr);
  ORVANTA_ASSERT_UNTIL(labels->isActiveWindow(), 5000);
  ASSERT_TRUE(placed(labels));

  // A new group: "+" beside the groups, its name typed on our keys, OK clicked.
  clickOn(labels->BevelButton1);
  FinestraNuovoGruppo* groupDialog = nullptr;
  ORVANTA_ASSERT_UNTIL((groupDialog = FinestraNuovoGruppo::existing()) &&
                           groupDialog->isActiveWindow() && groupDialog->EditField1->hasFocus(),
                       5000)
      << "dialog " << (FinestraNuovoGruppo::existing() != nullptr) << ", active "
      << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                       : std::string("none"));
  ASSERT_TRUE(placed(groupDialog));
  typeOnKeyboard("work", [&] { return groupDialog->EditField1->text(); });
  if (HasFatalFailure()) return;
  EXPECT_FALSE(keyboard().isActiveWindow()) << "the keyboard took the focus";
  clickOn(groupDialog->PushButton1);
  ORVANTA_ASSERT_UNTIL(QFileInfo(root_ + "/work").isDir(), 5000);
  ORVANTA_ASSERT_UNTIL(FinestraNuovoGruppo::existing() == nullptr, 5000);
  EXPECT_EQ(FinestraLabel::selectedText(labels->ListBox2), "work");

  // A new label in it: "+" beside the labels, the title typed, the text area clicked
  // and two lines typed, OK clicked.
  ORVANTA_ASSERT_UNTIL(labels->isActiveWindow(), 5000);
  clickOn(labels->BevelButton4);
  FinestraNuovaLabel* labelDialog = nullptr;
  ORVANTA_ASSERT_UNTIL((labelDialog = FinestraNuovaLabel::existing()) &&
                           labelDialog->isActiveWindow() && labelDialog->EditField1->hasFocus(),
                       5000);
  ASSERT_TRUE(placed(labelDialog));
  typeOnKeyboard("hi", [&] { return labelDialog->EditField1->text(); });
  if (HasFatalFailure()) return;
  clickOn(labelDialog->EditField2);
  ORVANTA_ASSERT_UNTIL(labelDialog->EditField2->hasFocus(), 5000);
  const auto area = [&] { return labelDialog->EditField2->toPlainText(); };
  typeOnKeyboard("dear sir", area);
  if (HasFatalFailure()) return;
  clickOn(keyboard().TastoRet);
  ORVANTA_ASSERT_UNTIL(area() == "dear sir\n", 5000);
  typeOnKeyboard("bye", area);
  if (HasFatalFailure()) return;
  EXPECT_FALSE(keyboard().isActiveWindow()) << "the keyboard took the focus";
  clickOn(labelDialog->PushButton1);
  ORVANTA_ASSERT_UNTIL(FinestraNuovaLabel::existing() == nullptr, 5000);

  QFile file(root_ + "/work/hi");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("dear sir\rbye\r"));
  EXPECT_EQ(labels->ListBox1->count(), 1);

  // OK makes it the keyboard's chosen group.
  ORVANTA_ASSERT_UNTIL(labels->isActiveWindow(), 5000);
  clickOn(labels->PushButton1);
  ORVANTA_ASSERT_UNTIL(FinestraLabel::existing() == nullptr, 5000);
  EXPECT_EQ(keyboard().settings.GruppoSel, "work");
}

}  // namespace

// A user who can move the pointer and click it, but types only by resting on our keys
// with hover-to-click on: the label dialog takes the title and the text, and the delete
// confirmation is answered with Tab and Space.
TEST_F(LabelsX11Test, ADwellUserFillsTheLabelDialogAndAnswersTheConfirmation) {
  QDir().mkpath(root_ + "/Work");
  {
    QFile label(root_ + "/Work/old");
    ASSERT_TRUE(label.open(QIODevice::WriteOnly));
    label.write("x\r");
  }
  Finestra1& w = keyboard();
  w.settings.GruppoSel = "Work";
  w.settings.AutoClick = true;
  for (Timer* t :
       {w.TimerAutoClick, w.TimerAutoClickTastiSpeciali, w.TimerAutoClickTastiModificatori})
    t->setPeriod(600000);  // the test stands for the delay
  App().menuBar().dispatch(App().menuBar().item("ExtrasOpenLabelWindow"));
  FinestraLabel* labels = FinestraLabel::existing();
  ASSERT_NE(labels, nullptr);
  ORVANTA_ASSERT_UNTIL(labels->isActiveWindow(), 5000);
  ASSERT_TRUE(placed(labels));

  clickOn(labels->BevelButton4);
  FinestraNuovaLabel* dialog = nullptr;
  ORVANTA_ASSERT_UNTIL((dialog = FinestraNuovaLabel::existing()) && dialog->isActiveWindow() &&
                           dialog->EditField1->hasFocus(),
                       5000);
  ASSERT_TRUE(placed(dialog));
  dwellType("hi", [&] { return dialog->EditField1->text(); });
  if (HasFatalFailure()) return;
  dwellOn(w.TastoTab);
  if (HasFatalFailure()) return;
  ORVANTA_ASSERT_UNTIL(dialog->EditField2->hasFocus(), 5000);
  dwellType("yo", [&] { return dialog->EditField2->toPlainText(); });
  if (HasFatalFailure()) return;
  dwellOn(w.TastoTab);
  if (HasFatalFailure()) return;
  ORVANTA_ASSERT_UNTIL(dialog->PushButton1->hasFocus(), 5000);
  dwellOn(w.TastoSpazio);
  if (HasFatalFailure()) return;
  ORVANTA_ASSERT_UNTIL(FinestraNuovaLabel::existing() == nullptr, 5000);
  QFile file(root_ + "/Work/hi");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("yo\r"));

  // The label "old" deleted through its confirmation.
  ORVANTA_ASSERT_UNTIL(labels->isActiveWindow(), 5000);
  const QList<QListWidgetItem*> old = labels->ListBox1->findItems("old", Qt::MatchExactly);
  ASSERT_EQ(old.size(), 1);
  testsupport::clickAt(labels->ListBox1->viewport()->mapToGlobal(
      labels->ListBox1->visualItemRect(old.first()).center()));
  ORVANTA_ASSERT_UNTIL(FinestraLabel::selectedText(labels->ListBox1) == "old", 5000);
  clickOn(labels->BevelButton5);
  AvvisoCancellazioneLabel* confirm = nullptr;
  ORVANTA_ASSERT_UNTIL(
      (confirm = AvvisoCancellazioneLabel::existing()) && confirm->isActiveWindow(), 5000);
  ASSERT_TRUE(placed(confirm));
  for (int tab = 0; tab < 3 && !confirm->PushButton1->hasFocus(); ++tab) {
    dwellOn(w.TastoTab);
    if (HasFatalFailure()) return;
    QTest::qWait(100);
  }
  ASSERT_TRUE(confirm->PushButton1->hasFocus());
  dwellOn(w.TastoSpazio);
  if (HasFatalFailure()) return;
  ORVANTA_ASSERT_UNTIL(AvvisoCancellazioneLabel::existing() == nullptr, 5000);
  EXPECT_FALSE(QFileInfo::exists(root_ + "/Work/old"));
  EXPECT_EQ(QFile(root_ + "/Work/hi").size(), 3);
  EXPECT_FALSE(keyboard().isActiveWindow()) << "the keyboard took the focus";
}
