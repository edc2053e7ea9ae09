// The real spell checker with the desktop's dictionaries (hunspell-en-us is installed by
// scripts/install-deps).
#include <gtest/gtest.h>

#include "platform/x11/DesktopServices.h"

namespace platform {
namespace {

TEST(DesktopSpellChecker, OpensTheFirstLanguageThatHasADictionary) {
  // The list is tried in order: nothing is installed for "xx_YY" or "xx", so the third entry is
  // opened, and language() reports the one that was found and not the first one asked for.
  std::unique_ptr<SpellChecker> checker = makeDesktopSpellChecker();
  const std::unique_ptr<SpellDictionary> dictionary =
      checker->openDictionary({"xx_YY", "xx", "en_US"});
  ASSERT_NE(dictionary, nullptr) << "no en_US dictionary: is hunspell-en-us installed?";
  EXPECT_EQ(dictionary->language(), "en_US");

  checker.reset();  // an open dictionary does not depend on the checker that opened it
  EXPECT_FALSE(dictionary->isSpelledRight("teh"));
  EXPECT_TRUE(dictionary->isSpelledRight("cat"));
  // The apostrophe belongs to the word: "don't" is checked as one piece.
  EXPECT_TRUE(dictionary->isSpelledRight("don't"));
}

TEST(DesktopSpellChecker, WithoutADictionaryForAnyLanguageOpensNone) {
  const std::unique_ptr<SpellChecker> checker = makeDesktopSpellChecker();
  EXPECT_EQ(checker->openDictionary({"xx_YY", "yy"}), nullptr);
  // A null language name and an empty list both give a null result, just as unknown languages do,
  // so a caller has one failure to test for.
  EXPECT_EQ(checker->openDictionary({QString()}), nullptr);
  EXPECT_EQ(checker->openDictionary({}), nullptr);
  EXPECT_NE(checker->openDictionary({"en_US"}), nullptr) << "a failed request spoils nothing";
}

TEST(DesktopSpellChecker, SuggestsTheWordsMeant) {
  const std::unique_ptr<SpellChecker> checker = makeDesktopSpellChecker();
  const std::unique_ptr<SpellDictionary> dictionary = checker->openDictionary({"en_US"});
  ASSERT_NE(dictionary, nullptr);
  struct Case {
    const char* typo;
    const char* meant;
  };
  const Case cases[] = {{"teh", "the"}, {"regrads", "regards"}};
  for (const Case& c : cases) {
    // Only membership is checked, because the order and number of suggestions depend on the
    // installed dictionary.
    EXPECT_TRUE(dictionary->suggestions(c.typo).contains(c.meant)) << c.typo;
  }
}

}  // namespace
}  // namespace platform
