// The five props, by index: the store row, the stock in the game data and the prop buttons of a
// level all use these numbers.
#pragma once

enum PropType {
  PROP_POWER = 0,
  PROP_CLOCK = 1,
  PROP_LUCK = 2,
  PROP_JEWEL = 3,
  PROP_BOMB = 4,
};

inline constexpr int kPropCount = 5;
