#pragma once
// The desktop's audio output, looked up off the GUI thread.
//
// Finding the audio output connects to the sound server, and Qt waits for its answer:
// seconds for a server started on demand, half a minute for one that hangs. The keyboard
// must not freeze meanwhile, nor a quit wait for it, so the first lookup runs on a thread
// of its own. The first ask waits a moment for it; until the server has answered there
// is no output, and what would play or speak stays silent.
#include <QAudioDevice>

#include <memory>

namespace platform {

class AudioOutput {
 public:
  // Starts the lookup.
  AudioOutput();

  // Whether the sound server has answered the lookup.
  bool known() const;

  // The output to play on now; null when there is none, or while the server has not
  // answered (the first call waits a moment for it).
  QAudioDevice device();

 private:
  struct State;
  // Shared with the lookup's thread, which may outlive this object.
  std::shared_ptr<State> state_;
  bool waited_ = false;
};

}  // namespace platform
