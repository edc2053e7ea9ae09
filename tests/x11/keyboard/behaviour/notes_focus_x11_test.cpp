// Who gets the keys the keyboard types, on a real X server with and without a window
// manager: a Qt text field in a separate process holds the focus; the notes area, opened
// by any path, takes the typing from our keys; closed by any path, it gives the typing
// back to that field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

#include "app/App.h"
#include "framework/Controls.h"
#include "framework/Files.h"
#include "framework/Menu.h"
#include "framework/SingleInstance.h"
#include "keyboard/window/Finestra1.h"
#include "kiosk/KioskMode.h"
#include "kiosk/Password.h"
#include "labels/FinestraLabel.h"
#include "labels/LabelDialogs.h"
#include "menus/AltraDimensione.h"
#include "support/KeyCaptions.h"
#include "support/OurWindows.h"
#include "support/Placement.h"
#include "support/TextFieldReceiver.h"
#include "support/Wait.h"
#include "support/X11Program.h"

namespace {

using testsupport::centreOf;
using testsupport::dispatch;
using testsupport::keyboard;
using testsupport::shown;

void moveAway() { QProcess::execute("xdotool", {"mousemove", "1270", "1010"}); }
// The notes area is built the first time the notes open.
bool notesShown(const Finestra1& k) { return k.CampoTesto && k.CampoTesto->isVisible(); }

// Gives the focus rule, which runs once the loop turns, the time to hand the focus on:
// until the window is active or not. What the test asserts is where the typing lands.
void settle(const QWidget& window, bool active) {
  testsupport::waitUntil([&] { return window.isActiveWindow() == active; }, 2000);
}

class NotesFocusX11 : public ::testing::Test {
 public:
  void SetUp() override {
    QDir(preferencesFolder()).removeRecursively();
    moveAway();
  }
  void TearDown() override {
    moveAway();
    stop();
  }

  void start() { program = testsupport::startQuietProgram(); }
  // Starts the program with the keyboard at 40,120, once the window system has placed it.
  bool startPlaced() {
    start();
    keyboard().setLeft(40);
    keyboard().setTop(120);
    return testsupport::waitPlaced(keyboard());
  }
  void stop() {
    if (!program) return;
    program->teardown();
    program.reset();
  }

  static bottone* keyShowing(QChar c) { return testsupport::keyShowing(keyboard(), c); }
  // Clicks the key that shows each letter, one after the other.
  static void click(const QString& letters) {
    for (const QChar c : letters) {
      bottone* key = keyShowing(c);
      ASSERT_NE(key, nullptr) << QString(c).toStdString();
      testsupport::clickAt(centreOf(*key));
      QTest::qWait(100);
    }
    moveAway();
  }

