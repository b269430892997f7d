// The props, one row each: what the store shows and asks for it, how many a new game holds, what
// it does in a level, how long it lasts and how its button looks and where it stands. The store
// row, the stock in the game data and the prop buttons of a level all read this table by the
// prop's index (PropType); a new prop is its name below and its row.
#pragma once

#include <array>

#include "data/StoreItemInfo.h"
#include "engine/base/Vec2.h"

enum PropType {
  PROP_POWER = 0,
  PROP_CLOCK = 1,
  PROP_LUCK = 2,
  PROP_JEWEL = 3,
  PROP_BOMB = 4,
};

// What a prop does while it is active; the level's side of each lives in game/bars/PropEffects.
enum class PropEffect {
  ReelFaster,    // the hooks reel in twice as fast
  MoreTime,      // the level's clock gains a few seconds
  LuckierBags,   // lucky bags pay more
  DoubleValue,   // every catch is worth double
  BlastTheLoad,  // whatever the claw drags is blown up
};
inline constexpr int kPropEffectCount = static_cast<int>(PropEffect::BlastTheLoad) + 1;

struct PropRow {
  PropType type;
  StoreItemInfo store;
  int price;               // gold
  unsigned startingStock;  // in a new game
  PropEffect effect;
  int seconds;         // how long it stays active after a tap; 0 ends it on the next frame
  const char* button;  // the button's two faces
  const char* buttonDisabled;
  // The button's place as fractions of the window: x is its right edge (the button stands half
  // its width left of it), y its centre. Power, clock and luck stand at the right edge, jewel
  // and bomb near the left one.
  ov::Vec2 buttonPlace;
};

// clang-format off
inline constexpr auto kProps = std::to_array<PropRow>({
    {PROP_POWER, {"prop_power.png", "prop1_name", "prop1_info"}, 30, 4, PropEffect::ReelFaster, 10,
     "btn_prop_power_nor.png", "btn_prop_power_dis.png", {1.0f, 0.29947916f}},
    {PROP_CLOCK, {"prop_time.png", "prop2_name", "prop2_info"}, 15, 4, PropEffect::MoreTime, 0,
     "btn_prop_clock_nor.png", "btn_prop_clock_dis.png", {1.0f, 0.45572916f}},
    {PROP_LUCK, {"prop_luck.png", "prop3_name", "prop3_info"}, 25, 4, PropEffect::LuckierBags, 10,
     "btn_prop_luck_nor.png", "btn_prop_luck_dis.png", {1.0f, 0.61197919f}},
    {PROP_JEWEL, {"prop_dimon.png", "prop4_name", "prop4_info"}, 40, 4, PropEffect::DoubleValue, 15,
     "btn_prop_jewel_nor.png", "btn_prop_jewel_dis.png", {0.06875f, 0.45572916f}},
    {PROP_BOMB, {"prop_bomb.png", "prop5_name", "prop5_info"}, 10, 4, PropEffect::BlastTheLoad, 0,
     "btn_prop_bomb_nor.png", "btn_prop_bomb_dis.png", {0.06875f, 0.61197919f}},
});
// clang-format on

inline constexpr int kPropCount = static_cast<int>(kProps.size());

// Each row stands at its prop's index.
static_assert([] {
  for (int i = 0; i < kPropCount; ++i) {
    if (kProps[static_cast<std::size_t>(i)].type != i) return false;
  }
  return true;
}());
