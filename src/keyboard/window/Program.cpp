/*
 * Passes the keyboard's requests on to the application's hooks, the status-bar item and message
 * boxes, and holds the pointer behind App(). App() asserts that registerAsCurrent() has run, while
 * Quit() just returns false without a registered program. The quit and save questions need a
 * keyboard window: without one, no hook runs and the save answer is empty.
 */
#include "keyboard/window/Program.h"

#include <QMessageBox>

#include <utility>

#include "framework/Menu.h"
#include "framework/Placement.h"
#include "framework/SingleInstance.h"
#include "keyboard/window/Finestra1.h"

namespace {

Program* registered = nullptr;

}  // namespace

Program& App() {
  Q_ASSERT(registered);
  return *registered;
}

Program::Program() = default;

Program::~Program() {
  closeMessages();
  // Another program registered later keeps its place.
  if (registered == this) registered = nullptr;
}

void Program::registerAsCurrent() { registered = this; }

bool Program::Quit() { return registered ? registered->requestQuit() : false; }

void Program::confirmQuit(bool closeBox) {
  if (Finestra1* keyboard = SingleInstance<Finestra1>::existing())
    confirmQuitHook(*keyboard, closeBox);
}

QString Program::askToSaveNotes() {
  Finestra1* keyboard = SingleInstance<Finestra1>::existing();
  return keyboard ? askToSaveNotesHook(*keyboard) : QString();
}

void Program::closeSavePrompt() { closeSavePromptHook(); }

void Program::removeTrayItem() {
  if (MenuTastiera && !MenuTastiera->isClosed()) MenuTastiera->close();
}

void Program::setTrayMenuEnabled(bool enabled) {
  if (MenuTastiera) MenuTastiera->setEnabled(enabled);
}

void Program::inform(const QString& text) {
  auto* box =
      new QMessageBox(QMessageBox::Information, QStringLiteral("Orvanta"), text, QMessageBox::Ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  messages_.append(box);
  keepPlaced(*box);
  box->show();
}

void Program::closeMessages() {
  // A box the user has closed deleted itself, leaving a null QPointer here; deleting null does
  // nothing.
  for (const QPointer<QWidget>& message : std::as_const(messages_)) delete message.data();
  messages_.clear();
}
