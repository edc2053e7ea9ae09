#include "framework/Modal.h"

#include "framework/Placement.h"
#include "framework/Window.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>

#include <algorithm>
#include <vector>

struct ShutdownAnswer::Entry {
  QPointer<QWidget> window;
  SafeAnswer answer;
  QPointer<QEventLoop> loop;  // the modal wait to end, when there is one
  bool answered = false;      // a window takes its safe answer once (a draft is kept once)
};

namespace {
// GUI thread only.
int guardDepth = 0;
std::vector<ShutdownAnswer::Entry*> waiting;  // innermost last
bool dismissed = false;

void answer(ShutdownAnswer::Entry& entry) {
  if (!entry.window || entry.answered) return;
  entry.answered = true;
  if (entry.answer) {
    entry.answer();
  } else if (auto* dialog = qobject_cast<QDialog*>(entry.window.data())) {
    dialog->reject();
  } else {
    entry.window->close();
  }
}
}  // namespace

ModalGuard::ModalGuard() { ++guardDepth; }
ModalGuard::~ModalGuard() { --guardDepth; }
bool ModalGuard::active() { return guardDepth > 0; }

ShutdownAnswer::ShutdownAnswer(QWidget& window, SafeAnswer safeAnswer)
    : entry_(new Entry{&window, std::move(safeAnswer), nullptr}) {
  waiting.push_back(entry_);
}

ShutdownAnswer::~ShutdownAnswer() {
  waiting.erase(std::remove(waiting.begin(), waiting.end(), entry_), waiting.end());
  delete entry_;
}

int runWindowModal(QDialog& dialog, SafeAnswer safeAnswer) {
  ShutdownAnswer registration(dialog, std::move(safeAnswer));
  if (dismissed) {
    // On the way out: the safe answer at once, nothing shown.
    answer(*registration.entry_);
    return dialog.result();
  }
  ModalGuard guard;
  // Window-modal to the window it belongs to, except over a keyboard window (one
  // that never takes the focus): that one must stay clickable, or a user without a
  // physical keyboard could not type into the dialog.
  const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
  const auto* ownerWindow = qobject_cast<const Window*>(owner);
  const bool blocksOwner = owner && !(ownerWindow && ownerWindow->isNoFocusWindow());
  dialog.setWindowModality(blocksOwner ? Qt::WindowModal : Qt::NonModal);
  // Inside the screen, clear of the keyboard that types into it and of the button that
  // opened it.
  keepPlaced(dialog);
  QEventLoop loop;
  registration.entry_->loop = &loop;
  QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
  dialog.show();
  if (dialog.isVisible()) loop.exec(QEventLoop::DialogExec);
  return dialog.result();
}

void dismissOpenDialogs() {
  dismissed = true;
  // A safe answer may close other dialogs (and so unregister them): walk a copy, and
  // answer only what is still registered.
  const std::vector<ShutdownAnswer::Entry*> snapshot(waiting.rbegin(), waiting.rend());
  for (ShutdownAnswer::Entry* entry : snapshot) {
    if (std::find(waiting.begin(), waiting.end(), entry) == waiting.end()) continue;
    const QPointer<QEventLoop> loop = entry->loop;
    answer(*entry);
    // A wait whose dialog did not finish (hidden, or an answer that only records) ends too.
    if (loop) loop->quit();
  }
}

bool dialogsDismissed() { return dismissed; }
void resetDialogDismissal() { dismissed = false; }

void beep() { QApplication::beep(); }
