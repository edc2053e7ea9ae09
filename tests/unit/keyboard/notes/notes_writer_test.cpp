// Saving the notes area as a document, with the save dialog and the failure message
// replaced by the test's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>

#include <memory>
#include <vector>

#include "keyboard/notes/NotesDocument.h"
#include "platform/fake/FakePlatform.h"
#include "support/ControlsWindow.h"

namespace {

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
  return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The notes document with no keyboard around it: a window with a notes area, handed to
// the document as the keyboard window hands itself.
class NotesWindow : public ControlsWindow {
 public:
  NotesDocument& notes() { return document_; }

 private:
  NotesDocument document_{*this, *this};
};

class NotesWriterTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    platform::Platform::install(&fake);
    window = std::make_unique<NotesWindow>();
    window->setTitle("Orvanta");
    window->notes().SaveDialog = [this](QWidget*, const QString& proposedName) {
      proposedNames.push_back(proposedName);
      return dialogAnswer;
    };
    window->notes().SaveFailedMessage = [this](QWidget*, const QString& message) {
      messages.push_back(message);
    };
  }
  void TearDown() override {
    window.reset();
    platform::Platform::install(nullptr);
  }

  // The notes as the user left them: typed text, changed since the last save.
  void typeNotes(const QString& text) {
    window->notesArea().setPlainText(text);
    window->notes().setTestoCambiato(true);
  }
  QString path(const QString& name) const { return folder.filePath(name); }

  QTemporaryDir folder;
  platform::FakePlatform fake;
  std::unique_ptr<NotesWindow> window;
  QString dialogAnswer;  // empty: the user cancels
  std::vector<QString> proposedNames;
  std::vector<QString> messages;
};

TEST_F(NotesWriterTest, CancelledDialogWritesNothingAndChangesNothing) {
  typeNotes("some notes");
  EXPECT_FALSE(window->notes().RegistraFile());
  EXPECT_EQ(proposedNames, std::vector<QString>({"Doc Orvanta"}));
  EXPECT_TRUE(window->notes().Documento().isEmpty());
  EXPECT_TRUE(window->notes().TestoCambiato());
  EXPECT_EQ(window->Title(), "Orvanta");
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(NotesWriterTest, NewDocumentHoldsExactlyTheNotesText) {
  const QString texts[] = {"",
                           "hello",
                           "two\nlines",
                           "ends with a line end\n",
                           "\n\nblank lines\n\n",
                           "caf\u00e9 \u20ac \u00df"};
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    window->notes().setDocumento(QString());
    window->setTitle("Orvanta");
    dialogAnswer = path("Doc Orvanta");
    typeNotes(text);

    EXPECT_TRUE(window->notes().RegistraFile());
    EXPECT_EQ(fileBytes(dialogAnswer), text.toUtf8());
    EXPECT_EQ(window->notes().Documento(), dialogAnswer);
    EXPECT_EQ(window->Title(), "Doc Orvanta");
    EXPECT_FALSE(window->notes().TestoCambiato());
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(NotesWriterTest, SavingWhatWasOpenedGivesTheSameBytes) {
  const QByteArray original = "first line\nsecond line\n";
  const QString document = path("notes.txt");
  writeBytes(document, original);
  for (int round = 0; round < 3; ++round) {
    // What opening the document does: its whole text into the notes area.
    window->notesArea().setPlainText(QString::fromUtf8(fileBytes(document)));
    window->notes().setDocumento(document);
    ASSERT_TRUE(window->notes().RegistraFile());
    EXPECT_EQ(fileBytes(document), original) << "round " << round;
  }
}

TEST_F(NotesWriterTest, AssociatedDocumentIsReplacedWithoutDialogAndKeepsTheTitle) {
  const QString document = path("earlier");
  writeBytes(document, "a much longer earlier text that must not survive");
  window->notes().setDocumento(document);
  window->setTitle("Orvanta");
  typeNotes("short");

  EXPECT_TRUE(window->notes().RegistraFile());
  EXPECT_TRUE(proposedNames.empty());
  EXPECT_EQ(fileBytes(document), "short");
  EXPECT_EQ(window->Title(), "Orvanta");
  EXPECT_FALSE(window->notes().TestoCambiato());

  // An unchanged text is written again too.
  writeBytes(document, "changed behind our back");
  EXPECT_TRUE(window->notes().RegistraFile());
  EXPECT_EQ(fileBytes(document), "short");
}

TEST_F(NotesWriterTest, FailedWriteIsReportedAndKeepsTheNotesUnsaved) {
  writeBytes(path("plainfile"), "x");
  struct Case {
    const char* what;
    bool associated;  // Documento set before, else chosen in the dialog
  };
  for (const Case c : {Case{"associated document", true}, Case{"chosen in the dialog", false}}) {
    SCOPED_TRACE(c.what);
    messages.clear();
    proposedNames.clear();
    window->setTitle("Orvanta");
    // The parent of the target is a regular file: the file cannot be created.
    const QString target = path("plainfile/Doc Orvanta");
    window->notes().setDocumento(c.associated ? target : QString());
    dialogAnswer = target;
    typeNotes("precious notes");

    EXPECT_FALSE(window->notes().RegistraFile());
    EXPECT_TRUE(window->notes().TestoCambiato());
    EXPECT_EQ(window->Title(), "Orvanta");
    EXPECT_EQ(window->notes().Documento(), target);  // the next save tries the same file
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages.front().contains("could not be saved")) << messages.front().toStdString();
    EXPECT_EQ(fileBytes(path("plainfile")), "x");

    // The next save goes to the same file without asking again.
    proposedNames.clear();
    EXPECT_FALSE(window->notes().RegistraFile());
    EXPECT_TRUE(proposedNames.empty());
  }
}

}  // namespace
