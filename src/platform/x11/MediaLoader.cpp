#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "platform/x11/MediaModule.h"

namespace platform {

const MediaApi* mediaModule() {
  static const MediaApi* const api = []() -> const MediaApi* {
    // Beside the program (bin/../lib), else where the build put it.
    QLibrary library(QDir(QCoreApplication::applicationDirPath())
                         .absoluteFilePath(QStringLiteral("../lib/liborvanta_media.so")));
    if (!library.load()) library.setFileName(QStringLiteral(ORVANTA_MEDIA_LIBRARY));
    if (!library.load()) {
      qWarning("Orvanta: no sounds or speech: %s", qPrintable(library.errorString()));
      return nullptr;
    }
    // The library stays loaded for the rest of the run.
    const auto entry = reinterpret_cast<MediaEntry>(library.resolve(kMediaEntryName));
    return entry ? entry() : nullptr;
  }();
  return api;
}

namespace {

class LazySoundService final : public SoundService {
 public:
  std::shared_ptr<Sound> load(const QString& path) override {
    if (!real_) {
      const MediaApi* media = mediaModule();
      if (!media) return nullptr;
      real_ = media->makeSoundService();
    }
    return real_->load(path);
  }
  bool awaitsServer() const override { return real_ && real_->awaitsServer(); }

 private:
  std::unique_ptr<SoundService> real_;
};

class LazySpeechService final : public SpeechService {
 public:
  bool speak(const QString& text, bool interrupt, bool literal) override {
    SpeechService* real = loaded();
    return real && real->speak(text, interrupt, literal);
  }
  void stop() override {
    if (real_) real_->stop();
  }
  void prepare() override {
    if (SpeechService* real = loaded()) real->prepare();
  }
  void shutdown() override {
    if (real_) real_->shutdown();
  }
  bool awaitsServer() const override { return real_ && real_->awaitsServer(); }

 private:
  SpeechService* loaded() {
    if (!real_) {
      const MediaApi* media = mediaModule();
      if (!media) return nullptr;
      real_ = media->makeSpeechService();
    }
    return real_.get();
  }

  std::unique_ptr<SpeechService> real_;
};

}  // namespace

std::unique_ptr<SoundService> makeLazySoundService() {
  return std::make_unique<LazySoundService>();
}
std::unique_ptr<SpeechService> makeLazySpeechService() {
  return std::make_unique<LazySpeechService>();
}

}  // namespace platform
