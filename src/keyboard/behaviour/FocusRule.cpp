// Who gets the keys the keyboard posts. The keyboard window never takes the focus, so
// that its keys type into the application being used, except while its notes area
// shows: then the keys type into the notes. A dialog of ours that takes typing (a text
// field: "Other size", Save as) gets them while it is open, never the notes behind it.
//
// One rule decides it from what shows, whichever path changed that (the triangle, the
// menu, a style, the preferences at start-up, the mini window): the rule runs when the
// notes area, the keyboard window or one of our dialogs shows or hides.

#include "keyboard/behaviour/FocusRule.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

#include <utility>

#include "keyboard/window/Finestra1.h"
#include "platform/Platform.h"

namespace {

// The shown window of ours other than the keyboard with a field the user types into (a
// dialog, the "Other size" window, a file dialog), or nullptr.
QWidget* typingDialog(const Finestra1& keyboard) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top == &keyboard || !top->isVisible() || !top->isWindow()) continue;
    if (top->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) continue;
    if (top->findChild<QLineEdit*>() || top->findChild<QTextEdit*>()) return top;
  }
  return nullptr;
}

}  // namespace

// Runs the rule once the events that changed the state have passed (a dialog shows, then
// activates; a layout shows several controls at once), and remembers which dialog the
// rule gave the focus to.
class FocusRule::Watcher : public QObject {
 public:
  explicit Watcher(Finestra1& keyboard) : QObject(&keyboard), keyboard_(keyboard) {
    qApp->installEventFilter(this);
  }

  // The dialog that got the focus from the rule; nullptr when none holds it.
  QPointer<QWidget> dialog;
  // Whether a dialog took the focus since the keyboard last held or gave it back.
  bool takenForDialog = false;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide) return false;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return false;
    const bool relevant = widget == keyboard_.CampoTesto || widget->isWindow();
    if (relevant && !pending_) {
      pending_ = true;
      QTimer::singleShot(0, this, [this] {
        pending_ = false;
        keyboard_.focusRule().UpdateFocus();
      });
    }
    return false;
  }

 private:
  Finestra1& keyboard_;
  bool pending_ = false;
};

FocusRule::FocusRule(Finestra1& window) : w_(window) {}

void FocusRule::followFocus() {
  if (!focusWatcher_) focusWatcher_ = new Watcher(w_);
}

void FocusRule::UpdateFocus() {
  followFocus();
  Watcher& watcher = *focusWatcher_;
  const bool notesShown = w_.isVisible() && w_.CampoTesto && w_.CampoTesto->isVisible();
  QWidget* dialog = typingDialog(w_);
  platform::WindowEffects& effects = platform::Platform::instance().effects();
  if (dialog) {
    // The keyboard stops taking the focus, so that a click on its keys leaves it with the
    // dialog.
    if (takesFocus_) {
      takesFocus_ = false;
      effects.setNoFocus(&w_, true);
    }
    watcher.takenForDialog = true;
    // A window shown is not focused by itself: without a window manager nobody gives it
    // the focus, which stays on the keyboard and so on the notes behind the dialog.
    if (watcher.dialog != dialog) {
      watcher.dialog = dialog;
      effects.activate(dialog);
    }
    return;
  }
  watcher.dialog = nullptr;
  if (notesShown) {
    watcher.takenForDialog = false;
    if (!takesFocus_) {
      takesFocus_ = true;
      effects.setNoFocus(&w_, false);
      effects.activate(&w_);
    }
    w_.CampoTesto->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (!takesFocus_ && !std::exchange(watcher.takenForDialog, false)) return;
  takesFocus_ = false;
  effects.giveFocusBack(&w_);
}
