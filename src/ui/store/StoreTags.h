// The node tags and z-orders of the store screen, its tiles and its purchase celebration, in one
// place so that no two of them collide.
#pragma once

#include <array>

#include "data/StoreItemType.h"

// The three grids on the store layer, by StoreItemType.
inline constexpr std::array<int, kStoreItemTypeCount> STORE_VIEW_TAG = {0x5701, 0x5702, 0x5703};
// The three tab toggles in the store's menu, by StoreItemType.
inline constexpr std::array<int, kStoreItemTypeCount> STORE_TAB_TAG = {0x5711, 0x5712, 0x5713};
// The marks a vehicle tile can carry on its background.
inline constexpr int ITEM_LOCK_TAG = 0x5721;
inline constexpr int ITEM_EQUIPPED_TAG = 0x5722;

inline constexpr int kStoreGridZOrder = 0;
inline constexpr int kStoreMoneyBoxZOrder = 4;
inline constexpr int kStoreMoneyIconZOrder = 5;
inline constexpr int kStoreMenuZOrder = 6;
// A caption over the face of its button or tab, and the stock count over its picture box.
inline constexpr int kStoreCaptionZOrder = 1;
inline constexpr int kStoreItemMarkZOrder = 2;
// The celebration's layers: the turning burst, the vehicle, the strip with its text.
inline constexpr int kBuySuccessBurstZOrder = 0;
inline constexpr int kBuySuccessPictureZOrder = 1;
inline constexpr int kBuySuccessStripZOrder = 2;
// The celebration covers everything, the hint bubble included.
inline constexpr int kBuySuccessZOrder = 65536;
