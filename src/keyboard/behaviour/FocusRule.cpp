// Who gets the keys the keyboard posts. The keyboard window never takes the focus, so
// that its keys type into the application being used, except while its notes area
// shows: then the keys type into the notes. A dialog of ours that takes typing (a text
// field: "Other size", Save as) gets them while it is open, never the notes behind it.
//
// One rule decides it from what shows, whichever path changed that (the triangle, the
// menu, a style, the preferences at start-up, the mini window): the rule runs when the
// notes area, the keyboard window or one of our dialogs shows or hides.

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

#include "app/Finestra1.h"
#include "platform/Platform.h"

namespace {

// A shown window of ours other than the keyboard with a field the user types into (a
// dialog, the "Other size" window, a file dialog).
bool typingDialogShown(const Finestra1& keyboard) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top == &keyboard || !top->isVisible() || !top->isWindow()) continue;
    if (top->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) continue;
    if (top->findChild<QLineEdit*>() || top->findChild<QTextEdit*>()) return true;
  }
  return false;
}

// Runs the rule once the events that changed the state have passed (a dialog shows, then
// activates; a layout shows several controls at once).
class FocusWatcher : public QObject {
 public:
  explicit FocusWatcher(Finestra1& keyboard) : QObject(&keyboard), keyboard_(keyboard) {
    qApp->installEventFilter(this);
  }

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
        keyboard_.AggiornaFocus();
      });
    }
    return false;
  }

 private:
  Finestra1& keyboard_;
  bool pending_ = false;
};

}  // namespace

void Finestra1::seguiFocus() {
  if (!osservatoreFocus_) osservatoreFocus_ = new FocusWatcher(*this);
}

void Finestra1::AggiornaFocus() {
  seguiFocus();
  const bool notesShown = isVisible() && CampoTesto && CampoTesto->isVisible();
  const bool dialog = typingDialogShown(*this);
  const bool take = notesShown && !dialog;
  platform::WindowEffects& effects = platform::Platform::instance().effects();
  if (take) {
    if (!prendeFocus_) {
      prendeFocus_ = true;
      effects.setNoFocus(this, false);
      effects.activate(this);
    }
    CampoTesto->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (!prendeFocus_) return;
  prendeFocus_ = false;
  if (dialog) {
    // The dialog has the focus now; the keyboard only stops taking it.
    effects.setNoFocus(this, true);
  } else {
    effects.giveFocusBack(this);
  }
}
