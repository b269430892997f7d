// Sizes are chosen for the scale each strip is drawn at: the top bar shows game_over_nums at 0.4
// and the level-end reward at 0.6, so that strip is drawn large; the prop badge uses prop_nums
// unscaled, so it is small.
#include "media/digits/DigitAtlasCatalogue.h"

#include <vector>

namespace assetgen::media {
namespace {

constexpr std::uint32_t kCream = 0xFFFBEA;
constexpr std::uint32_t kGold = 0xFFC531;
constexpr std::uint32_t kDeepGold = 0xF09A12;
constexpr std::uint32_t kBrown = 0x5A3010;

const std::vector<DigitAtlasDescription> kAtlases = {
    {"map_nums.png", SlashCell::None, glyphStyle(36, kCream, 0xFFE08A, kBrown, 3)},
    {"level_nums.png", SlashCell::None, glyphStyle(44, 0xFFFFFF, 0xFFE7A8, 0x6B3A10, 3)},
    {"game_over_nums.png", SlashCell::None, glyphStyle(56, 0xFFF6C0, kDeepGold, kBrown, 4)},
    {"prop_nums.png", SlashCell::None, glyphStyle(20, 0xFFFFFF, 0xFFF0C8, 0x3B2410, 2)},
    {"target_nums.png", SlashCell::None, glyphStyle(48, 0xFFFFFF, kGold, kBrown, 3)},
    {"gold_nums.png", SlashCell::None, glyphStyle(30, 0xFFF3B0, kDeepGold, kBrown, 3)},
    {"exchange_count_nums.png", SlashCell::Coin, glyphStyle(30, 0xFFF3B0, kDeepGold, kBrown, 3)},
    {"exchange_price_nums.png", SlashCell::DecimalPoint,
     glyphStyle(28, 0xFFFFFF, 0xDFF7C8, 0x24461A, 3)},
};

}  // namespace

std::span<const DigitAtlasDescription> digitAtlasCatalogue() {
  return kAtlases;
}

}  // namespace assetgen::media
