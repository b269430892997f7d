// Maps system language codes to the game's languages through their one list.
#include "lib/text/DeviceLanguage.h"

#include "engine/platform/SystemLanguage.h"

std::string DeviceLanguage::code() {
  return ov::systemLanguageCode();
}

LanguageType DeviceLanguage::current() {
  return fromCode(code());
}

// Codes must match exactly, so "zh-TW" or "ZH" gives English.
LanguageType DeviceLanguage::fromCode(std::string_view code) {
  for (const GameLanguage& language : kGameLanguages) {
    if (language.code == code) return language.type;
  }
  return LanguageType::ENGLISH;
}

std::string DeviceLanguage::fileTag(LanguageType language) {
  // Stands when no row has the language, so the tag always names a file variant.
  std::string_view code = "en";
  for (const GameLanguage& shipped : kGameLanguages) {
    if (shipped.type == language) code = shipped.code;
  }
  // The closing dot is part of the tag because the tag replaces the name's own dot.
  return "_" + std::string(code) + ".";
}
