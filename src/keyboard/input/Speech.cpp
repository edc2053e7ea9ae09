// Speech: a typed key's text is spelled with the default voice when speaking is on, and
// the notes' "Speak Text" button reads the notes aloud.

#include <QMessageBox>
#include <QTextCursor>
#include <QTextEdit>

#include "framework/Modal.h"
#include "framework/Window.h"
#include "keyboard/base/KeyboardControls.h"
#include "keyboard/input/KeyInput.h"
#include "platform/Platform.h"

namespace {

// The message waits window-modal over the keyboard, so that no key of it types
// meanwhile; the dwell and repeat timers skip their ticks while it waits.
void showSpeechFailure(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Warning, QString(), message, QMessageBox::Ok, parent);
  runWindowModal(box);
}

}  // namespace

void KeyInput::PronunciaUSA(const QString& text) {
  platform::SpeechService& speech = platform::Platform::instance().speech();
  sp_ = &speech;
  vo_ = QStringLiteral("default");
  sc_ = text;
  // A new utterance cuts off the previous one, as a fresh speech channel would.
  if (speech.speak(text, /*interrupt=*/true, /*literal=*/true)) return;

  // Told once a run: a message at every key would make typing with speech on
  // impossible, and a key typed while it waits adds no second one.
  if (speechFailureTold_) return;
  speechFailureTold_ = true;
  const ModalGuard waiting;
  const QString message = QStringLiteral("Can't speak :-(");
  if (SpeechFailedMessage)
    SpeechFailedMessage(&window_, message);
  else
    showSpeechFailure(&window_, message);
}

void KeyInput::SpeakNotes() {
  const QTextEdit& notes = controls_.notesArea();
  const QTextCursor cursor = notes.textCursor();
  QString text = cursor.hasSelection() ? cursor.selectedText() : notes.toPlainText();
  // A selection separates its paragraphs with the Unicode separators.
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  if (text.isEmpty()) text = QStringLiteral("Per favore, scrivi qualcosa");
  platform::Platform::instance().speech().speak(text, /*interrupt=*/false, /*literal=*/false);
}
