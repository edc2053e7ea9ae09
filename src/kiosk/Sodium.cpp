/*
 * Loads libsodium at run time and hands out its functions as pointers in one object. load()
 * returns that object only when every symbol was found and sodium_init succeeded, so callers need
 * to test just one pointer for null.
 */
#include "kiosk/Sodium.h"

#include <dlfcn.h>

#include <QtGlobal>

namespace kiosk {
namespace {

// The runtime library of the libsodium the program is built against.
constexpr char kLibrary[] = "libsodium.so.23";

template <typename Function>
bool resolve(void* handle, Function& function, const char* name) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

}  // namespace

void Sodium::Closer::operator()(void* handle) const { dlclose(handle); }

std::unique_ptr<const Sodium> Sodium::load(const char* file) {
  std::unique_ptr<Sodium> sodium(new Sodium);
  // handle_ owns the library from here on, so each early return below also closes it.
  sodium->handle_.reset(dlopen(file, RTLD_NOW | RTLD_LOCAL));
  void* handle = sodium->handle_.get();
  decltype(&sodium_init) init = nullptr;
  if (!handle || !resolve(handle, init, "sodium_init") ||
      !resolve(handle, sodium->pwhashStr, "crypto_pwhash_str") ||
      !resolve(handle, sodium->pwhashStrVerify, "crypto_pwhash_str_verify") ||
      !resolve(handle, sodium->pwhashStrNeedsRehash, "crypto_pwhash_str_needs_rehash") ||
      !resolve(handle, sodium->generichash, "crypto_generichash") ||
      !resolve(handle, sodium->memcmp, "sodium_memcmp")) {
    const char* why = dlerror();
    qWarning("Orvanta: no kiosk password hashing: %s", why ? why : file);
    return nullptr;
  }
  // sodium_init returns 1 when the library was already initialised, so only a negative result is a
  // failure.
  if (init() < 0) {
    qWarning("Orvanta: no kiosk password hashing: %s did not initialise", file);
    return nullptr;
  }
  return sodium;
}

const Sodium* Sodium::shared() {
  // Initialised once, even with several threads; a failed load is kept too and not retried.
  static const std::unique_ptr<const Sodium> library = load(kLibrary);
  return library.get();
}

}  // namespace kiosk
