// Speech through Qt TextToSpeech: one engine for the whole run, made at the first
// utterance: speech-dispatcher where it runs, else flite. Qt 6.4 has no queue of its own: a new
// say() cuts off the current one, so an utterance that must not interrupt waits here until the
// engine is ready again.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTextToSpeech>

#include <deque>
#include <memory>

#include "platform/x11/AudioOutput.h"
#include "platform/x11/DesktopServices.h"

namespace platform {

namespace {

// Whether the engine can be heard. flite plays through the desktop's audio output
// itself, so it needs one; its error reason is not asked, as it reports an
// initialisation error while it speaks fine.
bool canSpeak(const QTextToSpeech& engine, const QString& name) {
  if (engine.state() == QTextToSpeech::Error) return false;
  if (name == QLatin1String("flite")) return !QMediaDevices::defaultAudioOutput().isNull();
  return true;
}

class DesktopSpeechService : public SpeechService {
 public:
  bool speak(const QString& text, bool interrupt, bool literal) override {
    QTextToSpeech* engine = usableEngine();
    if (!engine) return false;
    const QString spoken = literal ? spelledOut(text) : text;
    if (interrupt) {
      pending_.clear();
      engine->stop();
    } else if (engine->state() == QTextToSpeech::Speaking || !pending_.empty()) {
      pending_.push_back(spoken);
      return true;
    }
    engine->say(spoken);
    return engine->state() != QTextToSpeech::Error;
  }

  void stop() override {
    pending_.clear();
    if (engine_) engine_->stop();
  }

  bool awaitsServer() const override { return !audio_.known(); }

 private:
  // The engine, made on first use: the first available one that can speak, in Qt's
  // order (speech-dispatcher first; flite when speech-dispatcher does not run). Null
  // when none can.
  QTextToSpeech* usableEngine() {
    if (engine_ && engine_->state() != QTextToSpeech::Error) return engine_.get();
    if (triedEngines_) return nullptr;
    bool awaitingServer = false;
    for (const QString& name : QTextToSpeech::availableEngines()) {
      // flite plays through the audio output itself, and looks it up on this thread as
      // it is made: not before the sound server has answered.
      if (name == QLatin1String("flite") && audio_.device().isNull()) {
        awaitingServer = !audio_.known();
        continue;
      }
      auto engine = std::make_unique<QTextToSpeech>(name);
      if (!canSpeak(*engine, name)) continue;
      QObject::connect(engine.get(), &QTextToSpeech::stateChanged, engine.get(),
                       [this](QTextToSpeech::State state) {
                         if (state == QTextToSpeech::Ready) speakNextPending();
                       });
      engine_ = std::move(engine);
      return engine_.get();
    }
    // Asked again at the next utterance while the server may still answer.
    triedEngines_ = !awaitingServer;
    return nullptr;
  }

  void speakNextPending() {
    if (pending_.empty() || !engine_) return;
    const QString next = pending_.front();
    pending_.pop_front();
    engine_->say(next);
  }

  AudioOutput audio_;
  std::unique_ptr<QTextToSpeech> engine_;
  bool triedEngines_ = false;
  std::deque<QString> pending_;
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
