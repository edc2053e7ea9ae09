// The close handler: the close box (hide, or quit with its questions) and the quit,
// row by row, with what the user sees (which dialog), whether the preferences file was
// written, and whether the program quits.
#include <QDir>
#include <QFileInfo>
#include <QTextEdit>

#include "BehaviourFixture.h"
#include "framework/Files.h"
#include "keyboard/base/KeyboardHost.h"
#include "keyboard/behaviour/MiniWindow.h"

namespace {

// The program as a keyboard built with it sees it: the quit confirmation and the save
// prompt are answered here and recorded in order; the rest is the program's.
class AnsweringHost : public KeyboardHost {
 public:
  explicit AnsweringHost(KeyboardHost& program) : program_(program) {}

  QStringList asked;
  bool confirmationAnswer = false;  // what the quit confirmation answers
  QString promptAnswer;             // what the save prompt answers

  MenuBar& menuBar() const override { return program_.menuBar(); }
  bool quit() override { return program_.quit(); }
  void quitSoon() override { program_.quitSoon(); }
  bool quitBySystem() const override { return program_.quitBySystem(); }
  bool quitConfirmed() const override { return program_.quitConfirmed(); }
  void setQuitConfirmed(bool confirmed) override { program_.setQuitConfirmed(confirmed); }
  void confirmQuit(bool closeBox) override {
    asked << (closeBox ? QStringLiteral("confirm(close box)") : QStringLiteral("confirm(quit)"));
    program_.setQuitConfirmed(confirmationAnswer);
  }
  QString askToSaveNotes() override {
    asked << QStringLiteral("save");
    return promptAnswer;
  }
  void closeSavePrompt() override { asked << QStringLiteral("close prompt"); }
  void inform(const QString& text) override { program_.inform(text); }
  void setTrayMenuEnabled(bool enabled) override { program_.setTrayMenuEnabled(enabled); }
  void createTrayItem() override { program_.createTrayItem(); }
  void removeTrayItem() override { program_.removeTrayItem(); }

 private:
  KeyboardHost& program_;
};

enum class Path { CloseBox, Quit };

struct Row {
  const char* name;
  Path path;
  bool notesChanged;           // notes area open with changed text
  bool confirmationOff;        // AvvisoCancelCloseDisattivato or AvvisoQuitDisattivato
  const char* button;          // the button pressed in the dialog shown; nullptr for none
  bool saveDialogChoosesFile;  // for "Registra": the save dialog picks a file
  // What the user and the system see.
  const char* dialog;  // objectName of the one dialog shown, nullptr for none
  bool cancelled;      // the handler keeps the window (and the program) running
  bool prefsWritten;
  int quitRequests;  // the handler's own quit requests
  bool keyboardShownAfter;
  // The button pressed in a second dialog, the quit confirmation after a save.
  const char* thenButton = nullptr;
};

class CloseAndQuit : public BehaviourFixture {
 public:
  void prepare(const Row& r) {
    Finestra1& k = keyboard();
    k.settings.FunzioneCloseButton = CloseBoxAction::Close;
    k.Show();
    setChecked("AppuntiAttiva", r.notesChanged);
    if (r.notesChanged) {
      k.notesArea().setPlainText(QStringLiteral("unsaved notes"));
      k.notes().setTestoCambiato(true);
    }
    k.notes().setDocumento(QString());
    if (r.path == Path::CloseBox)
      k.settings.AvvisoCancelCloseDisattivato = r.confirmationOff;
    else
      k.settings.AvvisoQuitDisattivato = r.confirmationOff;
    notesFile = QDir(preferencesFolder()).filePath(QStringLiteral("notes.txt"));
    k.notes().SaveDialog = [this, r](QWidget*, const QString&) {
      return r.saveDialogChoosesFile ? notesFile : QString();
    };
    answer = [r](QDialog& dialog) {
      const bool first = dialog.objectName() == QLatin1String("RegistraModifiche") || !r.thenButton;
      if (const char* button = first ? r.button : r.thenButton) press(button)(dialog);
    };
  }

