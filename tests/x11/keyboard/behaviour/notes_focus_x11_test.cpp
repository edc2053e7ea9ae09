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
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>

#include "app/App.h"
#include "framework/Controls.h"
#include "framework/Files.h"
#include "framework/Menu.h"
#include "framework/SingleInstance.h"
#include "keyboard/window/Finestra1.h"
#include "kiosk/KioskMode.h"
#include "menus/AltraDimensione.h"
#include "support/KeyCaptions.h"
#include "support/Placement.h"
#include "support/TextFieldReceiver.h"
#include "support/Wait.h"
#include "support/X11Program.h"

namespace {

QPoint centreOf(const QWidget& w) { return w.mapToGlobal(w.rect().center()); }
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

  void start() {
    program = std::make_unique<app>();
    program->start();
    program->Event_Open();
    Finestra1& k = keyboard();
    k.settings.AutoClick = false;
    k.settings.MultiClick = false;
    k.settings.SuonoTasto = false;
  }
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
  static Finestra1& keyboard() { return SingleInstance<Finestra1>::get(); }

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

void dispatch(const char* item) {
  App().menuBar().dispatch(App().menuBar().item(QString::fromLatin1(item)));
}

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
        App().PasswordSafeMode = QStringLiteral("x");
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

template <class T>
T* shown() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<T*>(top); window && window->isVisible()) return window;
  return nullptr;
}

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
