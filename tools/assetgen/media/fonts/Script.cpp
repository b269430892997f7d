/*
 * Sorts a character into a script by searching a table of inclusive code point ranges, and maps
 * the script to the word used in page file names. The ranges do not overlap, so their order is
 * free.
 */
#include "media/fonts/Script.h"

namespace assetgen::media {
namespace {

struct Block {
  char32_t first, last;
  Script script;
};

constexpr Block kBlocks[] = {
    {U'\u1100', U'\u11FF', Script::Hangul},      // jamo
    {U'\u3000', U'\u303F', Script::Cjk},         // ideographic punctuation
    {U'\u3040', U'\u30FF', Script::Kana},        // hiragana, katakana
    {U'\u3130', U'\u318F', Script::Hangul},      // compatibility jamo
    {U'\u31F0', U'\u31FF', Script::Kana},        // katakana extensions
    {U'\u3400', U'\u4DBF', Script::Cjk},         // extension A
    {U'\u4E00', U'\u9FFF', Script::Cjk},         // unified ideographs
    {U'\uAC00', U'\uD7AF', Script::Hangul},      // syllables
    {U'\uF900', U'\uFAFF', Script::Cjk},         // compatibility ideographs
    {U'\uFF00', U'\uFFEF', Script::Cjk},         // full-width forms
};

// Indexed by the enum's value, so the order must match Script in the header.
constexpr std::string_view kNames[] = {"latin", "cjk", "kana", "hangul"};

}  // namespace

Script scriptOf(char32_t character) {
  for (const Block& block : kBlocks) {
    if (character >= block.first && character <= block.last) return block.script;
  }
  // Whatever no block lists falls here, so U+0416, a Cyrillic letter, counts as Latin.
  return Script::Latin;
}

std::string_view scriptName(Script script) {
  return kNames[static_cast<int>(script)];
}

}  // namespace assetgen::media
