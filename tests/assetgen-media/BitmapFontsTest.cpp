// Each bitmap font the game ships: its pages exist with the size the font claims, every glyph
// lies on its page, and it can draw every character of every text in every shipped language, so
// no text shows garbled whichever font the game writes it in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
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

TEST_P(BitmapFontTest, PagesExistWithTheDeclaredSizeAndHoldEveryGlyph) {
  const BitmapFontFile font = readBitmapFont(resourcePath(GetParam()));
  ASSERT_FALSE(font.pageFiles.empty());
  EXPECT_GT(font.lineHeight, 0);
  for (const std::string& page : font.pageFiles) {
    const PngSize size = readPngSize(resourcePath(page));
    EXPECT_EQ(size.width, font.scaleW) << page;
    EXPECT_EQ(size.height, font.scaleH) << page;
    EXPECT_LE(size.width, 2048);
    EXPECT_LE(size.height, 2048);
  }
  for (const auto& [character, glyph] : font.chars) {
    EXPECT_GE(glyph.page, 0);
    EXPECT_LT(glyph.page, static_cast<int>(font.pageFiles.size()))
        << static_cast<unsigned>(character);
    EXPECT_GE(glyph.x, 0);
    EXPECT_GE(glyph.y, 0);
    EXPECT_LE(glyph.x + glyph.width, font.scaleW) << static_cast<unsigned>(character);
    EXPECT_LE(glyph.y + glyph.height, font.scaleH) << static_cast<unsigned>(character);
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
