// The three rows of the store: props bought with gold, vehicles bought with gold, and gold packs
// bought with real money.
#pragma once

enum StoreItemType {
  STORE_ITEM_PROP = 0,
  STORE_ITEM_EQUIPMENT = 1,
  STORE_ITEM_EXCHANGE = 2,
};

inline constexpr int kStoreItemTypeCount = 3;
