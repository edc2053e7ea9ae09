#pragma once
// The libsodium functions that the kiosk password needs, from the library loaded on
// first use: a run that never sets or checks a password never maps it. The header gives
// the types and the constants.

#include <sodium.h>

#include <memory>

namespace kiosk {

class Sodium {
 public:
  // The library `file`, its functions resolved and initialised; nullptr when it cannot
  // be loaded, lacks one of them or fails to initialise.
  static std::unique_ptr<const Sodium> load(const char* file);
  // libsodium, loaded on the first call and kept for the rest of the run; nullptr when
  // it cannot be loaded.
  static const Sodium* shared();

  decltype(&crypto_pwhash_str) pwhashStr = nullptr;
  decltype(&crypto_pwhash_str_verify) pwhashStrVerify = nullptr;
  decltype(&crypto_pwhash_str_needs_rehash) pwhashStrNeedsRehash = nullptr;
  decltype(&crypto_generichash) generichash = nullptr;
  decltype(&sodium_memcmp) memcmp = nullptr;

 private:
  Sodium() = default;

  struct Closer {
    void operator()(void* handle) const;
  };
  std::unique_ptr<void, Closer> handle_;
};

}  // namespace kiosk
