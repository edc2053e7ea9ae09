// The labels store: what each operation leaves on disk, in the groups folder and in the
// Trash; names that cannot be one item of a folder; links; a failed write.
#include <gtest/gtest.h>

#include <QFile>

#include <sys/resource.h>
#include <climits>
#include <csignal>
#include <functional>

#include "StoreFolders.h"
#include "labels/LabelsStore.h"

using labels::LabelsStore;
using labels::Outcome;
using Tree = QMap<QString, QByteArray>;

namespace {

// Every test starts from the same small tree on a real disk. Most tests compare whole trees before
// and after a call, so a stray file or a lost item shows up as well as the expected change.
class StoreTest : public ::testing::Test {
 protected:
  // Each item covers a case of its own: Work has visible labels and a hidden one, Home is empty,
  // Hidden holds a hidden item only, and plain is a file where a folder would be expected.
  // Changing one shifts the expectations of several tests below.
  void SetUp() override {
    f.put("Work/greeting", "Dear Sir,\rKind regards\r");
    f.put("Work/.hidden", "x\r");
    f.put("Work/sign", "J.\r");
    f.folder("Home");
    f.put("Hidden/.only", "h\r");
    f.put("plain", "file\r");
    // The snapshot must come last, or the items put after it would look like changes made by the
    // store.
    before = f.groups();
  }

  // The folders wiped and the same store laid out again.
  void reset() {
    // Built only for what its construction does to the folders. It has to come before SetUp, which
    // puts the items back and takes the snapshot again.
    const labelstest::StoreFolders wiped;
    SetUp();
  }

  // Joins the path without any check, so tests can also name groups that are missing or are links.
  QString group(const char* name) const { return f.root + "/" + name; }

