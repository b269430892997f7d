// The options of "orevault simulate": which level, mode and vehicle, the props in stock, the
// bot, the seed and the output form.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameData.h"
#include "data/LevelTargets.h"

// The game modes by number, as the options take them and the results name them.
inline constexpr std::array<std::string_view, kGameModeCount> kModeNames = {"single", "coop",
                                                                            "contest"};

struct SimulateOptions {
  int map = 0;
  int level = 0;
  int gameMode = 0;  // 0 single, 1 co-operative, 2 contest
  int vehicle = 0;   // 0 to 5
  int props = 0;     // stock of each of the five props
  std::string bot = "greedy";
  std::uint32_t seed = 1;
  bool json = false;
  bool help = false;

  int slot() const { return map * kLevelsPerMap + level; }

  // Reads the arguments that follow "simulate". False, with a message naming the option, for
  // an unknown option, a missing or malformed value, or a value out of range.
  static bool parse(const std::vector<std::string_view>& args, SimulateOptions& options,
                    std::string& error);
  // The usage text.
  static std::string usage();
};
