// Speech through Qt TextToSpeech: one engine for the whole run, made at the first
// utterance. Qt 6.4 has no queue of its own: a new say() cuts off the current one, so
// an utterance that must not interrupt waits here until the engine is ready again.
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTextToSpeech>

#include <deque>
#include <memory>

#include "platform/x11/DesktopServices.h"

namespace platform {

namespace {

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

 private:
  // The engine, made on first use: the default one, or the next available one when
  // the default cannot speak (speech-dispatcher not running, no audio device). Null
  // when none can.
  QTextToSpeech* usableEngine() {
    if (engine_ && engine_->state() != QTextToSpeech::Error) return engine_.get();
    if (triedEngines_) return nullptr;
    triedEngines_ = true;
    QStringList candidates = QTextToSpeech::availableEngines();
    candidates.prepend(QString());  // the default engine first
    for (const QString& name : candidates) {
      auto engine = name.isEmpty() ? std::make_unique<QTextToSpeech>()
                                   : std::make_unique<QTextToSpeech>(name);
      // flite starts "Ready" but already knows that it has no audio device to play on.
      if (engine->state() == QTextToSpeech::Error ||
          engine->errorReason() != QTextToSpeech::ErrorReason::NoError)
        continue;
      QObject::connect(engine.get(), &QTextToSpeech::stateChanged, engine.get(),
                       [this](QTextToSpeech::State state) {
                         if (state == QTextToSpeech::Ready) speakNextPending();
                       });
      engine_ = std::move(engine);
      return engine_.get();
    }
    return nullptr;
  }

  void speakNextPending() {
    if (pending_.empty() || !engine_) return;
    const QString next = pending_.front();
    pending_.pop_front();
    engine_->say(next);
  }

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
