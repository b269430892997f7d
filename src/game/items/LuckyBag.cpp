// The draw scales rand() into 0..199. The scale factor is a hair above 2^-31, so the 64 largest
// draws would come out as 200; they are held at 199 so the bonus stays in the range the luck
// prop's description promises.
#include "game/items/LuckyBag.h"

#include <algorithm>

#include "lib/random/GameRandom.h"

namespace {

constexpr double kDrawScale = 4.656613e-10;
constexpr int kDrawRange = 200;

}  // namespace

int LuckyBag::bonusForDraw(std::int32_t draw, bool luckOn) {
  const int scaled =
      static_cast<int>(static_cast<double>(static_cast<float>(draw)) * kDrawScale * kDrawRange);
  const int bonus = std::clamp(scaled, 0, kDrawRange - 1);
  return luckOn ? bonus + kLuckBonus : bonus;
}

int LuckyBag::drawBonus(bool luckOn) {
  return bonusForDraw(GameRandom::rand(), luckOn);
}
