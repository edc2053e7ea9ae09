#include "menus/KeyboardMenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTextEdit>
#include <QVariant>

#include <functional>

#include "framework/Menu.h"
#include "framework/TitleStrip.h"
#include "keyboard/window/Finestra1.h"
#include "menus/MenuBarModel.h"

namespace {

constexpr char kMenuName[] = "OrvantaKeyboardMenu";
constexpr char kHolderName[] = "OrvantaKeyboardMenuHolder";

void addShortcuts(QWidget& window, const std::vector<MenuItem*>& items) {
  for (MenuItem* item : items) {
    if (!item->isSeparator() && !item->shortcut().isEmpty()) window.addAction(item->action());
    addShortcuts(window, item->items());
  }
}

// The keyboard menu of one window, built the first time it is asked for: the menus take
// memory that a keyboard whose menu is never opened does not need. A child of the window.
class KeyboardMenuHolder : public QObject {
 public:
  KeyboardMenuHolder(MenuBar& bar, QWidget& window) : QObject(&window), bar_(bar), window_(window) {
    setObjectName(QString::fromLatin1(kHolderName));
  }

  QMenu* menu() {
    if (!menu_) {
      menu_ = buildKeyboardMenu(bar_, &window_);
      menu_->setObjectName(QString::fromLatin1(kMenuName));
    }
    return menu_;
  }

 private:
  MenuBar& bar_;
  QWidget& window_;
  QPointer<QMenu> menu_;  // owned by the window
};

KeyboardMenuHolder* holderOf(const QWidget& window) {
  return dynamic_cast<KeyboardMenuHolder*>(
      window.findChild<QObject*>(QString::fromLatin1(kHolderName), Qt::FindDirectChildrenOnly));
}

class KeyboardMenuWatch : public QObject {
 public:
  explicit KeyboardMenuWatch(MenuBar& bar) : QObject(&bar), bar_(bar) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* window = qobject_cast<Finestra1*>(watched)) give(*window);
    } else if (event->type() == QEvent::ContextMenu) {
      return contextMenu(watched, static_cast<QContextMenuEvent*>(event));
    } else if (event->type() == QEvent::ShortcutOverride) {
      // Before a key is matched against the items' shortcuts, the rules decide which
      // items may be chosen now.
      if (auto* widget = qobject_cast<QWidget*>(watched);
          widget && qobject_cast<Finestra1*>(widget->window()))
        bar_.runEnablePass();
    }
    return false;
  }

 private:
  void give(Finestra1& window) {
    if (holderOf(window)) return;
    new KeyboardMenuHolder(bar_, window);
    if (TitleStrip* strip = window.titleStrip()) connectMenuButton(*strip, window);
    // The shortcuts need the items' actions only, not the menus.
    for (MenuItem* title : bar_.menus()) addShortcuts(window, title->items());
  }

  bool contextMenu(QObject* watched, QContextMenuEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    auto* window = qobject_cast<Finestra1*>(widget->window());
    if (!window) return false;
    // The notes area keeps its own editing menu.
    if (window->CampoTesto &&
        (widget == window->CampoTesto || window->CampoTesto->isAncestorOf(widget)))
      return false;
    QMenu* menu = keyboardMenuOf(*window);
    if (!menu) return false;
    menu->popup(event->globalPos());
    return true;
  }

  MenuBar& bar_;
};

}  // namespace

void installKeyboardMenu(MenuBar& bar) { new KeyboardMenuWatch(bar); }

QMenu* keyboardMenuOf(QWidget& window) {
  KeyboardMenuHolder* holder = holderOf(window);
  return holder ? holder->menu() : nullptr;
}

void connectMenuButton(TitleStrip& strip, QWidget& window) {
  QObject::connect(&strip, &TitleStrip::menuClicked, &window, [&window](QPoint at) {
    if (QMenu* menu = keyboardMenuOf(window)) menu->popup(at);
  });
}
