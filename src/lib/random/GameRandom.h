// The one random source of the game. Every draw a rule makes (fog, lucky bags, animal walks,
// particles, the miner's moods) goes through it, so a seed replays a level exactly.
#pragma once

#include <cstdint>

class GameRandom {
 public:
  // The largest value rand() returns: 2^31 - 1, as the C library's rand() on the target.
  static constexpr std::int32_t kMax = 0x7fffffff;

  // Starts the sequence anew from the seed; the same seed gives the same draws.
  static void seed(std::uint32_t value);
  // The next draw, uniform in [0, kMax].
  static std::int32_t rand();
  // The next draw as a fraction in [0, 1), from rand() times 2^-31.
  static float fraction();
  // The next draw, uniform in [low, high] (both included); low when high < low.
  static std::int32_t between(std::int32_t low, std::int32_t high);
};
