// Each bitmap font the game ships: its pages exist with the size the font claims, every glyph
// lies on its page, and it can draw every character of every text in every shipped language, so
// no text shows garbled whichever font the game writes it in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "BitmapFontFile.h"
#include "GeneratedFiles.h"

namespace media_test {
namespace {

// The game's fonts are the ".fnt" files among the resources.
std::vector<std::string> shippedFonts() {
  std::vector<std::string> fonts;
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(resourcePath(""), missing)) {
    if (entry.path().extension() == ".fnt") fonts.push_back(entry.path().filename().string());
  }
  std::sort(fonts.begin(), fonts.end());
  return fonts;
}

TEST(BitmapFontsTest, TheGameShipsItsFonts) {
  const std::vector<std::string> fonts = shippedFonts();
  for (const char* font :
       {"btnFont.fnt", "info_font.fnt", "store_item_name_font.fnt", "hint_font.fnt",
        "fail_font.fnt", "unlock_font1.fnt", "unlock_font2.fnt"}) {
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), font), fonts.end()) << font;
  }
}

class BitmapFontTest : public ::testing::TestWithParam<std::string> {};

// Pages are as wide as the font says and no taller than its tallest ("scaleH"); each may be
// shorter, so every glyph must lie inside the picture of its own page.
TEST_P(BitmapFontTest, PagesExistWithinTheDeclaredSizeAndHoldEveryGlyph) {
  const BitmapFontFile font = readBitmapFont(resourcePath(GetParam()));
  ASSERT_FALSE(font.pageFiles.empty());
  EXPECT_GT(font.lineHeight, 0);
  std::vector<PngSize> sizes;
  for (const std::string& page : font.pageFiles) {
    const PngSize size = readPngSize(resourcePath(page));
    EXPECT_EQ(size.width, font.scaleW) << page;
    EXPECT_GT(size.height, 0) << page;
    EXPECT_LE(size.height, font.scaleH) << page;
    EXPECT_LE(size.width, 2048);
    EXPECT_LE(size.height, 2048);
    sizes.push_back(size);
  }
  for (const auto& [character, glyph] : font.chars) {
    ASSERT_GE(glyph.page, 0);
    ASSERT_LT(glyph.page, static_cast<int>(font.pageFiles.size()))
        << static_cast<unsigned>(character);
    const PngSize& page = sizes[static_cast<std::size_t>(glyph.page)];
    EXPECT_GE(glyph.x, 0);
    EXPECT_GE(glyph.y, 0);
    EXPECT_LE(glyph.x + glyph.width, page.width) << static_cast<unsigned>(character);
    EXPECT_LE(glyph.y + glyph.height, page.height) << static_cast<unsigned>(character);
  }
}

// The pages a language's texts need: English and the other Latin and Cyrillic languages must
// need only the "latin" pages, so their players never decode the Chinese, Japanese and Korean
// glyphs; a language of another script needs a page of its own script.
TEST_P(BitmapFontTest, EachLanguageNeedsOnlyThePagesOfItsScripts) {
  constexpr std::string_view kLanguageNameKeys = "options_lang_";
  const BitmapFontFile font = readBitmapFont(resourcePath(GetParam()));
  const std::map<std::string, std::string> ownScript = {
      {"en", "latin"}, {"fr", "latin"}, {"ru", "latin"},
      {"zh", "cjk"},   {"ja", "kana"},  {"ko", "hangul"}};
  for (const std::string& language : shippedLanguages()) {
    std::set<std::string> scripts;
    for (const auto& [key, text] : readTextFile(language)) {
      // The language switch names each language in its own script in every language; those
      // names load their pages when the options panel shows them.
      if (key.starts_with(kLanguageNameKeys)) continue;
      for (char32_t character : decodeUtf8(text)) {
        const auto glyph = font.chars.find(character);
        if (glyph == font.chars.end()) continue;
        const std::string& page = font.pageFiles[static_cast<std::size_t>(glyph->second.page)];
        const std::size_t after = GetParam().rfind('.') + 1;  // "<font>_<script>_<n>.png"
        scripts.insert(page.substr(after, page.find('_', after) - after));
      }
    }
    const auto own = ownScript.find(language);
    ASSERT_NE(own, ownScript.end()) << "a new language: say which script it is written in";
    EXPECT_TRUE(scripts.contains(own->second)) << language;
    if (own->second == "latin") {
      EXPECT_EQ(scripts, std::set<std::string>{"latin"}) << language;
    }
  }
}

TEST_P(BitmapFontTest, DrawsEveryCharacterOfEveryTextInEveryLanguage) {
  const BitmapFontFile font = readBitmapFont(resourcePath(GetParam()));
  for (const std::string& language : shippedLanguages()) {
    const auto texts = readTextFile(language);
    ASSERT_FALSE(texts.empty()) << language;
    for (const auto& [key, text] : texts) {
      for (char32_t character : decodeUtf8(text)) {
        if (character == U'\\') continue;  // the line-break mark, never drawn
        EXPECT_TRUE(font.chars.contains(character))
            << GetParam() << " lacks U+" << std::hex << static_cast<unsigned>(character) << " of "
            << key << " (" << language << ")";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(GameFonts, BitmapFontTest, ::testing::ValuesIn(shippedFonts()),
                         [](const auto& info) {
                           const std::string& font = info.param;
                           return font.substr(0, font.find('.'));
                         });

}  // namespace
}  // namespace media_test
