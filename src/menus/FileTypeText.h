#pragma once
// The notes documents' file type: plain-text files named without an extension. The
// open and save dialogs show files of this type.

#include <QString>

struct FileType {
  QString Name;
  QString Extensions;  // ";"-separated, without dots; empty: no extension
  QString MacType;     // kept as data: this desktop has no type codes
  QString MacCreator;

  // The dialogs' name filter for the type: its extensions, or every file when it has none.
  QString nameFilter() const;
};

// The program's one notes file type, made on first use and unchanged afterwards.
const FileType& FileTypeText();
