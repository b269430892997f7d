// A Mersenne twister keeps the draws identical on every machine and standard library, which the
// C library's rand() does not promise.
#include "lib/random/GameRandom.h"

#include <random>

namespace {
std::mt19937& engine() {
  static std::mt19937 generator(5489u);
  return generator;
}
}  // namespace

void GameRandom::seed(std::uint32_t value) {
  engine().seed(value);
}

std::int32_t GameRandom::rand() {
  return static_cast<std::int32_t>(engine()() >> 1);
}

float GameRandom::fraction() {
  return static_cast<float>(rand()) * 4.656613e-10f;
}

std::int32_t GameRandom::between(std::int32_t low, std::int32_t high) {
  if (high <= low) return low;
  const auto span = static_cast<std::uint32_t>(high - low) + 1u;
  return low + static_cast<std::int32_t>(static_cast<std::uint32_t>(rand()) % span);
}
