#pragma once
// Runs the text-field receiver (tests/support/text_field_receiver.cpp), the application
// being typed into when a test needs a real Qt text field: the text typed, a paste
// through the clipboard. It reads the lines the receiver prints while the test's events
// are handled.
#include <QProcess>
#include <QString>
#include <QStringList>

#include <deque>

namespace testsupport {

class TextFieldReceiver {
 public:
  // Starts the receiver on Qt's xcb platform and waits (up to 10 s) until its field has
  // the focus. With --timestamps it reports the time of every key press.
  explicit TextFieldReceiver(const QStringList& arguments = {});
  // Closes the receiver's input, which ends it; kills it should it linger.
  ~TextFieldReceiver();
  TextFieldReceiver(const TextFieldReceiver&) = delete;
  TextFieldReceiver& operator=(const TextFieldReceiver&) = delete;

  // Whether its field got the focus.
  bool ready() const { return ready_; }
  // The field's whole text, as last reported.
  QString text() const { return text_; }
  // Whether the field lost the focus since the receiver started.
  bool lostFocus() const { return lostFocus_; }

  // With --timestamps: the steady-clock time (ns) of the next key press that reached the
  // field, handling events while it waits; -1 when none came within the timeout.
  qint64 nextKeyTime(int timeoutMs);

 private:
  void read();

  QProcess process_;
  QString text_;
  bool ready_ = false;
  bool lostFocus_ = false;
  std::deque<qint64> keyTimes_;
};

}  // namespace testsupport
