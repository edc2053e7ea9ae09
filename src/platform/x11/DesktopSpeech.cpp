// Speech through Qt TextToSpeech, on a thread of its own.
//
// Making the engine connects to speech-dispatcher, starting it when it does not run, and
// waits for it: seconds at a start on demand, for ever for a service that accepts the
// connection and never answers. Every call into the engine runs on the speech thread, fed
// through queued calls, so the keys never wait for speech. The engine is speech-dispatcher
// where it runs, else flite (which plays through the desktop's audio output itself).
//
// Qt 6.4 has no queue of its own: a new say() cuts off the current one, so an utterance
// that must not interrupt waits on the speech thread until the engine is ready again.
// Keys typed while the engine is still starting are spoken once it is ready, the later
// ones cutting off the earlier as always, so that only the last of them is heard.
#include <QMediaDevices>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTextToSpeech>
#include <QThread>

#include <atomic>
#include <deque>
#include <memory>

#include "platform/x11/AudioOutput.h"
#include "platform/x11/DesktopServices.h"

namespace platform {

namespace {

// How long the quit waits for the speech thread to let its engine go.
constexpr int kShutdownWaitMs = 100;
// How long the speech thread waits before asking speech-dispatcher a second time.
constexpr int kSpeechdRetryMs = 1000;

enum class Availability { Starting, Ready, Unavailable };

// What the GUI thread and the speech thread both read.
struct SpeechState {
  std::atomic<Availability> availability{Availability::Starting};
  // The number of the latest utterance that cuts off the ones before it: an older one
  // still waiting in the speech thread's queue when it arrives is not spoken.
  std::atomic<quint64> latestInterrupt{0};
};

// Lives on the speech thread and owns the engine.
class SpeechWorker final : public QObject {
 public:
  SpeechWorker(std::shared_ptr<SpeechState> state, std::shared_ptr<AudioOutput> audio)
      : state_(std::move(state)), audio_(std::move(audio)) {}

  // Makes the engine, once; tells whether it can speak.
  bool start() {
    if (engine_ && engine_->state() != QTextToSpeech::Error) return true;
    engine_.reset();
    for (const QString& name : QTextToSpeech::availableEngines()) {
      // flite plays through the audio output and looks it up as it is made: only once the
      // sound server has answered, and Qt's audio engine is made on the GUI thread.
      if (name == QLatin1String("flite") && !audio_->waitUntilUsable()) continue;
      auto engine = std::make_unique<QTextToSpeech>(name);
      if (!canSpeak(*engine, name) && name == QLatin1String("speechd")) {
        // A speech-dispatcher started on demand may come up just after the library gave
        // up waiting for it (a loaded machine, or two clients starting it at once): asked
        // once more before another engine speaks in its place.
        engine.reset();
        QThread::msleep(kSpeechdRetryMs);
        engine = std::make_unique<QTextToSpeech>(name);
      }
      if (!canSpeak(*engine, name)) continue;
      QObject::connect(engine.get(), &QTextToSpeech::stateChanged, this,
                       [this](QTextToSpeech::State state) {
                         if (state == QTextToSpeech::Ready) speakNextPending();
                       });
      engine_ = std::move(engine);
      state_->availability = Availability::Ready;
      return true;
    }
    state_->availability = Availability::Unavailable;
    return false;
  }

  void say(const QString& text, bool interrupt, quint64 number) {
    if (interrupt && number < state_->latestInterrupt) return;  // cut off before it began
    if (!start()) return;
    if (interrupt) {
      pending_.clear();
      if (engine_->state() == QTextToSpeech::Speaking) engine_->stop();
    } else if (engine_->state() == QTextToSpeech::Speaking || !pending_.empty()) {
      pending_.push_back(text);
      return;
    }
    engine_->say(text);
  }

  void stop() {
    pending_.clear();
    if (engine_) engine_->stop();
  }

  // Lets the engine go on its own thread, as it was made.
  void finish() {
    pending_.clear();
    engine_.reset();
  }