  // Runs the close the row asks for; true when the handler cancelled it.
  bool run(const Row& r) {
    if (r.path == Path::CloseBox) return !keyboard().Close();
    return !keyboard().closeForQuit();
  }

  // A fresh program for the next case of a table.
  void restart() {
    TearDown();
    SetUp();
  }

  // The close box set to close, both of its confirmations and the quit's asked.
  Finestra1& confirmationsOn() {
    Finestra1& k = keyboard();
    k.settings.FunzioneCloseButton = CloseBoxAction::Close;
    k.settings.AvvisoQuitDisattivato = k.settings.AvvisoCancelCloseDisattivato = false;
    return k;
  }

  // The keyboard shown with its notes open, holding `text` not saved yet.
  void changedNotes(const QString& text) {
    Finestra1& k = keyboard();
    k.Show();
    setChecked("AppuntiAttiva", true);
    k.notesArea().setPlainText(text);
    k.notes().setTestoCambiato(true);
  }

  // The system ends the program (a logout); whether the keyboard is gone after it.
  bool endedBySystem() {
    program->beginSystemQuit();
    for (int i = 0; i < 50 && SingleInstance<Finestra1>::existing(); ++i)
      QCoreApplication::processEvents();
    return SingleInstance<Finestra1>::existing() == nullptr;
  }

