// The languages the game ships, one row each, in the order of the columns of the resource
// generator's text table: the game maps a language code to its texts by this list, the
// generator writes one text file per row ("wqgameinfo_<code>.plist"), and the tests walk it. A
// new language is a row here (with its name in LanguageType) and a column of the texts.
#pragma once

#include <array>
#include <string_view>

enum class LanguageType { ENGLISH, CHINESE, FRENCH, RUSSIAN, KOREAN, JAPANESE };

struct GameLanguage {
  LanguageType type;
  std::string_view code;  // two letters, lower case, as the system names it
};

inline constexpr auto kGameLanguages = std::to_array<GameLanguage>({
    {LanguageType::CHINESE, "zh"},
    {LanguageType::ENGLISH, "en"},
    {LanguageType::FRENCH, "fr"},
    {LanguageType::RUSSIAN, "ru"},
    {LanguageType::KOREAN, "ko"},
    {LanguageType::JAPANESE, "ja"},
});
