// The store's number labels: text drawn from one of three character maps cut into equal cells,
// each cell a whole fraction of the picture's width and its full height.
#pragma once

#include <string>

#include "engine/ui/LabelAtlas.h"

struct StoreDigitAtlas {
  const char* file;  // a loose picture, not a sheet frame
  char firstCharacter;
  int cellCount;
};

// The player's gold and the panel's prop count.
inline constexpr StoreDigitAtlas kGoldDigits{"gold_nums.png", '0', 10};
// A gold pack's amount, which ends in the '/' cell.
inline constexpr StoreDigitAtlas kExchangeCountDigits{"exchange_count_nums.png", '/', 11};
// Prices: gold prices and the localised pack prices, where '/' stands for the decimal point.
inline constexpr StoreDigitAtlas kExchangePriceDigits{"exchange_price_nums.png", '/', 11};

// A label showing text in the atlas; a missing picture gives a label that draws nothing (the
// engine reports the name once).
ov::LabelAtlas* createStoreDigitLabel(const std::string& text, const StoreDigitAtlas& atlas);