  labelstest::StoreFolders f;
  // Declared after f because members are initialised in order of declaration and this one reads
  // f.root.
  LabelsStore store{f.root};
  Tree before;
};

// One difference between the tree before an operation and the tree after it. The bytes "<folder>"
// stand for a folder entry rather than for a file's content.
struct Change {
  const char* path;   // below the groups folder, or "T:" + path in the Trash
  const char* bytes;  // nullptr: the item is gone
};

// The operation receives the root as an argument because label calls take the group's full path,
// which is known only at run time, while group calls take a bare name.
struct OperationCase {
  const char* what;
  std::function<Outcome(const LabelsStore&, const QString& root)> operation;
  Outcome::Code code;
  std::vector<Change> changes;
};

// Each case lists only what differs from the starting tree. An empty list therefore claims that
// nothing changed at all, which is how the refused and failed operations are checked.
TEST_F(StoreTest, EveryOperationLeavesExactlyItsChangesOnDisk) {
  const std::vector<OperationCase> cases = {
      {"write a new label: its text and one carriage return",
       [](auto& s, auto& r) { return s.writeLabel(r + "/Work", "abc", "abc"); },
       Outcome::Done,
       {{"Work/abc", "abc\r"}}},
      {"write over a label: line breaks become carriage returns",
       [](auto& s, auto& r) { return s.writeLabel(r + "/Work", "sign", "Yours\nJ."); },
       Outcome::Done,
       {{"Work/sign", "Yours\rJ.\r"}}},
      {"write a new label whose title begins with a dot: it would be hidden",
       [](auto& s, auto& r) { return s.writeLabel(r + "/Work", ".dot", "x"); },
       Outcome::InvalidName,
       {}},
      {"write into a group whose folder has gone",
       [](auto& s, auto& r) { return s.writeLabel(r + "/Gone", "a", "b"); },
       Outcome::Failed,
       {}},
      {"write into a plain file listed as a group",
       [](auto& s, auto& r) { return s.writeLabel(r + "/plain", "a", "b"); },
       Outcome::Failed,
       {}},
      {"retitle: renamed in place, then written",
       [](auto& s, auto& r) { return s.retitleLabel(r + "/Work", "sign", "signature", "J. B."); },
       Outcome::Done,
       {{"Work/sign", nullptr}, {"Work/signature", "J. B.\r"}}},
      {"retitle onto another label's title changes nothing",
       [](auto& s, auto& r) { return s.retitleLabel(r + "/Work", "sign", "greeting", "new"); },
       Outcome::AlreadyExists,
       {}},
      {"retitle onto a hidden item's title changes nothing",
       [](auto& s, auto& r) { return s.retitleLabel(r + "/Work", "sign", ".hidden", "new"); },
       Outcome::InvalidName,
       {}},
      {"delete a label: gone for good, not in the Trash",
       [](auto& s, auto& r) { return s.deleteLabel(r + "/Work", "sign"); },
       Outcome::Done,
       {{"Work/sign", nullptr}}},
      {"delete a label that has gone already",
       [](auto& s, auto& r) { return s.deleteLabel(r + "/Work", "nothing"); },
       Outcome::Done,
       {}},
      {"create a group: a folder",
       [](auto& s, auto&) { return s.createGroup("Music"); },
       Outcome::Done,
       {{"Music", "<folder>"}}},
      {"create a group whose name is in use",
       [](auto& s, auto&) { return s.createGroup("Home"); },
       Outcome::AlreadyExists,
       {}},
      {"rename a group: its labels move with it",
       [](auto& s, auto&) { return s.renameGroup("Work", "Job"); },
       Outcome::Done,
       {{"Work", nullptr},
        {"Work/greeting", nullptr},
        {"Work/.hidden", nullptr},
        {"Work/sign", nullptr},
        {"Job", "<folder>"},
        {"Job/greeting", "Dear Sir,\rKind regards\r"},
        {"Job/.hidden", "x\r"},
        {"Job/sign", "J.\r"}}},
      {"rename a group onto an empty group's name changes nothing",
       [](auto& s, auto&) { return s.renameGroup("Work", "Home"); },
       Outcome::AlreadyExists,
       {}},
      {"delete an empty group: gone, not in the Trash",
       [](auto& s, auto&) { return s.deleteGroup("Home"); },
       Outcome::Done,
       {{"Home", nullptr}}},
      {"delete a group holding hidden items only: to the Trash",
       [](auto& s, auto&) { return s.deleteGroup("Hidden"); },
       Outcome::Done,
       {{"Hidden", nullptr},
        {"Hidden/.only", nullptr},
        {"T:Hidden", "<folder>"},
        {"T:Hidden/.only", "h\r"}}},
      {"delete a group holding labels: to the Trash, whole",
       [](auto& s, auto&) { return s.deleteGroup("Work"); },
       Outcome::Done,
       {{"Work", nullptr},
        {"Work/greeting", nullptr},
        {"Work/.hidden", nullptr},
        {"Work/sign", nullptr},
        {"T:Work", "<folder>"},
        {"T:Work/greeting", "Dear Sir,\rKind regards\r"},
        {"T:Work/.hidden", "x\r"},
        {"T:Work/sign", "J.\r"}}},
  };
  for (const OperationCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case has altered the disk, so each one needs a fresh layout. The store object
    // stays the same, so it must work from what is on disk now and not from anything remembered.
    reset();
    const Outcome outcome = c.operation(store, f.root);
    EXPECT_EQ(outcome.code, c.code) << outcome.message.toStdString();
    // Success carries no message and every other code must carry one, so a caller can show the
    // message whenever ok() is false.
    EXPECT_EQ(outcome.ok(), outcome.message.isEmpty());
    Tree expected = before;
    // Starts empty, so a case without a "T:" path also proves that nothing went to the Trash.
    Tree expectedTrash;
    for (const Change& change : c.changes) {
      QString path = QString::fromUtf8(change.path);
      // The tree is chosen while the prefix is still there; only then is it cut off. "T:Work/sign"
      // thus becomes the key "Work/sign" in the Trash tree.
      Tree& target = path.startsWith("T:") ? expectedTrash : expected;
      if (path.startsWith("T:")) path.remove(0, 2);
      // Only a null pointer means removal. An empty string would insert an empty file, and
      // inserting under an existing key replaces its bytes, as for "Work/sign" in the overwrite
      // case.
      if (change.bytes)
        target.insert(path, change.bytes);
      else
        target.remove(path);
    }
    EXPECT_EQ(f.groups(), expected);
    EXPECT_EQ(f.trashed(), expectedTrash);
  }
}

TEST_F(StoreTest, ListingsShowTheVisibleItemsAndReadGivesTheWholeFile) {
  // Sorting a copy keeps the test from depending on the order of a listing, which the store is not
  // held to here.
  const auto sorted = [](QStringList names) {
    names.sort();
    return names;
  };
  // A plain file in the groups folder is a group; hidden items are nobody.
  EXPECT_EQ(sorted(store.listGroups()), QStringList({"Hidden", "Home", "Work", "plain"}));
  EXPECT_EQ(sorted(store.listLabels(group("Work"))), QStringList({"greeting", "sign"}));
  // A group with hidden items only and a group that does not exist both list as empty, so an empty
  // listing does not prove that a folder is empty or even there.
  EXPECT_TRUE(store.listLabels(group("Hidden")).isEmpty());
  EXPECT_TRUE(store.listLabels(group("Gone")).isEmpty());
  // Unlike listLabels, this counts hidden items. It agrees with the deletion cases above, where
  // Hidden goes to the Trash and Home is simply removed.
  EXPECT_TRUE(LabelsStore::holdsItems(group("Hidden")));
  EXPECT_FALSE(LabelsStore::holdsItems(group("Home")));

  // Reading returns the raw bytes, carriage returns included. A missing label gives the same empty
  // result as an empty file would, and a hidden one can be read by its name though it is not
  // listed.
  EXPECT_EQ(store.readLabel(group("Work"), "greeting"), "Dear Sir,\rKind regards\r");
  EXPECT_EQ(store.readLabel(group("Work"), "missing"), "");
  EXPECT_EQ(store.readLabel(group("Work"), ".hidden"), "x\r");

  // Every listing reads the folder again.
  f.put("Work/added", "new\r");
  EXPECT_TRUE(store.listLabels(group("Work")).contains("added"));
}

TEST(LabelText, LineEndsOfFilesOfOursAndOfOtherPrograms) {
  // The text gets one closing carriage return and each new line becomes a carriage return, so
  // "abc" is stored as four bytes. Other characters are stored as UTF-8.
  EXPECT_EQ(labels::fileBytes("abc"), QByteArray("abc\r"));
  EXPECT_EQ(labels::fileBytes("Dear Sir,\nKind regards"), QByteArray("Dear Sir,\rKind regards\r"));
  EXPECT_EQ(labels::fileBytes(QString::fromUtf8("caf\xc3\xa9")), QByteArray("caf\xc3\xa9\r"));
  // Shown and edited without the closing line end, whatever the file's line ends.
  for (const char* content : {"Dear Sir,\rKind regards\r", "Dear Sir,\nKind regards\n",
                              "Dear Sir,\r\nKind regards\r\n", "Dear Sir,\nKind regards"})
    EXPECT_EQ(labels::editableText(content), "Dear Sir,\nKind regards") << content;
  // Typed whole, with real new lines.
  EXPECT_EQ(labels::typedText("Dear Sir,\rKind regards\r"), "Dear Sir,\nKind regards\n");
  // A carriage return followed by a line feed counts as one line end, so "a\r\nb\n" gives two new
  // lines and not three. The closing one stays, unlike in editableText.
  EXPECT_EQ(labels::typedText("a\r\nb\n"), "a\nb\n");
}

TEST_F(StoreTest, HostileNamesAreRefusedByEveryOperationAndTouchNothing) {
  // One byte over the longest name a folder entry may have; the name of exactly NAME_MAX letters
  // is accepted further down.
  const QString longName(NAME_MAX + 1, QLatin1Char('a'));
  // The limit counts bytes, not characters. With a NAME_MAX of 255 this is 128 characters but 256
  // bytes, so a check on the string's length alone would let it through.
  const QString longInBytes(NAME_MAX / 2 + 1, QChar(0xe9));  // two bytes each in UTF-8
  // The zero character is joined on as a QChar because a C string literal would end there and
  // leave the harmless name "a".
  const QStringList hostile = {"",       ".",           "..",   "a/b",
                               "../x",   "/etc/passwd", "x/..", QString("a") + QChar(0) + "b",
                               longName, longInBytes};
  // A name such as "../x" would land outside the groups folder, where a comparison of groups()
  // alone would not notice it.
  const Tree prefsBefore = f.tree(f.prefs);
  for (const QString& name : hostile) {
    SCOPED_TRACE(name.left(20).toStdString());
    EXPECT_FALSE(labels::isValidName(name));
    EXPECT_FALSE(labels::nameProblem(name).isEmpty());
    EXPECT_TRUE(store.groupFolder(name).isEmpty());
    const QString work = group("Work");
    EXPECT_EQ(store.writeLabel(work, name, "text").code, Outcome::InvalidName);
    // The old title is a stored label, so the refusal can only come from the new name. The group
    // rename below uses "Work" for the same reason.
    EXPECT_EQ(store.retitleLabel(work, "sign", name, "text").code, Outcome::InvalidName);
    // A hostile name is refused here, whereas deleting a well-formed name that does not exist
    // counts as Done.
    EXPECT_EQ(store.deleteLabel(work, name).code, Outcome::InvalidName);
    EXPECT_EQ(store.createGroup(name).code, Outcome::InvalidName);
    EXPECT_EQ(store.renameGroup("Work", name).code, Outcome::InvalidName);
    EXPECT_EQ(store.deleteGroup(name).code, Outcome::InvalidName);
    EXPECT_EQ(store.readLabel(work, name), "");
    // Now the hostile name sits in the group's path instead of the label's title. With ".." the
    // path is the parent of the groups folder, and with an empty name it is the groups folder
    // itself.
    EXPECT_TRUE(store.listLabels(f.root + "/" + name).isEmpty());
    // The current group's folder is outside the store when it names anything else.
    EXPECT_NE(store.writeLabel(f.root + "/" + name, "t", "text").code, Outcome::Done);
  }
  EXPECT_EQ(f.tree(f.prefs), prefsBefore);
  EXPECT_TRUE(labels::isValidName(QString(NAME_MAX, QLatin1Char('a'))));
  // Blanks and a leading dot pass this check because stored items may carry such names. The
  // stricter newNameProblem refuses them for new items only.
  EXPECT_TRUE(labels::isValidName(" "));
  EXPECT_TRUE(labels::isValidName(".dot"));
}

// A group or label named ".hidden" would never be listed, and one named of blanks would
// show as an empty row: such names are refused for new items, with a message. Items that
// already carry them stay usable.
TEST_F(StoreTest, NamesThatWouldVanishAreRefusedForNewItemsWhileStoredOnesKeepWorking) {
  const struct {
    const char* name;
    const char* message;
  } vanishing[] = {
      {".hidden", "A name cannot begin with \".\": the item would be hidden and never listed."},
      {".new", "A name cannot begin with \".\": the item would be hidden and never listed."},
      {" ", "A name cannot be made of spaces only."},
      {"   ", "A name cannot be made of spaces only."},
      {" \t ", "A name cannot be made of spaces only."},
  };
  const QString work = group("Work");
  for (const auto& v : vanishing) {
    SCOPED_TRACE(v.name);
    const QString name = QString::fromUtf8(v.name);
    EXPECT_EQ(labels::newNameProblem(name), v.message);
    // The four ways an item can get a new name. The new label goes into Home because Work already
    // holds ".hidden", and writing there would count as updating a stored label, which is allowed.
    const std::pair<const char*, std::function<Outcome()>> operations[] = {
        {"create a group", [&] { return store.createGroup(name); }},
        {"rename a group", [&] { return store.renameGroup("Home", name); }},
        {"write a new label", [&] { return store.writeLabel(group("Home"), name, "text"); }},
        {"retitle a label", [&] { return store.retitleLabel(work, "sign", name, "text"); }},
    };
    for (const auto& [what, operation] : operations) {
      SCOPED_TRACE(what);
      const Outcome outcome = operation();
      EXPECT_EQ(outcome.code, Outcome::InvalidName);
      EXPECT_EQ(outcome.message, v.message);
      // Every call here must be refused, so the starting snapshot stays valid through the whole
      // loop without a reset.
      EXPECT_EQ(f.groups(), before);
    }
  }
  // A dot or blanks elsewhere in a name are fine.
  for (const char* fine : {"a", " a ", "a.", "a .b", "a..b"})
    EXPECT_EQ(labels::newNameProblem(fine), "") << fine;
  // A name that is invalid anyway gets the general message, so the stricter check includes the
  // basic one.
  EXPECT_EQ(labels::newNameProblem("a/b"), labels::nameProblem("a/b"));

  // Stored items under such names: a label file ".hidden" in Work, a group of blanks.
  f.put("   /note", "n\r");
  EXPECT_TRUE(store.listGroups().contains("   "));
  const QString blank = group("   ");
  EXPECT_EQ(store.readLabel(work, ".hidden"), "x\r");
  EXPECT_EQ(store.writeLabel(work, ".hidden", "y").code, Outcome::Done);
  EXPECT_EQ(f.bytes("Work/.hidden"), "y\r");
  // Keeping the same title is not a new name, so the check for new names must not stop it; only
  // the text changes, from "y" to "z".
  EXPECT_EQ(store.retitleLabel(work, ".hidden", ".hidden", "z").code, Outcome::Done);
  EXPECT_EQ(f.bytes("Work/.hidden"), "z\r");
  EXPECT_EQ(store.retitleLabel(work, ".hidden", "shown", "z").code, Outcome::Done);
  EXPECT_EQ(f.bytes("Work/shown"), "z\r");
  EXPECT_EQ(store.listLabels(blank), QStringList({"note"}));
  EXPECT_EQ(store.writeLabel(blank, "note", "m").code, Outcome::Done);
  EXPECT_EQ(f.bytes("   /note"), "m\r");
  // Renaming a group to its own name succeeds as well, instead of being refused for the blanks or
  // reported as already existing.
  EXPECT_EQ(store.renameGroup("   ", "   ").code, Outcome::Done);
  EXPECT_EQ(store.renameGroup("   ", "Notes").code, Outcome::Done);
  EXPECT_EQ(f.bytes("Notes/note"), "m\r");
  f.folder("  ");
  EXPECT_EQ(store.deleteGroup("  ").code, Outcome::Done);
  EXPECT_FALSE(f.groups().contains("  "));
  EXPECT_EQ(store.deleteLabel(work, "shown").code, Outcome::Done);
}

// Covers a link to a file, a link to a folder and a link whose target does not exist yet, each
// pointing outside the groups folder.
TEST_F(StoreTest, NoOperationFollowsASymbolicLink) {
  const QString outside = f.home + "/outside";
  QDir().mkpath(outside);
  {
    QFile target(outside + "/secret");
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write("keep");
  }
  ASSERT_TRUE(QFile::link(outside + "/secret", group("Work") + "/evil"));
  ASSERT_TRUE(QFile::link(outside, group("Linked")));
  // A check that follows links would report this name as free, and a plain write would then create
  // the target outside the store.
  ASSERT_TRUE(QFile::link(outside + "/nothing-yet", group("Work") + "/dangling"));
  // Both snapshots are taken after the links are made, so the links belong to the state that has
  // to survive.
  const Tree outsideBefore = f.tree(outside);
  const Tree groupsBefore = f.groups();

  EXPECT_FALSE(store.listGroups().contains("Linked"));
  EXPECT_FALSE(store.listLabels(group("Work")).contains("evil"));
  EXPECT_TRUE(store.listLabels(group("Linked")).isEmpty());
  EXPECT_EQ(store.readLabel(group("Work"), "evil"), "");
  EXPECT_EQ(store.readLabel(group("Linked"), "secret"), "");
  EXPECT_FALSE(store.writeLabel(group("Work"), "evil", "overwritten").ok());
  EXPECT_FALSE(store.writeLabel(group("Work"), "dangling", "created").ok());
  EXPECT_FALSE(store.writeLabel(group("Linked"), "new", "text").ok());
  EXPECT_FALSE(store.retitleLabel(group("Work"), "sign", "dangling", "text").ok());
  EXPECT_FALSE(store.deleteLabel(group("Linked"), "secret").ok());
  EXPECT_FALSE(store.deleteGroup("Linked").ok());
  EXPECT_FALSE(store.renameGroup("Linked", "Other").ok());

  EXPECT_EQ(f.tree(outside), outsideBefore);
  EXPECT_EQ(f.groups(), groupsBefore);
  // Deleting the linked group must fail outright; moving the link itself to the Trash would not do
  // either.
  EXPECT_TRUE(f.trashed().isEmpty());

  // A groups folder that is itself a link is no store at all.
  const QString linkedRoot = f.home + "/linked-root";
  ASSERT_TRUE(QFile::link(f.root, linkedRoot));
  const LabelsStore throughLink(linkedRoot);
  EXPECT_TRUE(throughLink.listGroups().isEmpty());
  EXPECT_FALSE(throughLink.createGroup("Music").ok());
  // Work is a real folder, but the path reaches it through the link, so the write has to fail too.
  EXPECT_FALSE(throughLink.writeLabel(linkedRoot + "/Work", "a", "b").ok());
  EXPECT_EQ(f.groups(), groupsBefore);
}

// Files may grow to `bytes` at most while it lives; a write beyond fails (EFBIG).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default the signal sent for a write beyond the limit ends the process. With it ignored,
    // the write returns an error that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Starts from the saved values so that only the soft limit is lowered. With the hard limit
    // untouched, the destructor may raise the soft one again without special rights.
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
};

