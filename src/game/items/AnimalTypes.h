// The twelve animal types (level code minus 250): three per map, a plain one, one carrying a
// diamond and one pushing a cart, and where a cart carries its load.
#pragma once

#include <array>

#include "game/items/ItemKind.h"

inline constexpr int kAnimalTypeCount = 12;
inline constexpr int kMaxAnimalAnimations = 3;

struct AnimalType {
  const char* name;  // stem of the frame and animation names
  int speed;         // points per second
  int value;
  int weight;
  int kind;            // an ItemKind
  int animationCount;  // 0 walks, 1 hangs from the hook, 2 (carts only) is never played
  std::array<int, kMaxAnimalAnimations> frameCounts;
};

inline constexpr std::array<AnimalType, kAnimalTypeCount> kAnimalTypes = {{
    {"kangaroo", 120, 10, 40, ANIMAL_PLAIN, 2, {9, 3, 0}},
    {"kangaroo_dimon", 100, 610, 40, ANIMAL_DIAMOND, 2, {8, 3, 0}},
    {"kangaroo_car", 80, 10, 60, ANIMAL_CART, 3, {8, 3, 7}},
    {"pig", 100, 10, 40, ANIMAL_PLAIN, 2, {8, 3, 0}},
    {"pig_dimon", 90, 610, 40, ANIMAL_DIAMOND, 2, {8, 3, 0}},
    {"pig_car", 80, 10, 60, ANIMAL_CART, 3, {8, 3, 2}},
    {"seal", 100, 10, 40, ANIMAL_PLAIN, 2, {6, 2, 0}},
    {"seal_dimon", 90, 610, 40, ANIMAL_DIAMOND, 2, {6, 2, 0}},
    {"seal_car", 80, 10, 60, ANIMAL_CART, 3, {6, 2, 10}},
    {"cat", 100, 10, 40, ANIMAL_PLAIN, 2, {9, 2, 0}},
    {"cat_dimon", 90, 610, 40, ANIMAL_DIAMOND, 2, {8, 2, 0}},
    {"cat_car", 80, 10, 60, ANIMAL_CART, 3, {8, 2, 2}},
}};

// Where the load rides on a cart, as fractions of the animal picture from its lower left.
struct CartLoadPosition {
  float x;
  float y;
};

inline constexpr std::array<CartLoadPosition, 4> kCartLoadPositions = {{
    {0.29f, 0.44f},              // kangaroo_car
    {0.22f, 0.35f},              // pig_car
    {0.25f, 0.48f},              // seal_car
    {0.24444444f, 0.36666667f},  // cat_car
}};

// The load position row of cart type 2, 5, 8 or 11.
constexpr int cartLoadRow(int cartType) {
  return (cartType + 1) / 3 - 1;
}

// The row of an animal type; null for a type outside 0 to 11.
constexpr const AnimalType* animalType(int type) {
  if (type < 0 || type >= kAnimalTypeCount) return nullptr;
  return &kAnimalTypes[static_cast<std::size_t>(type)];
}

// Every cart type has a load position row, and only cart types do.
constexpr bool cartRowsMatchCartTypes() {
  for (int type = 0; type < kAnimalTypeCount; ++type) {
    const bool cart = kAnimalTypes[static_cast<std::size_t>(type)].kind == ANIMAL_CART;
    const int row = cartLoadRow(type);
    const bool hasRow =
        (type + 1) % 3 == 0 && row >= 0 && row < static_cast<int>(kCartLoadPositions.size());
    if (cart != hasRow) return false;
  }
  return true;
}
static_assert(cartRowsMatchCartTypes());
