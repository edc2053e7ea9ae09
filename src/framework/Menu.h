#pragma once
// The program's one menu model: named items (with an index inside a group of
// like-named items), handlers bound by name without regard to letter case, and an
// enabling pass that runs before any menu of the model shows.

#include <QAction>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QMenu;
class QWidget;
class MenuBar;

class MenuItem : public QObject {
  Q_OBJECT
 public:
  MenuItem(const QString& name, const QString& text, int index, MenuBar* bar, QObject* parent);
  ~MenuItem() override;

  QString Name() const { return objectName(); }
  int Index() const { return index_; }

  QString Text() const { return text_; }
  void setText(const QString& text);
  bool Checked() const { return checked_; }
  void setChecked(bool checked);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  QKeySequence shortcut() const { return shortcut_; }
  void setShortcut(const QKeySequence& keys);
  bool isSeparator() const { return separator_; }

  // Children, for a menu title (or a submenu).
  MenuItem* addItem(const QString& name, const QString& text, int index = -1);
  MenuItem* addSeparator();
  const std::vector<MenuItem*>& items() const { return items_; }
  // Removes and destroys the children (a menu rebuilt from a list).
  void clearItems();
  MenuBar* menuBar() const { return bar_; }

  // The action that stands for this item in built menus (created on demand,
  // owned by the item); it follows Text, Checked and Enabled.
  QAction* action();

 signals:
  void changed();

 private:
  friend class MenuBar;
  void syncAction();

  int index_ = -1;
  QString text_;
  bool checked_ = false;
  bool checkable_ = false;  // shows a check mark once Checked was set
  bool enabled_ = true;
  bool separator_ = false;
  QKeySequence shortcut_;
  MenuBar* bar_ = nullptr;
  std::vector<MenuItem*> items_;  // children, owned as QObject children
  QPointer<QAction> action_;
};

class MenuBar : public QObject {
  Q_OBJECT
 public:
  explicit MenuBar(QObject* parent = nullptr);
  ~MenuBar() override;

  MenuItem* addMenu(const QString& name, const QString& text);
  const std::vector<MenuItem*>& menus() const { return menus_; }

  // Found without regard to letter case, anywhere in the model; index -1 takes the
  // first item of that name.
  MenuItem* item(const QString& name, int index = -1) const;

  // Bound by name without regard to case; a group's handler gets the item, whose
  // Index tells which one was chosen.
  void AddMenuHandler(const QString& name, std::function<void(MenuItem*)> handler);
  // Runs the item's handler; false when it has none.
  bool dispatch(MenuItem* item);

  // The enabling pass, run before every menu of the model shows.
  std::function<void()> EnableMenuItems;
  void runEnablePass();

  // The whole model as one menu, top-level menus as submenus, owned by parent.
  QMenu* buildMenu(QWidget* parent);
  // One menu title and its items as a menu, owned by parent.
  QMenu* buildMenu(MenuItem* title, QWidget* parent);

  // A menu text with Qt's mnemonic marker escaped, so every character shows.
  static QString escapedText(const QString& text);

 private:
  void fill(QMenu* menu, MenuItem* title);

  std::vector<MenuItem*> menus_;
  std::vector<std::pair<QString, std::function<void(MenuItem*)>>> handlers_;
};