  QString notesFile;
};

TEST_F(CloseAndQuit, EveryRowOfTheCloseBoxAndTheQuit) {
  const Row rows[] = {
      // The close box set to quit.
      {"A1 changed notes, Don't Save", Path::CloseBox, true, false, "NonRegistrare", false,
       "RegistraModifiche", false, true, 1, false},
      {"A2 changed notes, Cancel", Path::CloseBox, true, false, "Annulla", false,
       "RegistraModifiche", true, false, 0, true},
      {"A3 changed notes, Save to a file, then Quit", Path::CloseBox, true, false, "Registra", true,
       "RegistraModifiche,AvvisoCancelClose", false, true, 1, false, "PushButton1"},
      {"A3 changed notes, Save to a file, then Cancel", Path::CloseBox, true, false, "Registra",
       true, "RegistraModifiche,AvvisoCancelClose", true, false, 0, true, "PushButton2"},
      {"A3 changed notes, Save, dialog cancelled", Path::CloseBox, true, false, "Registra", false,
       "RegistraModifiche", true, false, 0, true},
      {"A4 confirmation, Quit", Path::CloseBox, false, false, "PushButton1", false,
       "AvvisoCancelClose", false, true, 1, false},
      {"A5 confirmation, Cancel", Path::CloseBox, false, false, "PushButton2", false,
       "AvvisoCancelClose", true, false, 0, true},
      {"A6 confirmation off", Path::CloseBox, false, true, nullptr, false, nullptr, false, true, 1,
       true},
      // The quit.
      {"B1 changed notes, Don't Save", Path::Quit, true, false, "NonRegistrare", false,
       "RegistraModifiche", false, true, 0, false},
      {"B2 changed notes, Cancel", Path::Quit, true, false, "Annulla", false, "RegistraModifiche",
       true, false, 0, true},
      {"B3 changed notes, Save to a file, then Quit", Path::Quit, true, false, "Registra", true,
       "RegistraModifiche,AvvisoQuit", false, true, 0, false, "PushButton1"},
      {"B3 changed notes, Save to a file, then Cancel", Path::Quit, true, false, "Registra", true,
       "RegistraModifiche,AvvisoQuit", true, false, 0, true, "PushButton2"},
      {"B3 changed notes, Save, no confirmation", Path::Quit, true, true, "Registra", true,
       "RegistraModifiche", false, true, 0, false},
      {"B3 changed notes, Save, dialog cancelled", Path::Quit, true, false, "Registra", false,
       "RegistraModifiche", true, false, 0, true},
      {"B4 confirmation, Quit", Path::Quit, false, false, "PushButton1", false, "AvvisoQuit", false,
       true, 0, false},
      {"B5 confirmation, Cancel", Path::Quit, false, false, "PushButton2", false, "AvvisoQuit",
       true, false, 0, true},
      {"B6 confirmation off", Path::Quit, false, true, nullptr, false, nullptr, false, true, 0,
       true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    restart();
    prepare(r);
    const bool cancelled = run(r);
    EXPECT_EQ(cancelled, r.cancelled);
    EXPECT_EQ(shownDialogs(), r.dialog ? r.dialog : "");
    EXPECT_EQ(prefsWritten(), r.prefsWritten);
    EXPECT_EQ(quitRequests, r.quitRequests);
    if (cancelled) {
      EXPECT_EQ(keyboard().Visible(), r.keyboardShownAfter);
      EXPECT_FALSE(App().Chiudi);
    }
    if (r.saveDialogChoosesFile) {
      QFile notes(notesFile);
      ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
      EXPECT_EQ(notes.readAll(), QByteArray("unsaved notes"));
    }
  }
}

// The questions are the program's to ask: the keyboard asks the host it was built with
// and goes by its answers.
TEST_F(CloseAndQuit, QuestionsAreAskedThroughTheApplication) {
  struct Case {
    const char* name;
    Path path;
    bool notesChanged;
    bool quitConfirmed;        // what the confirmation answers
    const char* promptAnswer;  // what the save prompt answers
    const char* asked;         // the host's questions asked, in order
    bool cancelled;
  };
  const Case cases[] = {
      {"close box confirmed", Path::CloseBox, false, true, "", "confirm(close box)", false},
      {"quit not confirmed", Path::Quit, false, false, "", "confirm(quit)", true},
      {"quit, Don't Save", Path::Quit, true, false, "NonRegistrare", "save,close prompt", false},
      {"close box, Cancel", Path::CloseBox, true, false, "Annulla", "save", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    const Row row{c.name,  c.path, c.notesChanged, false, nullptr, false,
                  nullptr, false,  false,          0,     false};
    // The keyboard built with a host that answers the questions.
    AnsweringHost host(*program);
    host.confirmationAnswer = c.quitConfirmed;
    host.promptAnswer = QString::fromLatin1(c.promptAnswer);
    SingleInstance<Finestra1>::destroy();
    SingleInstance<Finestra1>::setBuilder([&host] { return new Finestra1(host); });
    opened();
    prepare(row);
    EXPECT_EQ(run(row), c.cancelled);
    EXPECT_EQ(host.asked.join(QLatin1Char(',')).toStdString(), c.asked);
    EXPECT_EQ(shownDialogs(), "");
    // Gone before its host.
    SingleInstance<Finestra1>::destroy();
  }
}

// The save prompt's Save: notes that have a file of their own go there without a
// question; others get the save dialog, with the keyboard on screen to type the name.
// Either way the quit then asks its confirmation, as a quit without changed notes does.
TEST_F(CloseAndQuit, SaveWritesTheNotesOwnFileOrAsksForOneWithTheKeyboardShown) {
  struct Case {
    const char* name;
    Path path;
    bool ownFile;
    const char* confirmation;
  } const cases[] = {
      {"quit, notes with a file", Path::Quit, true, "AvvisoQuit"},
      {"quit, notes without one", Path::Quit, false, "AvvisoQuit"},
      {"close box, notes with a file", Path::CloseBox, true, "AvvisoCancelClose"},
      {"close box, notes without one", Path::CloseBox, false, "AvvisoCancelClose"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    Finestra1& k = confirmationsOn();
    changedNotes(QStringLiteral("changed notes"));
    const QDir folder(preferencesFolder());
    const QString own = folder.filePath(QStringLiteral("notes1"));
    const QString named = folder.filePath(QStringLiteral("named by the user"));
    k.notes().setDocumento(c.ownFile ? own : QString());
    QStringList asked;
    k.notes().SaveDialog = [&](QWidget*, const QString&) {
      asked << (k.Visible() ? QStringLiteral("save dialog, keyboard shown")
                            : QStringLiteral("save dialog, keyboard hidden"));
      return named;
    };
    answer = [&](QDialog& dialog) {
      if (dialog.objectName() == QLatin1String("RegistraModifiche")) {
        press("Registra")(dialog);
        return;
      }
      asked << (k.Visible() ? QStringLiteral("confirmation, keyboard shown")
                            : QStringLiteral("confirmation, keyboard hidden"));
      press("PushButton1")(dialog);  // Quit
    };
    EXPECT_TRUE(c.path == Path::Quit ? k.closeForQuit() : k.Close());
    EXPECT_EQ(shownDialogs(), std::string("RegistraModifiche,") + c.confirmation);
    EXPECT_EQ(asked.join(QLatin1Char(';')).toStdString(),
              c.ownFile ? "confirmation, keyboard shown"
                        : "save dialog, keyboard shown;confirmation, keyboard shown");
    QFile notes(c.ownFile ? own : named);
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), "changed notes");
    EXPECT_EQ(QFile::exists(named), !c.ownFile);
    EXPECT_FALSE(k.notes().TestoCambiato());
    EXPECT_TRUE(prefsWritten());
  }
}

TEST_F(CloseAndQuit, ChangedNotesWithTheNotesAreaClosedAskTheConfirmationInstead) {
  Finestra1& k = keyboard();
  k.notes().setTestoCambiato(true);
  setChecked("AppuntiAttiva", false);
  k.settings.AvvisoQuitDisattivato = false;
  answer = press("PushButton2");
  EXPECT_FALSE(k.closeForQuit());
  EXPECT_EQ(shownDialogs(), "AvvisoQuit");
}

TEST_F(CloseAndQuit, SettledQuitPassesWithoutQuestionsOrWriting) {
  Finestra1& k = keyboard();
  k.settings.AvvisoQuitDisattivato = false;
  App().Chiudi = true;
  EXPECT_TRUE(k.closeForQuit());
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_FALSE(prefsWritten());
}

TEST_F(CloseAndQuit, FailedNotesWriteCancelsTheQuitAndKeepsTheNotes) {
  Finestra1& k = keyboard();
  k.Show();
  setChecked("AppuntiAttiva", true);
  k.notesArea().setPlainText(QStringLiteral("precious"));
  k.notes().setTestoCambiato(true);
  // A folder in the way: the notes cannot be written there.
  const QString blocked = QDir(preferencesFolder()).filePath(QStringLiteral("blocked"));
  ASSERT_TRUE(QDir().mkpath(blocked));
  k.notes().setDocumento(blocked);
  QStringList messages;
  k.notes().SaveFailedMessage = [&messages](QWidget*, const QString& m) { messages << m; };
  answer = press("Registra");
  for (bool quitting : {false, true}) {
    SCOPED_TRACE(quitting);
    EXPECT_FALSE(quitting ? k.closeForQuit() : k.Close());
    EXPECT_TRUE(k.Visible());
    EXPECT_TRUE(k.notes().TestoCambiato());
    EXPECT_FALSE(prefsWritten());
    EXPECT_EQ(quitRequests, 0);
  }
  EXPECT_EQ(messages.size(), 2);
}

TEST_F(CloseAndQuit, FailedSettingsWriteIsToldWithRetryOrQuitAnyway) {
  for (const bool retry : {true, false}) {
    SCOPED_TRACE(retry);
    restart();
    Finestra1& k = keyboard();
    k.settings.AvvisoQuitDisattivato = true;  // no confirmation
    // A folder where the file should be: the write is refused.
    ASSERT_TRUE(QDir().mkpath(prefs::filePath()));
    QStringList asked;
    k.quitFlow().AskRetry = [&](const QString& message) {
      asked << message;
      if (!retry) return false;
      QDir(prefs::filePath()).removeRecursively();  // the user makes room, then retries
      return true;
    };
    k.closeForQuit();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(prefs::filePath())) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains("folder")) << asked[0].toStdString();
    EXPECT_EQ(QFileInfo(prefs::filePath()).isFile(), retry);
  }
}

