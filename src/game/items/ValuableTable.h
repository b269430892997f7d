// Money value, weight and kind of every valuable code 0 to 159. Codes that no level uses hold
// -1 in all three columns.
#pragma once

#include <array>

#include "game/items/ItemKind.h"

struct ValuableRow {
  int value;
  int weight;
  int kind;
  constexpr bool operator==(const ValuableRow&) const = default;
};

inline constexpr int kValuableCodeCount = 160;
// The first jewel code; codes 151 to 158 are the jewel slots 0 to 7 of a map's record.
inline constexpr int kFirstBijouCode = 151;
inline constexpr ValuableRow kNotAValuable = {-1, -1, -1};

namespace valuable_table_detail {

struct CodedRow {
  int code;
  ValuableRow row;
};

// One line per used code; every other code is kNotAValuable.
inline constexpr CodedRow kUsedRows[] = {
    {1, {15, 40, ITEM_LUCKY_BAG}},
    {2, {0, 0, ITEM_EXPLOSIVE}},
    // Stones: the bigger, the heavier and the more it pays.
    {3, {25, 250, ITEM_STONE}},
    {4, {20, 200, ITEM_STONE}},
    {5, {15, 150, ITEM_STONE}},
    {6, {10, 100, ITEM_STONE}},
    {7, {0, 0, ITEM_BAFFLE}},
    {8, {0, 0, ITEM_BAFFLE}},
    // Map 0.
    {21, {40, 40, ITEM_VALUABLE}},
    {22, {50, 40, ITEM_VALUABLE}},
    {23, {100, 80, ITEM_VALUABLE}},
    {24, {200, 40, ITEM_VALUABLE}},
    {25, {300, 40, ITEM_VALUABLE}},
    {26, {100, 40, ITEM_VALUABLE}},
    {27, {200, 60, ITEM_VALUABLE}},
    // Map 1.
    {41, {100, 60, ITEM_VALUABLE}},
    {42, {50, 80, ITEM_VALUABLE}},
    {43, {50, 40, ITEM_VALUABLE}},
    {44, {100, 60, ITEM_VALUABLE}},
    {45, {50, 60, ITEM_VALUABLE}},
    {46, {50, 200, ITEM_VALUABLE}},
    {47, {300, 120, ITEM_VALUABLE}},
    // Map 2.
    {61, {20, 40, ITEM_VALUABLE}},
    {62, {100, 60, ITEM_VALUABLE}},
    {63, {100, 60, ITEM_VALUABLE}},
    {64, {100, 40, ITEM_VALUABLE}},
    {65, {20, 40, ITEM_VALUABLE}},
    {66, {80, 60, ITEM_VALUABLE}},
    {67, {50, 100, ITEM_VALUABLE}},
    {68, {100, 40, ITEM_VALUABLE}},
    {69, {150, 60, ITEM_VALUABLE}},
    // Map 3.
    {81, {100, 60, ITEM_VALUABLE}},
    {82, {50, 60, ITEM_VALUABLE}},
    {83, {20, 80, ITEM_VALUABLE}},
    {84, {200, 40, ITEM_VALUABLE}},
    {85, {50, 60, ITEM_VALUABLE}},
    {86, {100, 80, ITEM_VALUABLE}},
    {87, {150, 100, ITEM_VALUABLE}},
    // Each map's four treasures, also what vehicle 4 makes of stones 3 to 6.
    {101, {300, 200, ITEM_VALUABLE}},
    {102, {250, 120, ITEM_VALUABLE}},
    {103, {200, 80, ITEM_VALUABLE}},
    {104, {100, 60, ITEM_VALUABLE}},
    {111, {300, 200, ITEM_VALUABLE}},
    {112, {250, 120, ITEM_VALUABLE}},
    {113, {200, 80, ITEM_VALUABLE}},
    {114, {100, 60, ITEM_VALUABLE}},
    {121, {300, 200, ITEM_VALUABLE}},
    {122, {250, 120, ITEM_VALUABLE}},
    {123, {200, 80, ITEM_VALUABLE}},
    {124, {100, 60, ITEM_VALUABLE}},
    {131, {300, 200, ITEM_VALUABLE}},
    {132, {250, 120, ITEM_VALUABLE}},
    {133, {200, 80, ITEM_VALUABLE}},
    {134, {100, 60, ITEM_VALUABLE}},
    // Diamonds, on every map.
    {141, {600, 10, ITEM_DIAMOND}},
    {142, {600, 10, ITEM_DIAMOND}},
    {143, {600, 10, ITEM_DIAMOND}},
    {144, {600, 10, ITEM_DIAMOND}},
    // Jewels: they pay nothing but count towards unlocking the next map.
    {151, {0, 10, ITEM_BIJOU}},
    {152, {0, 10, ITEM_BIJOU}},
    {153, {0, 10, ITEM_BIJOU}},
    {154, {0, 10, ITEM_BIJOU}},
    {155, {0, 10, ITEM_BIJOU}},
    {156, {0, 10, ITEM_BIJOU}},
    {157, {0, 10, ITEM_BIJOU}},
    {158, {0, 10, ITEM_BIJOU}},
};

constexpr std::array<ValuableRow, kValuableCodeCount> buildTable() {
  std::array<ValuableRow, kValuableCodeCount> table{};
  table.fill(kNotAValuable);
  for (const CodedRow& used : kUsedRows) table[static_cast<std::size_t>(used.code)] = used.row;
  return table;
}

}  // namespace valuable_table_detail

inline constexpr std::array<ValuableRow, kValuableCodeCount> kValuableTable =
    valuable_table_detail::buildTable();

// The row of a valuable code; kNotAValuable for codes outside 0 to 159.
constexpr ValuableRow valuableRow(int code) {
  if (code < 0 || code >= kValuableCodeCount) return kNotAValuable;
  return kValuableTable[static_cast<std::size_t>(code)];
}
