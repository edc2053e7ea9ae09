// Who gets the keys the keyboard posts. The keyboard window never takes the focus, so
// that its keys type into the application being used, except while its notes area
// shows: then the keys type into the notes. A window of ours that takes typing (a
// dialog's field, the Labels window and its Add Group and Add Label dialogs, the
// Password and "Other size" fields, Save as's name) gets them while it is open, never
// the notes behind it; of several, the one the user is in: the one in front, which no
// modal window of ours covers.
//
// One rule decides it from what shows, whichever path changed that (the triangle, the
// menu, a style, the preferences at start-up, the mini window, a window of ours opening):
// the rule runs when the notes area, the keyboard window or one of our windows shows or
// hides.

#include "keyboard/behaviour/FocusRule.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

#include <utility>

#include "framework/Window.h"
#include "keyboard/base/KeyboardControls.h"
#include "platform/Platform.h"

namespace {

// Whether a shown window of ours takes typing: it accepts the focus and holds a field
// (the Labels window's read-only text counts: its lists take the keys beside it).
bool takesTyping(const QWidget* top) {
  if (!top->isVisible() || !top->isWindow()) return false;
  if (top->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) return false;
  return top->findChild<QLineEdit*>() || top->findChild<QTextEdit*>() ||
         top->findChild<QPlainTextEdit*>();
}

// Whether a modal window of ours shows in front of `top` (one modal to it, or to the
// whole program): the user is in that one.
bool covered(const QWidget* top) {
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == top || !other->isVisible() || other->windowModality() == Qt::NonModal) continue;
    if (other->windowModality() == Qt::ApplicationModal) return true;
    for (const QWidget* owner = other->parentWidget(); owner; owner = owner->parentWidget())
      if (owner->window() == top) return true;
  }
  return false;
}

}  // namespace

// Runs the rule once the events that changed the state have passed (a dialog shows, then
// activates; a layout shows several controls at once), remembers the order in which our
// windows showed, and which window the rule gave the focus to.
class FocusRule::Watcher : public QObject {
 public:
  Watcher(FocusRule& rule, Window& keyboard, const KeyboardControls& controls)
      : QObject(&keyboard), rule_(rule), keyboard_(keyboard), controls_(controls) {
    qApp->installEventFilter(this);
  }

  // The window that the rule last found taking typing; nullptr when none holds it.
  QPointer<QWidget> dialog;
  // Whether a modal window covered it then: it gets the focus again once uncovered.
  bool dialogCovered = false;
  // Whether a dialog took the focus since the keyboard last held or gave it back.
  bool takenForDialog = false;

  // The window of ours that takes typing and that the user is in: the active one, else
  // the last shown that no modal window covers; one that is covered when all are (with
  // `covered` set); nullptr when none shows.
  QWidget* typingWindow(bool* isCovered) const {
    QWidget* best = nullptr;
    QWidget* coveredOne = nullptr;
    int bestRank = -2;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top == &keyboard_ || !takesTyping(top)) continue;
      if (covered(top)) {
        if (!coveredOne || rank(top) > rank(coveredOne)) coveredOne = top;
        continue;
      }
      const int r = top->isActiveWindow() ? int(shown_.size()) : rank(top);
      if (r > bestRank) {
        best = top;
        bestRank = r;
      }
    }
    *isCovered = !best && coveredOne;
    return best ? best : coveredOne;
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide) return false;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return false;
    if (event->type() == QEvent::Show && widget->isWindow()) {
      shown_.removeAll(widget);
      shown_.removeAll(nullptr);
      shown_.append(widget);
    }
    const bool relevant = widget == controls_.CampoTesto || widget->isWindow();
    if (relevant && !pending_) {
      pending_ = true;
      QTimer::singleShot(0, this, [this] {
        pending_ = false;
        rule_.UpdateFocus();
      });
    }
    return false;
  }

 private:
  // How late the window showed: higher is later; -1 for one shown before we watched.
  int rank(QWidget* top) const { return int(shown_.indexOf(top)); }

  FocusRule& rule_;
  Window& keyboard_;
  const KeyboardControls& controls_;
  bool pending_ = false;
  QList<QPointer<QWidget>> shown_;
};

FocusRule::FocusRule(Window& keyboard, const KeyboardControls& controls)
    : w_(keyboard), controls_(controls) {}

void FocusRule::followFocus() {
  if (!focusWatcher_) focusWatcher_ = new Watcher(*this, w_, controls_);
}

void FocusRule::UpdateFocus() {
  followFocus();
  Watcher& watcher = *focusWatcher_;
  const bool notesShown =
      w_.isVisible() && controls_.CampoTesto && controls_.CampoTesto->isVisible();
  bool isCovered = false;
  QWidget* dialog = watcher.typingWindow(&isCovered);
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
    // the focus, which stays on the keyboard and so on the notes behind the dialog. Nor
    // is one that a message or a dialog in front of it covered: when that goes, the
    // focus may go anywhere. A covered one waits until it is uncovered.
    const bool uncovered = watcher.dialog == dialog && watcher.dialogCovered && !isCovered;
    if ((watcher.dialog != dialog || uncovered) && !isCovered) effects.activate(dialog);
    watcher.dialog = dialog;
    watcher.dialogCovered = isCovered;
    return;
  }
  watcher.dialog = nullptr;
  watcher.dialogCovered = false;
  if (notesShown) {
    watcher.takenForDialog = false;
    if (!takesFocus_) {
      takesFocus_ = true;
      effects.setNoFocus(&w_, false);
      effects.activate(&w_);
    }
    controls_.CampoTesto->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (!takesFocus_ && !std::exchange(watcher.takenForDialog, false)) return;
  takesFocus_ = false;
  effects.giveFocusBack(&w_);
}