TEST_F(CloseAndQuit, QuitByTheSystemAsksNothingAndKeepsTheNotes) {
  struct Case {
    const char* name;
    bool document;
  } const cases[] = {{"into their document", true}, {"into a recovery file", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    Finestra1& k = keyboard();
    changedNotes(QStringLiteral("unsaved notes"));
    k.settings.AvvisoQuitDisattivato = false;
    const QDir folder(preferencesFolder());
    k.notes().setDocumento(c.document ? folder.filePath(QStringLiteral("Letter.txt")) : QString());
    EXPECT_TRUE(endedBySystem());
    EXPECT_TRUE(shown.isEmpty()) << shownDialogs();
    EXPECT_TRUE(prefsWritten());
    const QStringList recovered = folder.entryList({QStringLiteral("Recovered notes *.txt")});
    QFile notes(c.document ? folder.filePath(QStringLiteral("Letter.txt"))
                           : folder.filePath(recovered.value(0)));
    EXPECT_EQ(recovered.size(), c.document ? 0 : 1);
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), "unsaved notes");
  }
}

// Notes never opened in this run have no notes area: however the program ends, it asks
// nothing about them and writes no notes, so a document saved by an earlier run keeps
// its bytes, even associated and with a stale changed mark.
TEST_F(CloseAndQuit, NotesNeverOpenedAreNeitherAskedAboutNorWritten) {
  for (const bool bySystem : {false, true}) {
    SCOPED_TRACE(bySystem ? "quit by the system" : "quit");
    restart();
    Finestra1& k = keyboard();
    k.Show();
    k.settings.AvvisoQuitDisattivato = true;  // no confirmation
    const QDir folder(preferencesFolder());
    const QString document = folder.filePath(QStringLiteral("Letter.txt"));
    ASSERT_TRUE(writeFileAtomically(document, "notes of an earlier run"));
    k.notes().setDocumento(document);
    k.notes().setTestoCambiato(true);
    if (bySystem) {
      EXPECT_TRUE(endedBySystem());
    } else {
      EXPECT_TRUE(k.closeForQuit());
      EXPECT_EQ(k.CampoTesto, nullptr);
    }
    EXPECT_TRUE(shown.isEmpty()) << shownDialogs();
    EXPECT_TRUE(prefsWritten());
    EXPECT_TRUE(folder.entryList({QStringLiteral("Recovered notes*")}).isEmpty());
    QFile kept(document);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "notes of an earlier run");
  }
}

