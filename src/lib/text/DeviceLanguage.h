// The game's language. code() is the one reading of it, for every part of the game: chosen at
// launch (the --lang option, else the system's locale, else English). Each reader maps it by its
// own rule: the text files know six languages (current()), the localised pictures only Chinese
// and English, the remote texts "_zh" and "_en".
#pragma once

#include <string>
#include <string_view>

#include "lib/text/GameLanguages.h"

class DeviceLanguage {
 public:
  DeviceLanguage() = delete;

  // The current language as a two-letter lower-case code ("en", "zh", "de", ...).
  static std::string code();
  // The language of the text files for code(): one of kGameLanguages, English for any other.
  static LanguageType current();
  // The language a two-letter system code stands for; unknown codes are English.
  static LanguageType fromCode(std::string_view code);
  // The tag put in place of the dot of a language file name: "_zh.", "_en.", ...
  static std::string fileTag(LanguageType language);
};
