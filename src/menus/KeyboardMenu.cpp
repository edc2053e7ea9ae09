#include "menus/KeyboardMenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTextEdit>
#include <QVariant>

#include <functional>

#include "app/Finestra1.h"
#include "framework/Menu.h"
#include "framework/TitleStrip.h"
#include "menus/MenuBarModel.h"

namespace {

constexpr char kMenuName[] = "OrvantaKeyboardMenu";

void addShortcuts(QWidget& window, const std::vector<MenuItem*>& items) {
  for (MenuItem* item : items) {
    if (!item->isSeparator() && !item->shortcut().isEmpty()) window.addAction(item->action());
    addShortcuts(window, item->items());
  }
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
    if (keyboardMenuOf(window)) return;
    QMenu* menu = buildKeyboardMenu(bar_, &window);
    menu->setObjectName(QString::fromLatin1(kMenuName));
    if (TitleStrip* strip = window.titleStrip()) {
      connect(strip, &TitleStrip::menuClicked, menu, [menu](QPoint at) { menu->popup(at); });
    }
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

QMenu* keyboardMenuOf(const QWidget& window) {
  return window.findChild<QMenu*>(QString::fromLatin1(kMenuName), Qt::FindDirectChildrenOnly);
}