TEST_F(CloseAndQuit, PromptClosedWithoutAnAnswerCancels) {
  Finestra1& k = keyboard();
  setChecked("AppuntiAttiva", true);
  k.notes().setTestoCambiato(true);
  // Escape, or the prompt's close box.
  answer = [](QDialog& dialog) { dialog.reject(); };
  EXPECT_FALSE(k.closeForQuit());
  EXPECT_TRUE(k.Visible());
  EXPECT_FALSE(prefsWritten());
}

TEST_F(CloseAndQuit, CancelledPromptIsReusedAndItsAnswerReplaced) {
  Finestra1& k = keyboard();
  setChecked("AppuntiAttiva", true);
  k.notes().setTestoCambiato(true);
  answer = press("Annulla");
  EXPECT_FALSE(k.closeForQuit());
  RegistraModifiche* first = RegistraModifiche::existing();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->isVisible());
  answer = [first](QDialog& dialog) {
    EXPECT_EQ(&dialog, first);
    EXPECT_EQ(first->PulsantePremuto, QStringLiteral("Annulla"));
    press("NonRegistrare")(dialog);
  };
  EXPECT_TRUE(k.closeForQuit());
  EXPECT_EQ(RegistraModifiche::existing(), nullptr);
  EXPECT_TRUE(prefsWritten());
}

