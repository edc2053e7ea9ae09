#pragma once
// The labels store: the folder tree under the groups folder ("Gruppi" in the preferences
// folder) is the whole store. Every visible item of the groups folder is a group, every
// visible item of a group's folder is a label: a file named by the label's title that
// holds its text in UTF-8, carriage-return line breaks and one carriage return at the end.
// There is no index and no cache: every listing reads the folder again.
//
// Every name (group name, label title) must pass nameProblem() before it becomes a path,
// no operation follows a symbolic link or reaches outside the groups folder, and every
// write replaces the file atomically, so a failed write keeps the previous label whole.

#include <QString>
#include <QStringList>

namespace labels {

// Why a group name or label title cannot be one item of a folder: empty, ".", "..", a
// "/" or NUL in it, or too long for the file system. An empty string when it can.
QString nameProblem(const QString& name);
inline bool isValidName(const QString& name) { return nameProblem(name).isEmpty(); }
// Why a name cannot be given to a new group or label: what nameProblem() refuses, and
// names that would vanish from the lists, a leading "." (a hidden item) or blanks only.
// Items stored under such names stay readable, writable, renamable and deletable.
QString newNameProblem(const QString& name);

// The outcome of a change to the store; `message` tells the user what went wrong.
struct Outcome {
  enum Code { Done, InvalidName, AlreadyExists, Failed };
  Code code = Done;
  QString message;
  bool ok() const { return code == Done; }
};

// The text a label file holds for a label's text: line breaks as carriage returns,
// one carriage return at the end, UTF-8.
QByteArray fileBytes(const QString& text);
// The label's text as the windows show and edit it: the file's content with its line
// breaks (CR, LF or CR LF) as new lines and without the one line end that closes it.
QString editableText(const QString& fileContent);
// The text that typing a label puts on the clipboard: the file's whole content, its
// closing line end included, with the line breaks of this platform (LF) and without NUL
// characters (an application ends the pasted text at the first, or keeps them as unseen
// characters).
QString typedText(const QString& fileContent);

class LabelsStore {
 public:
  // The groups folder; usually the keyboard's CartellaGruppi().
  explicit LabelsStore(QString groupsFolder);
  // The store of the running program.
  static LabelsStore current();

  const QString& groupsFolder() const { return root_; }
  // The folder of the group of that name (the path only; it may not exist), or an empty
  // string when the name is not a valid name.
  QString groupFolder(const QString& name) const;

  // The names of the visible items of the groups folder, in the folder's own order.
  QStringList listGroups() const;
  // The titles of the visible items of a group's folder, in the folder's own order.
  // Empty for a folder that is not a group's folder of this store.
  QStringList listLabels(const QString& groupFolder) const;
  // Whether the folder holds any item at all, hidden ones included.
  static bool holdsItems(const QString& folder);

  // The label file's whole content; an empty string when there is no such label file.
  QString readLabel(const QString& groupFolder, const QString& title) const;
  // The same into `content`, telling why an item that is there cannot be read: a file
  // too large or unreadable, a folder, a link. A label file that is not there reads as
  // the empty text.
  Outcome readLabel(const QString& groupFolder, const QString& title, QString* content) const;
  // Creates the label or replaces the one of that title. A label whose file already
  // holds this text is left untouched, byte for byte. A new label needs a title that
  // passes newNameProblem().
  Outcome writeLabel(const QString& groupFolder, const QString& title, const QString& text) const;
  // Renames the label in place, then writes its text as writeLabel does. A new title
  // that another item of the group already has changes nothing; a new title must pass
  // newNameProblem().
  Outcome retitleLabel(const QString& groupFolder, const QString& oldTitle, const QString& newTitle,
                       const QString& text) const;
  // Deletes the label file for good (not to the Trash).
  Outcome deleteLabel(const QString& groupFolder, const QString& title) const;

  // Creates the group's folder; a name already in use changes nothing. The name must
  // pass newNameProblem().
  Outcome createGroup(const QString& name) const;
  // Renames the group's folder, its labels with it; onto a name in use changes nothing.
  // A new name must pass newNameProblem().
  Outcome renameGroup(const QString& oldName, const QString& newName) const;
  // Deletes an empty group folder; moves any other to the desktop's Trash, whole.
  Outcome deleteGroup(const QString& name) const;

 private:
  // The path of the item named `title` inside a group's folder of this store, or an
  // empty string (and the reason in `problem`) when there is none to be had.
  QString labelPath(const QString& groupFolder, const QString& title, Outcome* problem) const;
  bool rootUsable(Outcome* problem) const;

  QString root_;
};

}  // namespace labels
