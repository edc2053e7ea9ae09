// The notes document commands: Save and Open give the text back as it was saved, a
// cancelled dialog changes nothing, failures are told and never taken as success, and
// Active Notes opens and closes the notes area.

#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>

#include <sys/stat.h>

#include <utility>

#include "MenusFixture.h"
#include "framework/Controls.h"
#include "menus/NotesOpening.h"

namespace {

class NotesCommands : public MenusFixture {
 protected:
  void SetUp() override {
    MenusFixture::SetUp();
    ASSERT_TRUE(folder.isValid());
    choose("AppuntiAttiva");
    ASSERT_TRUE(checked("AppuntiAttiva"));
    keyboard().notes().SaveFailedMessage = [this](QWidget*, const QString& m) { messages << m; };
    NotesOpening::of(keyboard()).OpenFailedMessage = [this](QWidget*, const QString& m) {
      messages << m;
    };
  }

  QTextEdit& notes() { return keyboard().notesArea(); }
  QString path(const char* name) const { return folder.filePath(name); }

  // The user types: the text changes and the notes count as changed.
  void type(const QString& text) {
    notes().setPlainText(text);
    keyboard().notes().setTestoCambiato(true);
  }

  static QByteArray bytesOf(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
  }

  QTemporaryDir folder;
  QStringList messages;
};

TEST_F(NotesCommands, SavedTextComesBackAsItWasWithTheDocumentsName) {
  const QString texts[] = {
      "One line",
      "Two lines\nand a line end at the end\n",
      "\n\nBlank lines first, tabs\tand \u00fcn\u00efc\u00f6de \u2014 \u20ac \U0001F600",
      "",
  };
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    const QString file = path("Letter.txt");
    keyboard().notes().setDocumento(QString());
    keyboard().notes().SaveDialog = [&file](QWidget*, const QString& proposed) {
      EXPECT_EQ(proposed, "Doc Orvanta");
      return file;
    };
    type(text);
    choose("ArchivioRegistra");
    EXPECT_EQ(bytesOf(file), text.toUtf8());
    EXPECT_FALSE(keyboard().notes().TestoCambiato());

    type("something else");
    keyboard().setTitle("Orvanta");
    NotesOpening::of(keyboard()).OpenDialog = [&file](QWidget*) { return file; };
    choose("ArchivioApri");
    EXPECT_EQ(notes().toPlainText(), text);
    EXPECT_EQ(keyboard().Title(), "Letter.txt");
    EXPECT_EQ(keyboard().notes().Documento(), file);
    EXPECT_FALSE(keyboard().notes().TestoCambiato());
    EXPECT_TRUE(keyboard().Visible());
    // Replaced without a question; nothing to save until the next edit.
    App().menuBar().runEnablePass();
    EXPECT_FALSE(item("ArchivioRegistra")->Enabled());
    EXPECT_TRUE(item("ArchivioRegistracome")->Enabled());
  }
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// A start with the notes closed builds no notes area; the first opening builds it, and
// a document saved by an earlier run opens into it.
class NotesFirstOpening : public MenusFixture {};

TEST_F(NotesFirstOpening, ADocumentOfAnEarlierRunOpensIntoTheNotes) {
  QTemporaryDir folder;
  const QString file = folder.filePath("Letter.txt");
  ASSERT_TRUE(writeFileAtomically(file, "written yesterday\n"));
  Finestra1& k = keyboard();
  EXPECT_EQ(k.CampoTesto, nullptr);
  choose("AppuntiAttiva");
  ASSERT_NE(k.CampoTesto, nullptr);
  EXPECT_TRUE(k.CampoTesto->isVisible());
  NotesOpening::of(k).OpenDialog = [&file](QWidget*) { return file; };
  choose("ArchivioApri");
  EXPECT_EQ(k.CampoTesto->toPlainText(), "written yesterday\n");
  EXPECT_TRUE(k.CampoTesto->isVisible());
  EXPECT_EQ(k.Title(), "Letter.txt");
  EXPECT_FALSE(k.notes().TestoCambiato());
}

TEST_F(NotesCommands, AFileThatIsNotUtf8IsReadWithoutLosingACharacter) {
  const QString file = path("latin1");
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write("caf\xe9 cr\xe8me\n");
  out.close();
  NotesOpening::of(keyboard()).OpenDialog = [&file](QWidget*) { return file; };
  choose("ArchivioApri");
  EXPECT_EQ(notes().toPlainText(), QString("caf\u00e9 cr\u00e8me\n"));
}

TEST_F(NotesCommands, CancelledOpenChangesNothingAndLeavesTheKeyboardShown) {
  // With the self-minimizing keyboard off and on: the keyboard stays shown while the
  // dialog asks, so that its keys type the name, and no mini window comes up.
  for (const bool selfMinimizing : {false, true}) {
    SCOPED_TRACE(selfMinimizing ? "self-minimizing" : "not self-minimizing");
    keyboard().Show();
    mini().Hide();
    keyboard().settings.EffettoScomparsa = selfMinimizing;
    type("kept");
    keyboard().notes().setDocumento(path("earlier"));
    keyboard().setTitle("earlier");
    bool shownMeanwhile = false;
    NotesOpening::of(keyboard()).OpenDialog = [this, &shownMeanwhile](QWidget*) {
      shownMeanwhile = keyboard().Visible() && !mini().Visible();
      return QString();
    };
    choose("ArchivioApri");
    EXPECT_TRUE(shownMeanwhile);
    EXPECT_EQ(notes().toPlainText(), "kept");
    EXPECT_EQ(keyboard().notes().Documento(), path("earlier"));
    EXPECT_EQ(keyboard().Title(), "earlier");
    EXPECT_TRUE(keyboard().notes().TestoCambiato());
    EXPECT_TRUE(keyboard().Visible());
    EXPECT_FALSE(mini().Visible());
  }
}

TEST_F(NotesCommands, AnUnreadableFileIsToldAndChangesNothing) {
  type("kept");
  keyboard().notes().setDocumento(path("earlier"));
  // A FIFO is refused, never waited on; a file over 16 MB is refused unread.
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
  QFile large(path("large"));
  ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize((qint64(16) << 20) + 1));
  large.close();
  const std::pair<QString, const char*> cases[] = {
      {path("missing"), "No such file"},
      {folder.path(), "folder"},
      {path("pipe"), "FIFO"},
      {path("large"), "too large"},
  };
  for (const auto& [file, why] : cases) {
    SCOPED_TRACE(file.toStdString());
    messages.clear();
    NotesOpening::of(keyboard()).OpenDialog = [&file](QWidget*) { return file; };
    choose("ArchivioApri");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(why)) << messages[0].toStdString();
    EXPECT_EQ(notes().toPlainText(), "kept");
    EXPECT_EQ(keyboard().notes().Documento(), path("earlier"));
    EXPECT_TRUE(keyboard().notes().TestoCambiato());
  }
}