  std::unique_ptr<app> program;
};

// The ways the notes area opens and closes.
enum class Open { Triangle, Menu, StartUp };
enum class Close { Triangle, Menu, NumericKeypad, Kiosk };

struct NotesPath {
  const char* name;
  Open open;
  Close close;
};

const NotesPath kNotesPaths[] = {
    {"TriangleThenTriangle", Open::Triangle, Close::Triangle},
    {"MenuThenMenu", Open::Menu, Close::Menu},
    {"TriangleThenMenu", Open::Triangle, Close::Menu},
    {"MenuThenTriangle", Open::Menu, Close::Triangle},
    {"StartUpThenNumericKeypad", Open::StartUp, Close::NumericKeypad},
    {"TriangleThenKiosk", Open::Triangle, Close::Kiosk},
};

class NotesPaths : public NotesFocusX11, public ::testing::WithParamInterface<NotesPath> {
 public:
  void open(Open how) {
    Finestra1& k = keyboard();
    if (how == Open::Menu) {
      dispatch("AppuntiAttiva");
    } else {
      testsupport::clickAt(centreOf(*k.FrecciaAppunti));
    }
  }
  void close(Close how) {
    Finestra1& k = keyboard();
    switch (how) {
      case Close::Triangle:
        testsupport::clickAt(centreOf(*k.FrecciaAppunti));
        break;
      case Close::Menu:
        dispatch("AppuntiAttiva");
        break;
      case Close::NumericKeypad:
        dispatch("KeyboardNumericKeypad");
        break;
      case Close::Kiosk:
        kiosk::PasswordSafeMode() = QStringLiteral("x");
        App().menuBar().item(QStringLiteral("SafeModeDisableNotes"))->setChecked(true);
        k.AttivaKioskMode();
        break;
    }
  }
  // Puts back what the closing changed, so that the notes can open again.
  void undo(Close how) {
    if (how == Close::NumericKeypad) dispatch("AspettoTastierastandard");
    if (how == Close::Kiosk) KioskLock::of(keyboard()).DisattivaKioskMode();
  }
};

TEST_P(NotesPaths, OpenedTheyTakeOurKeysClosedTheApplicationGetsThemBack) {
  const NotesPath path = GetParam();
  if (path.open == Open::StartUp) {
    // The preferences of an earlier run that quit with the notes open.
    start();
    dispatch("AppuntiAttiva");
    ASSERT_TRUE(keyboard().RegistraPref());
    stop();
  }
  testsupport::TextFieldReceiver receiver;
  ASSERT_TRUE(receiver.ready());
  ASSERT_TRUE(startPlaced());
  Finestra1& k = keyboard();
  QString typed;
  // Twice: the second opening follows a focus handed back to the application.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    if (round > 1 || path.open != Open::StartUp) open(path.open);
    ORVANTA_ASSERT_UNTIL(notesShown(k), 5000);
    settle(k, true);
    k.CampoTesto->clear();
    click("ab");
    ORVANTA_WAIT_UNTIL(k.CampoTesto->toPlainText() == "ab", 3000)
        << "the notes hold \"" << k.CampoTesto->toPlainText().toStdString() << "\"";
    EXPECT_EQ(receiver.text(), typed);

    close(path.close);
    ORVANTA_ASSERT_UNTIL(!notesShown(k), 5000);
    settle(k, false);
    click("1");
    typed += "1";
    ORVANTA_WAIT_UNTIL(receiver.text() == typed, 3000)
        << "the application holds \"" << receiver.text().toStdString() << "\"";
    EXPECT_EQ(k.CampoTesto->toPlainText(), "ab");
    undo(path.close);
  }
}

INSTANTIATE_TEST_SUITE_P(EachPath, NotesPaths, ::testing::ValuesIn(kNotesPaths),
                         [](const auto& info) { return std::string(info.param.name); });

// Opens the notes with the triangle and types "ab" into them with our keys; with the
// application being typed into already holding the focus.
class NotesDialogs : public NotesFocusX11 {
 public:
  void SetUp() override {
    NotesFocusX11::SetUp();
    receiver = std::make_unique<testsupport::TextFieldReceiver>();
    ASSERT_TRUE(receiver->ready());
    ASSERT_TRUE(startPlaced());
    Finestra1& k = keyboard();
    testsupport::clickAt(centreOf(*k.FrecciaAppunti));
    ORVANTA_ASSERT_UNTIL(notesShown(k), 5000);
    settle(k, true);
    k.CampoTesto->clear();
    click("ab");
    ORVANTA_ASSERT_UNTIL(k.CampoTesto->toPlainText() == "ab", 3000);
  }
  void TearDown() override {
    receiver.reset();
    NotesFocusX11::TearDown();
  }
  std::unique_ptr<testsupport::TextFieldReceiver> receiver;
};

