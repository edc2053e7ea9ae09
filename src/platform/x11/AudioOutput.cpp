#include "platform/x11/AudioOutput.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>

#include <QCoreApplication>
#include <QMediaDevices>
#include <QMetaObject>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

namespace {

// Connects to the sound server as Qt's audio backend does (the same server address, the
// same start on demand) and tells whether it answered. Waits for as long as the server
// takes; it touches nothing of Qt's.
bool soundServerAnswers() {
  pa_mainloop* loop = pa_mainloop_new();
  if (!loop) return false;
  pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Orvanta");
  bool ready = false;
  if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) >= 0) {
    for (;;) {
      const pa_context_state_t state = pa_context_get_state(context);
      if (state == PA_CONTEXT_READY) {
        ready = true;
        break;
      }
      if (!PA_CONTEXT_IS_GOOD(state)) break;
      if (pa_mainloop_iterate(loop, 1, nullptr) < 0) break;
    }
    pa_context_disconnect(context);
  }
  if (context) pa_context_unref(context);
  pa_mainloop_free(loop);
  return ready;
}

}  // namespace

struct AudioOutput::State {
  std::mutex mutex;
  std::condition_variable changed;
  bool known = false;     // the server answered or is absent
  bool answered = false;  // the server answered
  bool qtAsked = false;   // the GUI thread has asked Qt for the output

  // On the GUI thread, once the server has answered.
  QAudioDevice askQt() {
    QAudioDevice output = QMediaDevices::defaultAudioOutput();
    const std::lock_guard lock(mutex);
    if (!qtAsked) {
      qtAsked = true;
      changed.notify_all();
    }
    return output;
  }
};

std::shared_ptr<AudioOutput> AudioOutput::shared() {
  static std::mutex mutex;
  static std::weak_ptr<AudioOutput> current;
  const std::lock_guard lock(mutex);
  std::shared_ptr<AudioOutput> output = current.lock();
  if (!output) {
    output = std::make_shared<AudioOutput>();
    current = output;
  }
  return output;
}

AudioOutput::AudioOutput() : state_(std::make_shared<State>()) {
  std::thread([state = state_] {
    const bool answered = soundServerAnswers();
    const std::lock_guard lock(state->mutex);
    state->known = true;
    state->answered = answered;
    state->changed.notify_all();
  }).detach();
}

bool AudioOutput::known() const {
  const std::lock_guard lock(state_->mutex);
  return state_->known;
}

QAudioDevice AudioOutput::device() {
  {
    const std::lock_guard lock(state_->mutex);
    if (!state_->answered) return {};
  }
  // Asked every time, so that a change of output is followed.
  return state_->askQt();
}

bool AudioOutput::waitUntilUsable() {
  std::unique_lock lock(state_->mutex);
  state_->changed.wait(lock, [this] { return state_->known; });
  if (!state_->answered) return false;
  if (state_->qtAsked) return true;
  lock.unlock();
  // The GUI thread asks Qt; this thread waits for it. A GUI thread that has left its event
  // loop never answers, and this thread then waits until the process ends.
  QCoreApplication* application = QCoreApplication::instance();
  if (!application || application->thread() == QThread::currentThread()) return false;
  QMetaObject::invokeMethod(
      application, [state = state_] { state->askQt(); }, Qt::QueuedConnection);
  lock.lock();
  state_->changed.wait(lock, [this] { return state_->qtAsked; });
  return true;
}

}  // namespace platform
