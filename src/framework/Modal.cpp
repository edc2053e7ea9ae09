#include "framework/Modal.h"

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
  dialog.setWindowModality(dialog.parentWidget() ? Qt::WindowModal : Qt::NonModal);
  QEventLoop loop;
  QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
  dialog.show();
  if (dialog.isVisible()) loop.exec(QEventLoop::DialogExec);
  return dialog.result();
}

void beep() { QApplication::beep(); }