TEST_F(NotesDialogs, TheNameTypedWithOurKeysNamesTheSavedNotes) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  Finestra1& k = keyboard();
  bool typed = false;
  // The dialog waits in its own loop: the user's clicks run from inside it.
  QTimer::singleShot(0, &k, [&] {
    QFileDialog* dialog = nullptr;
    const bool appeared = testsupport::waitUntil([&] { return (dialog = shown<QFileDialog>()); });
    if (!appeared) return;
    dialog->setDirectory(folder.path());
    testsupport::waitPlaced(*dialog);
    settle(*dialog, true);
    click("dog");
    typed = testsupport::waitUntil(
        [&] { return dialog->findChild<QLineEdit*>("fileNameEdit")->text() == "dog"; }, 3000);
    testsupport::clickAt(centreOf(*k.TastoRet));
    moveAway();
    if (!testsupport::waitUntil([&] { return !dialog->isVisible(); }, 3000)) dialog->reject();
  });
  dispatch("ArchivioRegistracome");
  settle(k, true);
  EXPECT_TRUE(typed) << "the notes hold \"" << k.CampoTesto->toPlainText().toStdString() << "\"";
  QFile saved(folder.filePath("dog"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "no file dog";
  EXPECT_EQ(saved.readAll(), "ab");
  EXPECT_TRUE(k.isVisible());
  // The dialog gone, our keys type into the notes again.
  click("c");
  ORVANTA_WAIT_UNTIL(k.CampoTesto->toPlainText() == "abc", 3000)
      << "the notes hold \"" << k.CampoTesto->toPlainText().toStdString() << "\"";
  EXPECT_EQ(receiver->text(), "");
}

TEST_F(NotesDialogs, TheOtherSizeFieldGetsOurKeysNotTheNotes) {
  Finestra1& k = keyboard();
  dispatch("DimensioneAltra");
  const QPointer<AltraDimensione> dialog = shown<AltraDimensione>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(testsupport::waitPlaced(*dialog));
  settle(*dialog, true);
  dialog->EditFieldDimFont->selectAll();
  click("1");
  click("4");
  ORVANTA_WAIT_UNTIL(dialog->EditFieldDimFont->text() == "14", 3000)
      << "the field holds \"" << dialog->EditFieldDimFont->text().toStdString() << "\"";
  EXPECT_EQ(k.CampoTesto->toPlainText(), "ab");
  testsupport::clickAt(centreOf(*dialog->PushButtonAnnulla));
  // Back to the notes once the dialog went.
  ORVANTA_ASSERT_UNTIL(!dialog || !dialog->isVisible(), 3000);
  settle(k, true);
  click("c");
  ORVANTA_WAIT_UNTIL(k.CampoTesto->toPlainText() == "abc", 3000)
      << "the notes hold \"" << k.CampoTesto->toPlainText().toStdString() << "\"";
  EXPECT_EQ(receiver->text(), "");
}

// The fields of ours that take typing, each reached with the pointer after our keys typed
// into the notes: the keys clicked next land in that field and nowhere else, also after
// the field refused what it held; once its window goes, they type into the notes again.
QString textOf(const QWidget* field) {
  if (const auto* line = qobject_cast<const QLineEdit*>(field)) return line->text();
  if (const auto* area = qobject_cast<const QPlainTextEdit*>(field)) return area->toPlainText();
  if (const auto* area = qobject_cast<const QTextEdit*>(field)) return area->toPlainText();
  return {};
}

// Clicks OK of the message box that shows next. The box waits in a loop of its own, from
// which this runs, so nothing here waits for it to come.
void answerTheNextMessage() {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, poll, [poll] {
    auto* box = shown<QMessageBox>();
    if (!box || !testsupport::waitPlaced(*box, 200)) return;
    poll->stop();
    poll->deleteLater();
    testsupport::clickAt(centreOf(*box->button(QMessageBox::Ok)));
  });
  poll->start(50);
}

// Opens the Labels window from the menu, with the group "Work" chosen, once it is active.
FinestraLabel* openLabelsWindow() {
  QDir().mkpath(SingleInstance<Finestra1>::get().CartellaGruppi() + QStringLiteral("/Work"));
  keyboard().settings.GruppoSel = QStringLiteral("Work");
  dispatch("ExtrasOpenLabelWindow");
  FinestraLabel* labels = FinestraLabel::existing();
  if (!labels || !testsupport::waitPlaced(*labels)) return nullptr;
  testsupport::waitUntil([&] { return labels->isActiveWindow(); }, 3000);
  return labels;
}