TEST_F(StoreTest, AFailedWriteKeepsTheOldLabelWholeAndSaysWhy) {
  const QString longText(4096, QLatin1Char('z'));
  // Declared outside the block so that the limit ends before the expectations run. The limit holds
  // for the whole process, not just for the store's files.
  Outcome outcome;
  {
    FileSizeLimit limit(64);
    outcome = store.writeLabel(group("Work"), "greeting", longText);
  }
  EXPECT_EQ(outcome.code, Outcome::Failed);
  EXPECT_TRUE(outcome.message.contains("greeting")) << outcome.message.toStdString();
  // The old text, and no half-written file beside it.
  EXPECT_EQ(f.groups(), before);
  {
    FileSizeLimit limit(64);
    // Retitling renames first and writes second, so a failed write leaves the label under its new
    // title with its old text, and the outcome is still Failed.
    outcome = store.retitleLabel(group("Work"), "sign", "signature", longText);
  }
  EXPECT_EQ(outcome.code, Outcome::Failed);
  EXPECT_EQ(f.bytes("Work/signature"), "J.\r") << "renamed, the old text kept";
}

TEST_F(StoreTest, WritingTheTextAFileHoldsLeavesItByteForByte) {
  f.put("Work/lf", "one\ntwo\n");
  const Tree withLf = f.groups();
  // Normally this text would be stored as "one\rtwo\r". The file already shows as the same text
  // when edited, so it is left alone and keeps its line feeds.
  EXPECT_TRUE(store.writeLabel(group("Work"), "lf", "one\ntwo").ok());
  EXPECT_TRUE(store.writeLabel(group("Work"), "greeting", "Dear Sir,\nKind regards").ok());
  EXPECT_EQ(f.groups(), withLf);
  // A new title alone only renames.
  EXPECT_TRUE(store.retitleLabel(group("Work"), "lf", "lines", "one\ntwo").ok());
  EXPECT_EQ(f.bytes("Work/lines"), "one\ntwo\n");
}

}  // namespace
