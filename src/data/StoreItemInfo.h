// What the store shows of one item: its picture and text keys, and for gold packs what they sell.
#pragma once

struct StoreItemInfo {
  const char* picture = nullptr;  // sprite frame name
  const char* nameKey = nullptr;  // localised text keys
  const char* infoKey = nullptr;
  // Gold packs only: the localised price text, the count drawn with the digit atlas whose
  // glyphs start at '/', and the gold a completed purchase adds.
  const char* priceTextKey = nullptr;
  const char* countText = nullptr;
  int packGold = 0;
};