void closeLabelsWindow() {
  if (FinestraLabel* labels = FinestraLabel::existing()) {
    testsupport::waitUntil([&] { return labels->isActiveWindow(); }, 3000);
    testsupport::clickAt(centreOf(*labels->PushButton1));
    testsupport::waitUntil([] { return FinestraLabel::existing() == nullptr; }, 5000);
  }
}

struct OurField {
  const char* name;
  // Opens the field's window and calls `use` once it is open (from inside the window's
  // own loop where it has one).
  std::function<void(const std::function<void()>& use)> open;
  std::function<QWidget*()> field;
  // Types into the field and has it refused, the refusal answered; nothing when empty.
  std::function<void()> refuse;
  std::function<void()> close;
};

const OurField kOurFields[] = {
    {"AddGroup",
     [](const auto& use) {
       if (FinestraLabel* labels = openLabelsWindow()) {
         testsupport::clickAt(centreOf(*labels->BevelButton1));
         use();
       }
     },
     [] {
       FinestraNuovoGruppo* dialog = FinestraNuovoGruppo::existing();
       return dialog ? dialog->EditField1 : nullptr;
     },
     nullptr,
     [] {
       if (FinestraNuovoGruppo* dialog = FinestraNuovoGruppo::existing())
         testsupport::clickAt(centreOf(*dialog->PushButton2));
       testsupport::waitUntil([] { return FinestraNuovoGruppo::existing() == nullptr; }, 5000);
       closeLabelsWindow();
     }},
    {"AddLabel",
     [](const auto& use) {
       if (FinestraLabel* labels = openLabelsWindow()) {
         testsupport::clickAt(centreOf(*labels->BevelButton4));
         use();
       }
     },
     [] {
       FinestraNuovaLabel* dialog = FinestraNuovaLabel::existing();
       return dialog ? dialog->EditField1 : nullptr;
     },
     nullptr,
     [] {
       if (FinestraNuovaLabel* dialog = FinestraNuovaLabel::existing())
         testsupport::clickAt(centreOf(*dialog->PushButton2));
       testsupport::waitUntil([] { return FinestraNuovaLabel::existing() == nullptr; }, 5000);
       closeLabelsWindow();
     }},
    {"PasswordAfterARefusal",
     [](const auto& use) {
       App().menuBar().item(QStringLiteral("SafeModeDisableFkey"))->setChecked(true);
       dispatch("SafeModeEnable");
       use();
     },
     []() -> QWidget* {
       Password* window = SingleInstance<Password>::existing();
       return window ? window->EditField1 : nullptr;
     },
     [] {
       // The two fields differ: "This password is wrong.", answered with the pointer.
       Password* window = SingleInstance<Password>::existing();
       NotesFocusX11::click("9");
       answerTheNextMessage();
       testsupport::clickAt(centreOf(*window->PushButton1));
       testsupport::waitUntil([] { return shown<QMessageBox>() != nullptr; }, 5000);
       testsupport::waitUntil([] { return shown<QMessageBox>() == nullptr; }, 5000);
     },
     [] {
       if (Password* window = SingleInstance<Password>::existing())
         testsupport::clickAt(centreOf(*window->PushButton2));
       testsupport::waitUntil([] { return SingleInstance<Password>::existing() == nullptr; }, 5000);
     }},
    {"OtherWidthAfterARefusal",
     [](const auto& use) {
       dispatch("KeyboardOther");
       use();
     },
     []() -> QWidget* {
       AltraDimensione* dialog = shown<AltraDimensione>();
       return dialog ? dialog->EditFieldDimFont : nullptr;
     },
     [] {
       // Too narrow a keyboard: refused with a beep.
       AltraDimensione* dialog = shown<AltraDimensione>();
       dialog->Beep = [] {};
       NotesFocusX11::click("9");
       testsupport::waitUntil([&] { return dialog->EditFieldDimFont->text() == "9"; }, 3000);
       testsupport::clickAt(centreOf(*dialog->PushButtonOK));
       QTest::qWait(300);
     },
     [] {
       if (AltraDimensione* dialog = shown<AltraDimensione>())
         testsupport::clickAt(centreOf(*dialog->PushButtonAnnulla));
       testsupport::waitUntil([] { return shown<AltraDimensione>() == nullptr; }, 5000);
     }},
    {"SaveAsName",
     [](const auto& use) {
       // The dialog waits in its own loop: the user's clicks run from inside it.
       QTimer::singleShot(0, qApp, use);
       dispatch("ArchivioRegistracome");
     },
     []() -> QWidget* {
       auto* dialog = shown<QFileDialog>();
       return dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
     },
     nullptr,
     [] {
       if (auto* dialog = shown<QFileDialog>()) dialog->reject();
     }},
};

