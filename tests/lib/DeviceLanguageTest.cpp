// Device language codes, the file tags they map to, and where the current language comes from.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/platform/SystemLanguage.h"
#include "lib/text/DeviceLanguage.h"

namespace {

TEST(DeviceLanguageTest, KnownCodesMapToTheirTagsAndOthersToEnglish) {
  const struct {
    const char* code;
    const char* tag;
  } cases[] = {{"zh", "_zh."}, {"fr", "_fr."}, {"ru", "_ru."}, {"ko", "_ko."},
               {"ja", "_ja."}, {"en", "_en."}, {"de", "_en."}, {"", "_en."}};
  for (const auto& c : cases) {
    EXPECT_EQ(DeviceLanguage::fileTag(DeviceLanguage::fromCode(c.code)), c.tag) << c.code;
  }
}

// Clears LC_ALL and LC_MESSAGES and sets LANG for one case; puts all three back afterwards.
class LocaleVariables {
 public:
  explicit LocaleVariables(const char* lang) {
    for (auto& [name, value] : saved_) {
      if (const char* current = ::getenv(name)) value = current;
      ::unsetenv(name);
    }
    if (lang) ::setenv("LANG", lang, 1);
  }
  ~LocaleVariables() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name, value->c_str(), 1);
      } else {
        ::unsetenv(name);
      }
    }
    ov::setLanguageOverride("");
  }

 private:
  std::pair<const char*, std::optional<std::string>> saved_[3] = {
      {"LC_ALL", std::nullopt}, {"LC_MESSAGES", std::nullopt}, {"LANG", std::nullopt}};
};

TEST(DeviceLanguageTest, TheLaunchChoiceWinsThenTheLocaleThenEnglish) {
  const struct {
    const char* launchChoice;  // the --lang value; empty for none
    const char* lang;          // LANG; null for unset
    const char* code;
    LanguageType textLanguage;
  } cases[] = {
      {"", nullptr, "en", LanguageType::ENGLISH},
      {"", "fr_FR.UTF-8", "fr", LanguageType::FRENCH},
      {"", "de_DE.UTF-8", "de", LanguageType::ENGLISH},
      {"zh_CN", "fr_FR.UTF-8", "zh", LanguageType::CHINESE},
      {"ja", nullptr, "ja", LanguageType::JAPANESE},
  };
  for (const auto& c : cases) {
    LocaleVariables locale(c.lang);
    ov::setLanguageOverride(c.launchChoice);
    EXPECT_EQ(DeviceLanguage::code(), c.code) << c.launchChoice << " " << (c.lang ? c.lang : "-");
    EXPECT_EQ(DeviceLanguage::current(), c.textLanguage) << c.code;
  }
}

}  // namespace
