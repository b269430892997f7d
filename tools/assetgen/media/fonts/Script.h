// The writing system a character belongs to, as the font pages are split: a language loads the
// pages of its own scripts only, so an English player never decodes the thousand Chinese,
// Japanese and Korean glyphs every font also holds.
#pragma once

#include <string_view>

namespace assetgen::media {

enum class Script {
  Latin,   // ASCII, accented Latin, Cyrillic, punctuation and signs: every language's digits
  Cjk,     // Han characters with the full-width punctuation Chinese and Japanese share
  Kana,    // hiragana and katakana
  Hangul,  // Korean syllables and letters
};

Script scriptOf(char32_t character);

// The part of a page file's name that says its script: "latin", "cjk", "kana", "hangul".
std::string_view scriptName(Script script);

}  // namespace assetgen::media