TEST_F(NotesCommands, AFailedSaveIsToldAndTheNotesStayChanged) {
  const QString file = path("no-such-folder/notes");
  keyboard().notes().setDocumento(file);
  type("unsaved");
  choose("ArchivioRegistra");
  EXPECT_EQ(messages.size(), 1);
  EXPECT_TRUE(keyboard().notes().TestoCambiato());
  EXPECT_FALSE(QFile::exists(file));
  // Save stays on offer.
  App().menuBar().runEnablePass();
  EXPECT_TRUE(item("ArchivioRegistra")->Enabled());
}

TEST_F(NotesCommands, SaveAsAlwaysAsksAndACancelLeavesNoDocument) {
  keyboard().notes().setDocumento(path("earlier"));
  type("text");
  // The keyboard stays shown while the dialog asks, so that its keys type the name.
  bool shownMeanwhile = false;
  keyboard().notes().SaveDialog = [this, &shownMeanwhile](QWidget*, const QString&) {
    shownMeanwhile = keyboard().Visible();
    return QString();
  };
  choose("ArchivioRegistracome");
  EXPECT_TRUE(shownMeanwhile);
  EXPECT_TRUE(keyboard().notes().Documento().isEmpty());
  EXPECT_TRUE(keyboard().notes().TestoCambiato());
  EXPECT_TRUE(keyboard().Visible());
  EXPECT_FALSE(QFile::exists(path("earlier")));

  const QString file = path("Copy");
  keyboard().notes().SaveDialog = [&file](QWidget*, const QString&) { return file; };
  choose("ArchivioRegistracome");
  EXPECT_EQ(bytesOf(file), QByteArray("text"));
  EXPECT_EQ(keyboard().notes().Documento(), file);
  EXPECT_EQ(keyboard().Title(), "Copy");
  EXPECT_FALSE(keyboard().notes().TestoCambiato());
}

TEST_F(NotesCommands, ActiveNotesSetsTheHeightFromTheKeyPitch) {
  struct Row {
    const char* style;
    int width;
    int openHeight, closedHeight;
  };
  const Row rows[] = {{"AspettoTastieraestesa", 616, 264, 184},
                      {"AspettoTastierastandard", 648, 328, 232}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.style);
    choose("AppuntiAttiva");  // closes the notes opened by SetUp (or by the row before)
    ASSERT_FALSE(checked("AppuntiAttiva"));
    keyboard().settings.ToolbarAttiva = false;
    choose(row.style);
    keyboard().setWidth(row.width);

    choose("AppuntiAttiva");
    EXPECT_TRUE(checked("AppuntiAttiva"));
    EXPECT_TRUE(keyboard().FrecciaAppunti->Value());
    EXPECT_EQ(keyboard().Height(), row.openHeight);
    EXPECT_TRUE(notes().isVisibleTo(&keyboard()));

    choose("AppuntiAttiva");
    EXPECT_FALSE(checked("AppuntiAttiva"));
    EXPECT_FALSE(keyboard().FrecciaAppunti->Value());
    EXPECT_EQ(keyboard().Height(), row.closedHeight);
    EXPECT_FALSE(notes().isVisibleTo(&keyboard()));
    choose("AppuntiAttiva");
  }
}

}  // namespace
