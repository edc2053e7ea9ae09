#pragma once
// The desktop's audio output, found without the GUI thread waiting for the sound server.
//
// Qt Multimedia finds the output by connecting to the sound server and waiting for its
// answer: seconds for a server started on demand, for ever for one that accepts the
// connection and never answers. So a thread of our own first asks the server itself
// (libpulse, the protocol Qt's audio backend speaks); only once the server has answered
// does the GUI thread ask Qt, which then answers at once. Qt's audio engine is thus always
// made on the GUI thread, which lives as long as the program, and never on a thread that
// ends before it. Until the server has answered there is no output, and what would play
// or speak stays silent.
#include <QAudioDevice>

#include <memory>

namespace platform {

class AudioOutput {
 public:
  // The process's one output, shared by sounds and speech; asked of the server once.
  static std::shared_ptr<AudioOutput> shared();

  // Starts asking the server.
  AudioOutput();

  // Whether the sound server has answered, or is known to be absent.
  bool known() const;

  // On the GUI thread: the output to play on now; null when there is none, or while the
  // server has not answered.
  QAudioDevice device();

  // On any thread but the GUI thread: waits, for as long as it takes, until the server has
  // answered, and then until the GUI thread has asked Qt for the output. False when there
  // is no server, or when the GUI thread no longer answers.
  bool waitUntilUsable();

 private:
  struct State;
  // Shared with the asking thread, which may outlive this object.
  std::shared_ptr<State> state_;
};

}  // namespace platform
