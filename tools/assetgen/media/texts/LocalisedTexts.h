// The game's words in every shipped language: one row per text key, one column per language.
// A backslash inside a value is the game's line break; "%d" marks where a number is printed, "%s"
// where the game writes a key's name.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "lib/text/GameLanguages.h"

namespace assetgen::media {

// The columns are the game's languages, in the order of its list.
inline constexpr std::size_t kLanguageCount = kGameLanguages.size();

struct LocalisedText {
  std::string_view key;
  std::array<std::string_view, kLanguageCount> values;  // in the order of kGameLanguages
};

std::span<const LocalisedText> localisedTexts();

}  // namespace assetgen::media
