/*
 * Keeps a tree of named items and mirrors it into Qt menus, which are refilled each time they
 * show. The setters store state on the item and push it through syncAction into its QAction, if
 * one exists. A triggered action passes its item to MenuBar::dispatch, which finds the handler by
 * name. The vectors of children only give order; QObject parentage owns the items.
 */
#include "framework/Menu.h"

#include <QMenu>

MenuItem::MenuItem(const QString& name, const QString& text, int index, MenuBar* bar,
                   QObject* parent)
    : QObject(parent), index_(index), text_(text), bar_(bar) {
  setObjectName(name);
}

MenuItem::~MenuItem() = default;

void MenuItem::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  syncAction();
}

void MenuItem::setChecked(bool checked) {
  // No early return for an unchanged value: a first setChecked(false) still has to make the item
  // checkable.
  checkable_ = true;
  checked_ = checked;
  syncAction();
}

void MenuItem::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  syncAction();
}

void MenuItem::setShortcut(const QKeySequence& keys) {
  shortcut_ = keys;
  syncAction();
}

MenuItem* MenuItem::addItem(const QString& name, const QString& text, int index) {
  auto* item = new MenuItem(name, text, index, bar_, this);
  items_.push_back(item);
  emit changed();
  return item;
}

MenuItem* MenuItem::addSeparator() {
  MenuItem* item = addItem(QString(), QString());
  item->separator_ = true;
  return item;
}

void MenuItem::clearItems() {
  std::vector<MenuItem*> old;
  // Emptied before the deletes, so items() never holds a dangling pointer.
  old.swap(items_);
  for (MenuItem* item : old) delete item;
  emit changed();
}

QAction* MenuItem::action() {
  if (!action_) {
    action_ = new QAction(this);
    action_->setObjectName(objectName());
    connect(action_, &QAction::triggered, this, [this] {
      // Qt flips a checkable action by itself; the check mark is the handler's to set.
      if (action_) action_->setChecked(checked_);
      // Runs after the mark is restored, so a setChecked in the handler has the last word.
      if (bar_) bar_->dispatch(this);
    });
    // The first call therefore emits changed too; action_ is already set, so a listener calling
    // action() gets it without recursion.
    syncAction();
  }
  return action_;
}

void MenuItem::syncAction() {
  if (action_) {
    action_->setSeparator(separator_);
    action_->setText(MenuBar::escapedText(text_));
    // Comes before setChecked, since only a checkable action can be checked.
    action_->setCheckable(checkable_);
    action_->setChecked(checked_);
    action_->setEnabled(enabled_);
    action_->setShortcut(shortcut_);
  }
  // Emitted even without an action: submenu titles follow their item through this signal.
  emit changed();
}

MenuBar::MenuBar(QObject* parent) : QObject(parent) {}

MenuBar::~MenuBar() = default;

MenuItem* MenuBar::addMenu(const QString& name, const QString& text) {
  auto* item = new MenuItem(name, text, -1, this, this);
  menus_.push_back(item);
  return item;
}

namespace {
// Depth first, so an item "Help" inside the first menu is found before a later title "Help".
// Separators are passed over, or an empty name would match them.
MenuItem* findIn(const std::vector<MenuItem*>& items, const QString& name, int index) {
  for (MenuItem* item : items) {
    if (!item->isSeparator() && item->Name().compare(name, Qt::CaseInsensitive) == 0 &&
        (index == -1 || item->Index() == index))
      return item;
    if (MenuItem* found = findIn(item->items(), name, index)) return found;
  }
  return nullptr;
}
}  // namespace

MenuItem* MenuBar::item(const QString& name, int index) const {
  return findIn(menus_, name, index);
}

void MenuBar::AddMenuHandler(const QString& name, std::function<void(MenuItem*)> handler) {
  for (auto& [bound, fn] : handlers_) {
    if (bound.compare(name, Qt::CaseInsensitive) == 0) {
      // Binding "OPEN" after "Open" replaces that entry; an empty function makes dispatch return
      // false.
      fn = std::move(handler);
      return;
    }
  }
  handlers_.emplace_back(name, std::move(handler));
}

bool MenuBar::dispatch(MenuItem* item) {
  if (!item) return false;
  for (const auto& [bound, fn] : handlers_) {
    if (bound.compare(item->Name(), Qt::CaseInsensitive) == 0 && fn) {
      // A copy, so a handler that rebinds its own name runs to its end.
      const auto handler = fn;
      handler(item);
      // Leaves the loop at once, since a handler that binds another name may reallocate handlers_.
      return true;
    }
  }
  return false;
}

void MenuBar::runEnablePass() {
  if (EnableMenuItems) EnableMenuItems();
}

QMenu* MenuBar::buildMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  connect(menu, &QMenu::aboutToShow, menu, [this, menu] {
    runEnablePass();
    fill(menu, nullptr);
  });
  fill(menu, nullptr);
  return menu;
}

QMenu* MenuBar::buildMenu(MenuItem* title, QWidget* parent) {
  auto* menu = new QMenu(escapedText(title->Text()), parent);
  connect(menu, &QMenu::aboutToShow, menu, [this, menu, title = QPointer<MenuItem>(title)] {
    runEnablePass();
    // The enabling pass may have destroyed the title, and fill would take null for the whole
    // model.
    if (title) fill(menu, title);
  });
  fill(menu, title);
  return menu;
}

void MenuBar::fill(QMenu* menu, MenuItem* title) {
  // Rebuilt on every show, so items added or removed since appear as they are now.
  menu->clear();
  // clear() leaves submenus alive as children of the menu; item actions survive it because their
  // items own them.
  for (QMenu* old : menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
    old->deleteLater();
  const std::vector<MenuItem*>& items = title ? title->items() : menus_;
  for (MenuItem* item : items) {
    if (item->isSeparator()) {
      menu->addSeparator();
    } else if (!item->items().empty() || !title) {
      // A top-level title gets a submenu even when empty; deeper down, an item without children
      // becomes a plain action.
      QMenu* sub = buildMenu(item, menu);
      sub->setObjectName(item->Name());
      sub->menuAction()->setEnabled(item->Enabled());
      connect(item, &MenuItem::changed, sub, [sub, item] {
        sub->setTitle(escapedText(item->Text()));
        sub->menuAction()->setEnabled(item->Enabled());
      });
      menu->addMenu(sub);
    } else {
      menu->addAction(item->action());
    }
  }
}

QString MenuBar::escapedText(const QString& text) {
  QString out = text;
  // "Cut & Paste" becomes "Cut && Paste", which Qt draws with one ampersand.
  out.replace(QLatin1Char('&'), QLatin1String("&&"));
  return out;
}
