// The draw scales rand() into 0..199 in double precision: 2^-31 rounded down keeps even the
// largest draw below 200, so the bonus range is the one the prop's description promises.
#include "game/items/LuckyBag.h"

#include "lib/random/GameRandom.h"

namespace {

constexpr double kDrawScale = 4.656613e-10;
constexpr double kDrawRange = 200.0;

}  // namespace

int LuckyBag::bonusForDraw(std::int32_t draw, bool luckOn) {
  const int bonus = static_cast<int>(static_cast<double>(static_cast<float>(draw)) * kDrawScale *
                                     kDrawRange);
  return luckOn ? bonus + kLuckBonus : bonus;
}

int LuckyBag::drawBonus(bool luckOn) {
  return bonusForDraw(GameRandom::rand(), luckOn);
}
