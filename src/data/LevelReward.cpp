// Kept in single precision on purpose: the scores are those of float arithmetic (900 against 741
// on the first map gives 61), and doubles would move some of them by one.
#include "data/LevelReward.h"

#include <algorithm>
#include <cmath>

#include "data/LevelTargets.h"

unsigned LevelReward::winScore(unsigned earned, unsigned target, int map) {
  const float margin = std::fabs(targetFactor[map] - 1.0f);
  const float over = static_cast<float>(earned - target) / static_cast<float>(target);
  const float raw = over / margin * 100.0f;
  // Compared before converting: a zero target gives NaN or infinity, which no integer holds.
  if (!(raw >= static_cast<float>(kMinScore))) return kMinScore;
  if (raw >= static_cast<float>(kMaxScore)) return kMaxScore;
  return static_cast<unsigned>(raw);
}

unsigned LevelReward::payment(unsigned score, bool passedBefore) {
  return passedBefore ? score >> 1 : score;
}

unsigned LevelReward::bestResult(unsigned oldBest, unsigned payment) {
  return std::max(oldBest, std::max(payment, kMinRecorded));
}
