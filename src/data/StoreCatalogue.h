// What the store sells: per row (StoreItemType) and index, the picture, the text keys and the
// gold price. Each row has room for 20 items; entries past the filled ones are empty. The props'
// row is read from their table (data/PropType.h).
#pragma once

#include <array>

#include "data/PropType.h"
#include "data/StoreItemInfo.h"
#include "data/StoreItemType.h"

inline constexpr int kStoreItemsPerType = 20;
inline constexpr int kVehicleCount = 6;
inline constexpr int kGoldPackCount = 6;

using StoreRow = std::array<StoreItemInfo, kStoreItemsPerType>;
using StorePrices = std::array<int, kStoreItemsPerType>;

namespace store_catalogue_detail {

constexpr StoreRow propsRow() {
  StoreRow row{};
  for (std::size_t i = 0; i < kProps.size(); ++i) row[i] = kProps[i].store;
  return row;
}

constexpr StorePrices propPrices() {
  StorePrices prices{};
  for (std::size_t i = 0; i < kProps.size(); ++i) prices[i] = kProps[i].price;
  return prices;
}

}  // namespace store_catalogue_detail

// clang-format off
inline constexpr std::array<StoreRow, kStoreItemTypeCount> storeCatalogue = {{
    // STORE_ITEM_PROP, by PropType
    store_catalogue_detail::propsRow(),
    // STORE_ITEM_EQUIPMENT, by vehicle index
    {{
        {"item_car_0.png", "car0_name", "car0_info"},
        {"item_car_1.png", "car1_name", "car1_info"},
        {"item_car_2.png", "car2_name", "car2_info"},
        {"item_car_3.png", "car3_name", "car3_info"},
        {"item_car_4.png", "car4_name", "car4_info"},
        {"item_car_5.png", "car5_name", "car5_info"},
    }},
    // STORE_ITEM_EXCHANGE, by gold pack
    {{
        {"exchange_item_0.png", "money1_name", "money1_info", "dollar1", "1000/", 1000},
        {"exchange_item_1.png", "money2_name", "money2_info", "dollar2", "2500/", 2500},
        {"exchange_item_2.png", "money3_name", "money3_info", "dollar3", "7000/", 7000},
        {"exchange_item_3.png", "money4_name", "money4_info", "dollar4", "17000/", 17000},
        {"exchange_item_4.png", "money5_name", "money5_info", "dollar5", "40000/", 40000},
        {"exchange_item_5.png", "money6_name", "money6_info", "dollar6", "160000/", 160000},
    }},
}};

// Gold prices; gold packs are paid with real money and have none.
inline constexpr std::array<StorePrices, kStoreItemTypeCount> storePrice = {{
    store_catalogue_detail::propPrices(),
    {{0, 500, 1000, 3000, 10000, 10000}},
    {{}},
}};
// clang-format on