void PrintTo(const OurField& field, std::ostream* os) { *os << field.name; }

class OurFields : public NotesDialogs, public ::testing::WithParamInterface<OurField> {};

TEST_P(OurFields, OurKeysTypeIntoTheFieldTheUserIsInAndNowhereElse) {
  const OurField& ours = GetParam();
  Finestra1& k = keyboard();
  bool used = false;
  ours.open([&] {
    used = true;
    QPointer<QWidget> field;
    ORVANTA_WAIT_UNTIL((field = ours.field()) != nullptr, 5000);
    if (field) {
      testsupport::waitPlaced(*field->window());
      settle(*field->window(), true);
      if (ours.refuse) ours.refuse();
      click("42");
      ORVANTA_WAIT_UNTIL(field && textOf(field) == "42", 3000)
          << "the field holds \"" << (field ? textOf(field) : QString()).toStdString()
          << "\", the notes \"" << k.CampoTesto->toPlainText().toStdString() << "\"";
      EXPECT_EQ(k.CampoTesto->toPlainText(), "ab");
      EXPECT_FALSE(k.isActiveWindow()) << "the keyboard took the focus";
    }
    ours.close();
  });
  ASSERT_TRUE(used) << "the field's window did not open";
  EXPECT_EQ(receiver->text(), "");
  // Back to the notes once the window went.
  settle(k, true);
  click("c");
  ORVANTA_WAIT_UNTIL(k.CampoTesto->toPlainText() == "abc", 3000)
      << "the notes hold \"" << k.CampoTesto->toPlainText().toStdString() << "\"";
  EXPECT_EQ(receiver->text(), "");
}

INSTANTIATE_TEST_SUITE_P(EachField, OurFields, ::testing::ValuesIn(kOurFields),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotesFocusX11, WithTheNotesClosedTheOtherSizeFieldGetsOurKeysThenTheApplication) {
  testsupport::TextFieldReceiver receiver;
  ASSERT_TRUE(receiver.ready());
  ASSERT_TRUE(startPlaced());
  dispatch("KeyboardOther");
  const QPointer<AltraDimensione> dialog = shown<AltraDimensione>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(testsupport::waitPlaced(*dialog));
  settle(*dialog, true);
  dialog->EditFieldDimFont->selectAll();
  click("12");
  ORVANTA_WAIT_UNTIL(dialog->EditFieldDimFont->text() == "12", 3000)
      << "the field holds \"" << dialog->EditFieldDimFont->text().toStdString() << "\"";
  EXPECT_EQ(receiver.text(), "");
  testsupport::clickAt(centreOf(*dialog->PushButtonAnnulla));
  // The dialog closes and goes; no window of ours stays active.
  testsupport::waitUntil([] { return QApplication::activeWindow() == nullptr; }, 3000);
  click("1");
  ORVANTA_WAIT_UNTIL(receiver.text() == "1", 3000)
      << "the application holds \"" << receiver.text().toStdString() << "\"";
}

}  // namespace
