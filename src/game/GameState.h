// Whether the level runs: paused covers every moment the level stands still (pause, teaching or
// unlock panel, between the end of a level and the next start, a store visit).
#pragma once

#include <cstdint>

enum GameState : std::uint8_t {
  GAME_RUNNING = 0,
  GAME_PAUSED = 1,
};
