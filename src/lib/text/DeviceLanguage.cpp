// Maps system language codes to the game's languages through one table.
#include "lib/text/DeviceLanguage.h"

#include <array>

#include "engine/platform/SystemLanguage.h"

namespace {

struct LanguageEntry {
  LanguageType language;
  std::string_view code;
  std::string_view fileTag;
};

constexpr std::array<LanguageEntry, 6> kLanguages = {{
    {LanguageType::ENGLISH, "en", "_en."},
    {LanguageType::CHINESE, "zh", "_zh."},
    {LanguageType::FRENCH, "fr", "_fr."},
    {LanguageType::RUSSIAN, "ru", "_ru."},
    {LanguageType::KOREAN, "ko", "_ko."},
    {LanguageType::JAPANESE, "ja", "_ja."},
}};

}  // namespace

std::string DeviceLanguage::code() {
  return ov::systemLanguageCode();
}

LanguageType DeviceLanguage::current() {
  return fromCode(code());
}

LanguageType DeviceLanguage::fromCode(std::string_view code) {
  for (const LanguageEntry& entry : kLanguages) {
    if (entry.code == code) return entry.language;
  }
  return LanguageType::ENGLISH;
}

std::string_view DeviceLanguage::fileTag(LanguageType language) {
  for (const LanguageEntry& entry : kLanguages) {
    if (entry.language == language) return entry.fileTag;
  }
  return kLanguages.front().fileTag;
}

std::array<std::string_view, 6> DeviceLanguage::codes() {
  std::array<std::string_view, 6> codes;
  for (std::size_t i = 0; i < kLanguages.size(); ++i) codes[i] = kLanguages[i].code;
  return codes;
}
