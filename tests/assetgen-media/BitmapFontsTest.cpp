// Each bitmap font: its pages exist with the size the font claims, every glyph lies on its page,
// and it can draw every character of every text it is used for, in every shipped language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BitmapFontFile.h"
#include "GeneratedFiles.h"

namespace media_test {
namespace {

struct FontUse {
  std::string font;
  std::vector<std::string> keys;
};

std::vector<std::string> numbered(const std::string& prefix, int first, int last,
                                  const std::string& suffix = "") {
  std::vector<std::string> keys;
  for (int i = first; i <= last; ++i) keys.push_back(prefix + std::to_string(i) + suffix);
  return keys;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const std::vector<std::string> kItemNames =
    joined({numbered("prop", 1, 5, "_name"), numbered("car", 0, 5, "_name")});

const std::vector<FontUse> kFontUses = {
    {"btnFont.fnt",
     {"menuscene_gamestart", "menuscene_store", "commbtn_back", "pause_musicon", "pause_musicoff",
      "pause_resume", "pause_restart", "pause_backmain", "storetab_prop", "storetab_equip",
      "storetab_exchange", "iteminfopanel_buy", "iteminfopanel_equip", "iteminfopanel_exchange"}},
    {"info_font.fnt", joined({numbered("help_str_", 0, 4), numbered("team_info_str_", 0, 3),
                              numbered("game_help_item_", 0, 15), kItemNames,
                              numbered("prop", 1, 5, "_info"), numbered("car", 0, 5, "_info"),
                              numbered("money", 1, 6, "_name"), numbered("money", 1, 6, "_info")})},
    {"store_item_name_font.fnt", kItemNames},
    {"hint_font.fnt", {"baffle_suggest", "teach_reseted", "no_gold", "purchase_success"}},
    {"fail_font.fnt", {"game_fail_suggest"}},
    {"unlock_font1.fnt", {"unlockMap"}},
    {"unlock_font2.fnt", numbered("map", 0, 3)},
};

class BitmapFontTest : public ::testing::TestWithParam<FontUse> {};

TEST_P(BitmapFontTest, PagesExistWithTheDeclaredSizeAndHoldEveryGlyph) {
  const BitmapFontFile font = readBitmapFont(resourcePath(GetParam().font));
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
    EXPECT_LT(glyph.page, static_cast<int>(font.pageFiles.size())) << static_cast<unsigned>(character);
    EXPECT_GE(glyph.x, 0);
    EXPECT_GE(glyph.y, 0);
    EXPECT_LE(glyph.x + glyph.width, font.scaleW) << static_cast<unsigned>(character);
    EXPECT_LE(glyph.y + glyph.height, font.scaleH) << static_cast<unsigned>(character);
  }
}

TEST_P(BitmapFontTest, DrawsEveryCharacterOfItsTextsInEveryLanguage) {
  const BitmapFontFile font = readBitmapFont(resourcePath(GetParam().font));
  for (const std::string& language : shippedLanguages()) {
    const auto texts = readTextFile(language);
    for (const std::string& key : GetParam().keys) {
      ASSERT_TRUE(texts.contains(key)) << language << " " << key;
      for (char32_t character : decodeUtf8(texts.at(key))) {
        if (character == U'\\') continue;  // the line-break mark, never drawn
        EXPECT_TRUE(font.chars.contains(character))
            << GetParam().font << " lacks U+" << std::hex << static_cast<unsigned>(character)
            << " of " << key << " (" << language << ")";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(GameFonts, BitmapFontTest, ::testing::ValuesIn(kFontUses),
                         [](const auto& info) {
                           const std::string& font = info.param.font;
                           return font.substr(0, font.find('.'));
                         });

}  // namespace
}  // namespace media_test
