/*
 * Puts the X server services and the desktop services for sound, speech, status bar, scripts and
 * spelling behind the one Platform interface. The factory makes the X services first and gives up
 * when that fails, so a platform object always holds them. The accessors then hand out references
 * that stay valid as long as that object lives.
 */
#include "platform/x11/X11Platform.h"

#include "platform/x11/DesktopServices.h"
#include "platform/x11/MediaModule.h"
#include "platform/x11/X11Services.h"

namespace platform {
namespace {

class X11Platform final : public Platform {
 public:
  explicit X11Platform(std::unique_ptr<x11::X11Services> x11)
      : x11_(std::move(x11)),
        sounds_(makeLazySoundService()),
        speech_(makeLazySpeechService()),
        statusBar_(makeDesktopStatusBar()),
        scripts_(makeDesktopScriptRunner()),
        spelling_(makeDesktopSpellChecker()) {}

  KeyPoster& keys() override { return x11_->keys(); }
  KeyboardLayout& layout() override { return x11_->layout(); }
  WindowEffects& effects() override { return x11_->effects(); }
  SoundService& sounds() override { return *sounds_; }
  SpeechService& speech() override { return *speech_; }
  StatusBar& statusBar() override { return *statusBar_; }
  SystemInfo& system() override { return x11_->system(); }
  ScriptRunner& scripts() override { return *scripts_; }
  SpellChecker& spelling() override { return *spelling_; }
  QString backendName() const override { return QStringLiteral("x11"); }

 private:
  // Declared first and so destroyed last, after the desktop services.
  std::unique_ptr<x11::X11Services> x11_;
  std::unique_ptr<SoundService> sounds_;
  std::unique_ptr<SpeechService> speech_;
  std::unique_ptr<StatusBar> statusBar_;
  std::unique_ptr<ScriptRunner> scripts_;
  std::unique_ptr<SpellChecker> spelling_;
};

}  // namespace

std::unique_ptr<Platform> makeX11Platform() {
  auto x11 = x11::X11Services::create();
  // Tested before construction, because the accessors dereference x11_ unchecked.
  if (!x11) return nullptr;
  return std::make_unique<X11Platform>(std::move(x11));
}

}  // namespace platform