TEST_F(CloseAndQuit, ConfirmationsStoreTheirOwnBoxOnlyOnQuit) {
  struct Case {
    const char* name;
    Path path;
    bool tick;
    const char* button;
    bool quitOff;   // AvvisoQuitDisattivato afterwards
    bool closeOff;  // AvvisoCancelCloseDisattivato afterwards
  } const cases[] = {
      {"Quit ticked", Path::Quit, true, "PushButton1", true, false},
      {"Quit unticked", Path::Quit, false, "PushButton1", false, false},
      {"Quit cancelled ticked", Path::Quit, true, "PushButton2", false, false},
      {"close box ticked", Path::CloseBox, true, "PushButton1", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    Finestra1& k = confirmationsOn();
    answer = press(c.button, c.tick);
    if (c.path == Path::Quit)
      k.closeForQuit();
    else
      k.Close();
    // Read back from the preferences file when it was written, else from the window.
    EXPECT_EQ(k.settings.AvvisoQuitDisattivato, c.quitOff);
    EXPECT_EQ(k.settings.AvvisoCancelCloseDisattivato, c.closeOff);
  }
}

TEST_F(CloseAndQuit, QuitAskedByTheSystemSkipsTheConfirmation) {
  Finestra1& k = keyboard();
  k.settings.AvvisoQuitDisattivato = false;
  ASSERT_TRUE(program->requestQuit(true));
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_TRUE(prefsWritten());
}

TEST_F(CloseAndQuit, CloseBoxSetToHideStepsAsideIntoTheMiniWindow) {
  struct Case {
    const char* name;
    bool free;
    int fin2Top, fin2Left;
    QPoint miniAt;
  } const cases[] = {
      {"tied", false, 10, 10, QPoint(300, 200)},
      {"free, never placed", true, 0, 70, QPoint(70, 50)},
      {"free", true, 120, 80, QPoint(80, 120)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    Finestra1& k = keyboard();
    k.settings.FunzioneCloseButton = CloseBoxAction::Hide;
    k.settings.Fin2Libera = c.free;
    k.setLeft(300);
    k.setTop(200);
    k.Show();
    k.settings.Fin2Top = c.fin2Top;
    k.settings.Fin2Left = c.fin2Left;
    EXPECT_FALSE(k.Close());
    EXPECT_FALSE(k.Visible());
    EXPECT_TRUE(k.miniLink().FinestraMINI());
    EXPECT_TRUE(mini().Visible());
    EXPECT_EQ(QPoint(mini().Left(), mini().Top()), c.miniAt);
    EXPECT_FALSE(prefsWritten());
    EXPECT_TRUE(shown.isEmpty());
  }
}

TEST_F(CloseAndQuit, QuitCancelBringsTheMiniWindowBackWhenNothingIsShown) {
  struct Case {
    const char* name;
    int size;
    bool keyboardShown;
    QSize miniSize;  // invalid: the mini window is not shown
    int sizeAfter;
  } const cases[] = {
      {"Small", 4, false, QSize(68, 35), 4},     {"Mini", 3, false, QSize(48, 25), 3},
      {"Large", 6, false, QSize(126, 64), 6},    {"unknown 0", 0, false, QSize(88, 45), 5},
      {"unknown 7", 7, false, QSize(88, 45), 5}, {"keyboard shown", 4, true, QSize(), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    Finestra1& k = keyboard();
    k.settings.AvvisoQuitDisattivato = false;
    k.settings.Finestra2size = c.size;
    k.settings.Fin2Top = 40;
    k.settings.Fin2Left = 60;
    mini().Hide();
    if (c.keyboardShown)
      k.Show();
    else
      k.Hide();
    answer = press("PushButton2");
    EXPECT_FALSE(k.closeForQuit());
    EXPECT_EQ(mini().Visible(), c.miniSize.isValid());
    if (c.miniSize.isValid()) {
      EXPECT_EQ(QSize(mini().Width(), mini().Height()), c.miniSize);
      EXPECT_EQ(QPoint(mini().Left(), mini().Top()), QPoint(60, 40));
      EXPECT_FALSE(mini().Backdrop().isNull());
    }
    EXPECT_EQ(k.settings.Finestra2size, c.sizeAfter);
  }
}

TEST_F(CloseAndQuit, ClosingAtTheEndOfQuittingReleasesEveryHeldKey) {
  Finestra1& k = keyboard();
  k.settings.AvvisoQuitDisattivato = true;
  fake().keys().pressShiftKey(true);
  fake().keys().pressKey(0, platform::VkCapsLock, true);
  ASSERT_TRUE(k.closeForQuit());
  EXPECT_TRUE(fake().keys().heldKeys().empty());
  EXPECT_FALSE(fake().keys().capsLocked());
}

}  // namespace
