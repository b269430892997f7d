// The one door from the workshop into the simulator: a level of the player's own played by the
// player model, game after game, exactly as "orevault simulate" plays a built-in level.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/sim/Simulation.h"
#include "game/workshop/WorkshopLevel.h"

struct LayoutPlayer {
  std::string skill = "skilled";  // casual, skilled or expert
  int vehicle = 0;
  int props = 0;  // stock of each prop
};

class LayoutPlay {
 public:
  LayoutPlay() = delete;
  // Plays `level` `seeds` times (seeds 1 to `seeds`) single player, each game on a fresh
  // director and game data as a new run of the program would start it, and hands each result to
  // `onGame`; stops early when `onGame` returns false. Needs the process set up as the simulate
  // command sets it up (a scratch writable folder, no sound).
  static void play(const WorkshopLevel& level, const LayoutPlayer& player, int seeds,
                   const std::function<bool(const SimulationResult&)>& onGame);
};
