// The random bonus a lucky bag pays on top of its value when it is reeled in: 0 to 199, and
// 200 more while the luck prop is on.
#pragma once

#include <cstdint>

class LuckyBag {
 public:
  static constexpr int kLuckBonus = 200;

  LuckyBag() = delete;

  // The bonus for one draw of GameRandom::rand() (0 to GameRandom::kMax).
  static int bonusForDraw(std::int32_t draw, bool luckOn);
  // A fresh bonus from the game's one random source.
  static int drawBonus(bool luckOn);
};
