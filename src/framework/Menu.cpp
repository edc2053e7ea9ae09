#include "framework/Menu.h"

#include <QMenu>

MenuItem::MenuItem(const QString& name, const QString& text, int index, MenuBar* bar,
                   QObject* parent)
    : QObject(parent), index_(index), text_(text), bar_(bar) {
  setObjectName(name);
}
MenuItem::~MenuItem() = default;
void MenuItem::setText(const QString& text) { text_ = text; }
void MenuItem::setChecked(bool checked) { checked_ = checked; }
void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }
void MenuItem::setShortcut(const QKeySequence& keys) { shortcut_ = keys; }
MenuItem* MenuItem::addItem(const QString& name, const QString& text, int index) {
  auto* item = new MenuItem(name, text, index, bar_, this);
  items_.push_back(item);
  return item;
}
MenuItem* MenuItem::addSeparator() {
  MenuItem* item = addItem(QString(), QString());
  item->separator_ = true;
  return item;
}
void MenuItem::clearItems() {
  for (MenuItem* item : items_) delete item;
  items_.clear();
}
QAction* MenuItem::action() {
  if (!action_) action_ = new QAction(this);
  return action_;
}
void MenuItem::syncAction() {}

MenuBar::MenuBar(QObject* parent) : QObject(parent) {}
MenuBar::~MenuBar() = default;
MenuItem* MenuBar::addMenu(const QString& name, const QString& text) {
  auto* item = new MenuItem(name, text, -1, this, this);
  menus_.push_back(item);
  return item;
}
MenuItem* MenuBar::item(const QString&, int) const { return nullptr; }
void MenuBar::AddMenuHandler(const QString& name, std::function<void(MenuItem*)> handler) {
  handlers_.emplace_back(name, std::move(handler));
}
bool MenuBar::dispatch(MenuItem*) { return false; }
void MenuBar::runEnablePass() {
  if (EnableMenuItems) EnableMenuItems();
}
QMenu* MenuBar::buildMenu(QWidget* parent) { return new QMenu(parent); }
QMenu* MenuBar::buildMenu(MenuItem*, QWidget* parent) { return new QMenu(parent); }
QString MenuBar::escapedText(const QString& text) {
  QString out = text;
  out.replace(QLatin1Char('&'), QLatin1String("&&"));
  return out;
}
void MenuBar::fill(QMenu*, MenuItem*) {}
