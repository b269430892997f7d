// The digit strips drawn by the game's atlas labels: equal cells side by side in character order.
#pragma once

#include <span>
#include <string_view>

#include "media/fonts/GlyphStyle.h"

namespace assetgen::media {

// What the cell before "0" shows in the strips that start at "/".
enum class SlashCell {
  None,          // the strip starts at "0"
  Coin,          // a gold coin: the pack counts read "1000 gold"
  DecimalPoint,  // the prices read "0/99" as 0.99
};

struct DigitAtlasDescription {
  std::string_view fileName;
  SlashCell slashCell;
  GlyphStyle style;
};

std::span<const DigitAtlasDescription> digitAtlasCatalogue();

}  // namespace assetgen::media
