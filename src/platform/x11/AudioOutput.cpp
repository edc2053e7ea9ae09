#include "platform/x11/AudioOutput.h"

#include <QMediaDevices>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

namespace {

// How long the first ask waits for the sound server; a server that answers at all
// answers well within this.
constexpr std::chrono::milliseconds kFirstWait(250);

}  // namespace

struct AudioOutput::State {
  std::mutex mutex;
  std::condition_variable answered;
  bool known = false;
};

AudioOutput::AudioOutput() : state_(std::make_shared<State>()) {
  std::thread([state = state_] {
    QMediaDevices::defaultAudioOutput();  // connects to the server, however long it takes
    const std::lock_guard lock(state->mutex);
    state->known = true;
    state->answered.notify_all();
  }).detach();
}

bool AudioOutput::known() const {
  const std::lock_guard lock(state_->mutex);
  return state_->known;
}

QAudioDevice AudioOutput::device() {
  {
    std::unique_lock lock(state_->mutex);
    if (!state_->known && !waited_) {
      waited_ = true;
      state_->answered.wait_for(lock, kFirstWait, [this] { return state_->known; });
    }
    if (!state_->known) return {};
  }
  // Answered: asked again every time, so that a change of output is followed.
  return QMediaDevices::defaultAudioOutput();
}

}  // namespace platform
