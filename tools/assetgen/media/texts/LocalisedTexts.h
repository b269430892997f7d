// The game's words in every shipped language: one row per text key, one column per language.
// A backslash inside a value is the game's line break; "%d" marks where a number is printed.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace assetgen::media {

inline constexpr std::size_t kLanguageCount = 6;

// File tags in column order; the files are named "wqgameinfo_<tag>.plist".
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageTags = {"zh", "en", "fr",
                                                                               "ru", "ko", "ja"};

struct LocalisedText {
  std::string_view key;
  std::array<std::string_view, kLanguageCount> values;  // same order as kLanguageTags
};

std::span<const LocalisedText> localisedTexts();

}  // namespace assetgen::media
