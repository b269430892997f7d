// Useful to measure a level's timer and for tests of the level's end by time.
#include "game/sim/IdleBot.h"

std::vector<ov::Vec2> IdleBot::decide(const FieldView&, std::size_t, float) {
  return {};
}
