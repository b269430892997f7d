// The language files: each one a readable dictionary holding every key the game asks for, with
// values the game's drawing and formatting can use.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "GeneratedFiles.h"

namespace media_test {
namespace {

// Reads the text file of each shipped language and checks its values against what the game does
// with them. One key list drives both the completeness check and the line break check, so a key
// added here is covered by both. Price and toast texts get their own checks by key. Every test
// reads the file afresh, so none depends on another having run.
const std::vector<std::string> kGameTextKeys = {
    "menuscene_gamestart",
    "menuscene_store",
    "help_str_0",
    "help_str_1",
    "help_str_2",
    "help_str_3",
    "help_str_4",
    "team_info_str_0",
    "team_info_str_1",
    "team_info_str_2",
    "team_info_str_3",
    "commbtn_back",
    "teach_reseted",
    "help_reset_button",
    "prop1_name",
    "prop2_name",
    "prop3_name",
    "prop4_name",
    "prop5_name",
    "prop1_info",
    "prop2_info",
    "prop3_info",
    "prop4_info",
    "prop5_info",
    "car0_name",
    "car1_name",
    "car2_name",
    "car3_name",
    "car4_name",
    "car5_name",
    "car0_info",
    "car1_info",
    "car2_info",
    "car3_info",
    "car4_info",
    "car5_info",
    "money1_name",
    "money2_name",
    "money3_name",
    "money4_name",
    "money5_name",
    "money6_name",
    "money1_info",
    "money2_info",
    "money3_info",
    "money4_info",
    "money5_info",
    "money6_info",
    "dollar1",
    "dollar2",
    "dollar3",
    "dollar4",
    "dollar5",
    "dollar6",
    "baffle_suggest",
    "pause_musicon",
    "pause_musicoff",
    "pause_resume",
    "pause_restart",
    "pause_backmain",
    "game_fail_suggest",
    "game_help_item_0",
    "game_help_item_1",
    "game_help_item_2",
    "game_help_item_3",
    "game_help_item_4",
    "game_help_item_5",
    "game_help_item_6",
    "game_help_item_7",
    "game_help_item_8",
    "game_help_item_9",
    "game_help_item_10",
    "game_help_item_11",
    "game_help_item_12",
    "game_help_item_13",
    "game_help_item_14",
    "game_help_item_15",
    "unlockMap",
    "map0",
    "map1",
    "map2",
    "map3",
    "storetab_prop",
    "storetab_equip",
    "storetab_exchange",
    "iteminfopanel_buy",
    "iteminfopanel_equip",
    "iteminfopanel_exchange",
    "no_gold",
    "purchase_success",
    "view_ad_reward",
    "add_money_info",
    "desktop_quit_question",
    "desktop_quit",
    "desktop_cancel",
    "desktop_open",
    "desktop_later",
    "desktop_rate",
    "desktop_share",
    "desktop_ok",
};

class TextFileTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TextFileTest, HoldsEveryGameKeyWithAText) {
  const auto texts = readTextFile(GetParam());
  ASSERT_FALSE(texts.empty()) << "unreadable or empty file";
  for (const std::string& key : kGameTextKeys) {
    const auto found = texts.find(key);
    // Stops at the first missing key, because the next line reads through the iterator.
    ASSERT_NE(found, texts.end()) << key;
    EXPECT_FALSE(found->second.empty()) << key;
  }
}

TEST_P(TextFileTest, PriceTextsUseOnlyThePriceAtlasGlyphs) {
  const auto texts = readTextFile(GetParam());
  for (int pack = 1; pack <= 6; ++pack) {
    // A missing key makes at() throw, which googletest reports as a failure of this test.
    const std::string price = texts.at("dollar" + std::to_string(pack));
    // regex_match has to cover the whole text, so "12/5" passes while "$5" or "1.99" fails.
    EXPECT_TRUE(std::regex_match(price, std::regex("[0-9]+(/[0-9]+)?"))) << price;
  }
}

TEST_P(TextFileTest, SingleLineTextsHaveNoLineBreak) {
  const auto texts = readTextFile(GetParam());
  for (const std::string& key : kGameTextKeys) {
    // The "_info" test matches anywhere in the key, so besides prop1_info it also exempts
    // team_info_str_0 and add_money_info.
    const bool mayBreak = key.find("_info") != std::string::npos ||
                          key.starts_with("game_help_item_") || key == "game_fail_suggest";
    if (mayBreak) continue;
    // Looks for a backslash, so a break written in the file as the two characters \n is caught.
    EXPECT_EQ(texts.at(key).find('\\'), std::string::npos) << key;
  }
}

// The toasts are printf formats given one integer, and the Java side takes 63 bytes at most.
TEST_P(TextFileTest, ToastFormatsTakeOneNumberAndFitTheToastBuffer) {
  const auto texts = readTextFile(GetParam());
  for (const std::string key : {"view_ad_reward", "add_money_info"}) {
    const std::string format = texts.at(key);
    int numberConversions = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
      if (format[i] != '%') continue;
      ASSERT_LT(i + 1, format.size()) << key;
      // Steps over the character after the percent sign, so that the second half of "%%" is not
      // taken for the start of another conversion.
      const char conversion = format[++i];
      // Any other conversion, such as %s, would make snprintf below read an argument that was not
      // passed with that type, so the test ends before that call.
      ASSERT_TRUE(conversion == '%' || conversion == 'd') << key;
      numberConversions += conversion == 'd';
    }
    EXPECT_EQ(numberConversions, 1) << key;
    char formatted[256];
    // snprintf returns the full length even when the buffer is too small, so a long text cannot
    // pass by being cut. The length is in bytes: the sample number takes 6, leaving 57 for the
    // rest, and a non-ASCII letter uses two or more.
    const int length = std::snprintf(formatted, sizeof formatted, format.c_str(), 160000);
    EXPECT_LE(length, 63) << key;
  }
}

// The language tag itself becomes the test name, so it may hold only characters googletest accepts
// there: letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ShippedLanguages, TextFileTest, ::testing::ValuesIn(shippedLanguages()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace media_test