 private:
  // Whether the engine can be heard. flite plays through the desktop's audio output
  // itself, so it needs one; its error reason is not asked, as it reports an
  // initialisation error while it speaks fine.
  static bool canSpeak(const QTextToSpeech& engine, const QString& name) {
    if (engine.state() == QTextToSpeech::Error) return false;
    if (name == QLatin1String("flite")) return !QMediaDevices::defaultAudioOutput().isNull();
    return true;
  }

  void speakNextPending() {
    if (pending_.empty() || !engine_) return;
    const QString next = pending_.front();
    pending_.pop_front();
    engine_->say(next);
  }

  std::shared_ptr<SpeechState> state_;
  std::shared_ptr<AudioOutput> audio_;
  std::unique_ptr<QTextToSpeech> engine_;
  std::deque<QString> pending_;
};

class DesktopSpeechService final : public SpeechService {
 public:
  ~DesktopSpeechService() override { shutdown(); }

  bool speak(const QString& text, bool interrupt, bool literal) override {
    if (!prepared()) return false;
    if (state_->availability == Availability::Unavailable) return false;
    const QString spoken = literal ? spelledOut(text) : text;
    const quint64 number = ++count_;
    if (interrupt) state_->latestInterrupt = number;
    post([spoken, interrupt, number](SpeechWorker& worker) {
      worker.say(spoken, interrupt, number);
    });
    return true;
  }

  void stop() override {
    if (worker_) post([](SpeechWorker& worker) { worker.stop(); });
  }

  void prepare() override { prepared(); }

  void shutdown() override {
    shutDown_ = true;
    if (!thread_) return;
    post([](SpeechWorker& worker) {
      worker.finish();
      QThread::currentThread()->quit();
    });
    if (thread_->wait(QDeadlineTimer(kShutdownWaitMs))) {
      delete worker_;
      thread_.reset();
    } else {
      // Still waiting on the speech service: left to the end of the process, which does
      // not wait for it (awaitsServer()).
      (void)thread_.release();
      leftBehind_ = true;
    }
    worker_ = nullptr;
  }

  bool awaitsServer() const override { return leftBehind_ || !audio_->known(); }

 private:
  // Starts the speech thread and the making of its engine, once; false after shutdown().
  bool prepared() {
    if (thread_) return true;
    if (leftBehind_ || shutDown_) return false;
    // Without a speech plug-in there is nothing to start (a look at the plug-ins' folder).
    if (QTextToSpeech::availableEngines().isEmpty()) {
      state_->availability = Availability::Unavailable;
      return false;
    }
    thread_ = std::make_unique<QThread>();
    thread_->setObjectName(QStringLiteral("Orvanta speech"));
    worker_ = new SpeechWorker(state_, audio_);
    worker_->moveToThread(thread_.get());
    thread_->start();
    post([](SpeechWorker& worker) { worker.start(); });
    return true;
  }

  template <typename Call>
  void post(Call call) {
    SpeechWorker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker, call] { call(*worker); }, Qt::QueuedConnection);
  }

  std::shared_ptr<SpeechState> state_ = std::make_shared<SpeechState>();
  std::shared_ptr<AudioOutput> audio_ = AudioOutput::shared();
  std::unique_ptr<QThread> thread_;
  SpeechWorker* worker_ = nullptr;  // on thread_; deleted once the thread has ended
  quint64 count_ = 0;
  bool leftBehind_ = false;
  bool shutDown_ = false;
};

}  // namespace

QString spelledOut(const QString& text) {
  QStringList characters;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  qsizetype start = 0;
  while (finder.toNextBoundary() != -1) {
    const qsizetype end = finder.position();
    characters.append(text.mid(start, end - start));
    start = end;
  }
  return characters.join(QLatin1Char(' '));
}

std::unique_ptr<SpeechService> makeDesktopSpeechService() {
  return std::make_unique<DesktopSpeechService>();
}

}  // namespace platform
