// The device language as the game distinguishes it: the five languages with text files of their
// own, and English for every other system language.
#pragma once

#include <string_view>

enum class LanguageType { ENGLISH, CHINESE, FRENCH, RUSSIAN, KOREAN, JAPANESE };

class DeviceLanguage {
 public:
  DeviceLanguage() = delete;

  // The language of the running system (or of the --lang override).
  static LanguageType current();
  // The language a two-letter system code stands for; unknown codes are English.
  static LanguageType fromCode(std::string_view code);
  // The tag put in place of the dot of a language file name: "_zh.", "_en.", ...
  static std::string_view fileTag(LanguageType language);
};
