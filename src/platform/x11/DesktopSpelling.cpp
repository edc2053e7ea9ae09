// Spell checking through the Enchant broker. The broker library is loaded when the first
// dictionary is asked for, so a program that never checks a word never loads it.
#include <enchant.h>

#include <QByteArray>
#include <QLibrary>

#include <type_traits>

#include "platform/x11/DesktopServices.h"

namespace platform {
namespace {

// The broker's functions; all null when the library or one of them is missing.
struct EnchantApi {
  decltype(&enchant_broker_init) brokerInit = nullptr;
  decltype(&enchant_broker_free) brokerFree = nullptr;
  decltype(&enchant_broker_dict_exists) dictExists = nullptr;
  decltype(&enchant_broker_request_dict) requestDict = nullptr;
  decltype(&enchant_broker_free_dict) freeDict = nullptr;
  decltype(&enchant_dict_check) check = nullptr;
  decltype(&enchant_dict_suggest) suggest = nullptr;
  decltype(&enchant_dict_free_string_list) freeStringList = nullptr;

  bool loaded() const { return brokerInit != nullptr; }
};

EnchantApi loadEnchant() {
  EnchantApi a;
  QLibrary library(QStringLiteral("enchant-2"), 2);
  if (!library.load()) return a;  // stays loaded for the rest of the run
  auto resolve = [&library](auto& f, const char* name) {
    f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(library.resolve(name));
    return f != nullptr;
  };
  const bool all = resolve(a.brokerInit, "enchant_broker_init") &&
                   resolve(a.brokerFree, "enchant_broker_free") &&
                   resolve(a.dictExists, "enchant_broker_dict_exists") &&
                   resolve(a.requestDict, "enchant_broker_request_dict") &&
                   resolve(a.freeDict, "enchant_broker_free_dict") &&
                   resolve(a.check, "enchant_dict_check") &&
                   resolve(a.suggest, "enchant_dict_suggest") &&
                   resolve(a.freeStringList, "enchant_dict_free_string_list");
  return all ? a : EnchantApi{};
}

// One dictionary with a broker of its own; both are freed with it.
class EnchantDictionary final : public SpellDictionary {
 public:
  EnchantDictionary(std::shared_ptr<const EnchantApi> api, EnchantBroker* broker, EnchantDict* dict,
                    QString language)
      : api_(std::move(api)), broker_(broker), dict_(dict), language_(std::move(language)) {}
  ~EnchantDictionary() override {
    api_->freeDict(broker_, dict_);
    api_->brokerFree(broker_);
  }
  EnchantDictionary(const EnchantDictionary&) = delete;
  EnchantDictionary& operator=(const EnchantDictionary&) = delete;

  QString language() const override { return language_; }

  bool isSpelledRight(const QString& word) const override {
    const QByteArray utf8 = word.toUtf8();
    // Negative is an error of the provider: better unmarked than marked wrongly.
    return api_->check(dict_, utf8.constData(), utf8.size()) <= 0;
  }

  QStringList suggestions(const QString& word) const override {
    const QByteArray utf8 = word.toUtf8();
    size_t count = 0;
    char** list = api_->suggest(dict_, utf8.constData(), utf8.size(), &count);
    QStringList result;
    for (size_t i = 0; i < count; ++i) result << QString::fromUtf8(list[i]);
    if (list) api_->freeStringList(dict_, list);
    return result;
  }

 private:
  std::shared_ptr<const EnchantApi> api_;
  EnchantBroker* broker_;  // owned
  EnchantDict* dict_;      // owned by the broker, released before it
  QString language_;
};

class EnchantSpellChecker final : public SpellChecker {
 public:
  std::unique_ptr<SpellDictionary> openDictionary(const QStringList& languages) override {
    if (!api_) api_ = std::make_shared<const EnchantApi>(loadEnchant());
    if (!api_->loaded()) return nullptr;
    EnchantBroker* broker = api_->brokerInit();
    if (!broker) return nullptr;
    for (const QString& language : languages) {
      const QByteArray name = language.toUtf8();
      if (name.isEmpty() || !api_->dictExists(broker, name.constData())) continue;
      if (EnchantDict* dict = api_->requestDict(broker, name.constData()))
        return std::make_unique<EnchantDictionary>(api_, broker, dict, language);
    }
    api_->brokerFree(broker);
    return nullptr;
  }

 private:
  std::shared_ptr<const EnchantApi> api_;  // loaded on the first request
};

}  // namespace

std::unique_ptr<SpellChecker> makeDesktopSpellChecker() {
  return std::make_unique<EnchantSpellChecker>();
}

}  // namespace platform
