// What a won level is worth: the gold it pays and the best result it leaves, from how far the
// money earned went past the target, measured against the map's target margin.
#pragma once

class LevelReward {
 public:
  static constexpr unsigned kMinScore = 10;
  static constexpr unsigned kMaxScore = 100;
  // A recorded result is never below this, so any won level shows at least one star.
  static constexpr unsigned kMinRecorded = 20;

  LevelReward() = delete;

  // The score of a win (earned >= target) on map 0-3: the money over the target as hundredths of
  // the target times the map's margin (1 - its target factor), in single precision, truncated,
  // then held within 10-100. A win with no target to beat scores the minimum when nothing was
  // earned and the maximum otherwise.
  static unsigned winScore(unsigned earned, unsigned target, int map);
  // The gold paid for the score: half of it (rounded down) on a level that had been won before.
  static unsigned payment(unsigned score, bool passedBefore);
  // The best result to keep: the payment, at least kMinRecorded, when it beats the old best.
  static unsigned bestResult(unsigned oldBest, unsigned payment);
};
