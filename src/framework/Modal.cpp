#include "framework/Modal.h"

#include "framework/Window.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>

namespace {
int guardDepth = 0;  // GUI thread only
}

ModalGuard::ModalGuard() { ++guardDepth; }
ModalGuard::~ModalGuard() { --guardDepth; }
bool ModalGuard::active() { return guardDepth > 0; }

int runWindowModal(QDialog& dialog) {
  ModalGuard guard;
  // Window-modal to the window it belongs to, except over a keyboard window (one
  // that never takes the focus): that one must stay clickable, or a user without a
  // physical keyboard could not type into the dialog.
  const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
  const auto* ownerWindow = qobject_cast<const Window*>(owner);
  const bool blocksOwner = owner && !(ownerWindow && ownerWindow->isNoFocusWindow());
  dialog.setWindowModality(blocksOwner ? Qt::WindowModal : Qt::NonModal);
  QEventLoop loop;
  QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
  dialog.show();
  if (dialog.isVisible()) loop.exec(QEventLoop::DialogExec);
  return dialog.result();
}

void beep() { QApplication::beep(); }
