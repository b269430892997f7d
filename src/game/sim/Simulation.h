// Plays one level to its end with a bot and the real game code: the game scene runs on the
// director, stepped at 1/60 s without drawing or waiting, and the bot taps through the engine's
// touch input. A level after a map's first is entered as a player moving on to it, so its fog is
// drawn by the game's rule. The same options and seed always give the same result.
#pragma once

#include <string>

#include "game/sim/SimulateOptions.h"

class Bot;

struct SimulationResult {
  int slot = 0;
  int map = 0;
  int level = 0;
  int gameMode = 0;
  int vehicle = 0;
  int target = 0;
  int money = 0;
  int moneySecond = 0;
  bool won = false;       // target reached; in a contest, the left player earned more
  bool finished = false;  // the level ended (time out or field empty) within the time allowed
  double seconds = 0.0;   // level time from the start of the timer to the end
  int catches = 0;        // loads reeled in
  int taps = 0;
  bool fogged = false;  // the level was played under fog

  // One JSON line, keys in a fixed order.
  std::string toJson() const;
  // A short line for people.
  std::string toText() const;
};

class Simulation {
 public:
  Simulation() = delete;
  // Sets the game data to the options (mode, map, level, vehicle, props), seeds the random
  // source, builds the game scene and plays until the level ends. Needs a director with no
  // running scene; leaves it with the game scene running, and restores the level panel hooks.
  // The game data's saved progress is not written.
  static SimulationResult run(const SimulateOptions& options, Bot& bot);
};
