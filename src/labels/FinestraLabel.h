#pragma once
// The Labels window: the groups of the labels store, the labels of the selected group and
// the text of the clicked label, six buttons that add, remove and modify groups and labels
// through the dialogs, and OK, which makes the selected group the keyboard's chosen group
// and closes the window. It reads the store; only its dialogs change it.
//
// Its dialogs and warnings are window-modal to it and never wait in a local event loop,
// so the on-screen keyboard keeps typing into their fields while they are open.

#include <QString>

#include "framework/Window.h"

class BevelButton;
class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;

class FinestraLabel : public Window {
  Q_OBJECT
 public:
  FinestraLabel();
  ~FinestraLabel() override;

  // The open window, or a new one (built, shown and opened before this returns).
  static FinestraLabel& get();
  // The open window, or nullptr; never builds one.
  static FinestraLabel* existing();

  // The openers. The menu bar's command disables the status-bar item first and the
  // status-bar menu's entry after; both fade the window in. The Labels key only shows it.
  static void OpenFromMenu();
  static void OpenFromStatusItem();
  static void OpenFromKey();

  // True while the label dialog or the group dialog modifies the selected item.
  bool ModificaLabel = false;
  bool ModificaGruppo = false;

  QListWidget* ListBox1 = nullptr;      // labels of the current group
  QTextEdit* EditField1 = nullptr;      // the clicked label's text, read-only
  QPushButton* PushButton1 = nullptr;   // "OK", the default button
  BevelButton* BevelButton1 = nullptr;  // Add Group
  BevelButton* BevelButton2 = nullptr;  // Remove Group
  BevelButton* BevelButton3 = nullptr;  // Modify Group
  QListWidget* ListBox2 = nullptr;      // groups
  QLabel* StaticText4 = nullptr;        // "Groups selected:"
  QLabel* StaticText5 = nullptr;        // "Label title"
  BevelButton* BevelButton4 = nullptr;  // Add Label
  BevelButton* BevelButton5 = nullptr;  // Remove Label
  BevelButton* BevelButton6 = nullptr;  // Modify Label
  QLabel* StaticText1 = nullptr;        // the selected group's name, "none" for none
  QLabel* StaticText2 = nullptr;        // "Label text"

  // Handlers.
  bool ListBox1_CellClick(int row, int column, int x, int y);
  void ListBox1_Change();
  void PushButton1_Action();
  void BevelButton1_Action();
  void BevelButton2_Action();
  void BevelButton3_Action();
  void ListBox2_Change();
  void BevelButton4_Action();
  void BevelButton5_Action();
  void BevelButton6_Action();

  // The text of the selected row of a list; empty when none is selected.
  static QString selectedText(const QListWidget* list);
  // Selects the row that carries `name` (letter case ignored; an exact match wins).
  static void selectRowNamed(QListWidget* list, const QString& name);
  // Fills the list with the names, in their order, and runs its change handler.
  void fillGroups(const QStringList& names);
  void fillLabels(const QStringList& titles);

 protected:
  void Event_Open() override;
  void Event_Close() override;
  void keyPressEvent(class QKeyEvent* event) override;

 private:
  // A refused command: a beep and the labels warning with the message.
  void refuseWith(const QString& message);
};

namespace labels {

// Fades a window in (shows it first) or out, waiting until the fade is done.
void fadeWindow(QWidget& window, bool in);

// Places a window centred over `over` (or the screen) where that is clear of the
// keyboard and inside the screen, otherwise by the placement rule (framework/Placement.h).
void placeClearOfKeyboard(QWidget& window, const QWidget* over);

// Chosen-group names that mean "no group": empty, "none", or not a valid name.
bool noGroup(const QString& name);

}  // namespace labels
