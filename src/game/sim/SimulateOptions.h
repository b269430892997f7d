// The options of "orevault simulate": which level, mode and vehicle, the props in stock, the
// player (a person's model of a skill, or the idle bot), the seeds and the output form.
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
// The contest as the mode screen calls it; taken as another name of "contest".
inline constexpr std::string_view kContestScreenName = "versus";

// The bots: a person's model, and one that never taps (for the level's timer).
inline constexpr std::string_view kPlayerBotName = "player";
inline constexpr std::string_view kIdleBotName = "idle";

struct SimulateOptions {
  int map = 0;
  int level = 0;
  int gameMode = 0;  // 0 single, 1 co-operative, 2 contest
  int vehicle = 0;   // 0 to 5
  int props = 0;     // stock of each of the five props
  std::string bot = std::string(kPlayerBotName);
  std::string player = "skilled";  // the skill of the player model
  std::uint32_t seed = 1;
  int games = 1;  // games played, with the seeds from `seed` on, one result line each
  bool json = false;
  bool help = false;

  int slot() const { return map * kLevelsPerMap + level; }

  // Reads the arguments that follow "simulate". False, with a one-line message naming the
  // option, for an unknown option, a missing or malformed value, or a value out of range.
  static bool parse(const std::vector<std::string_view>& args, SimulateOptions& options,
                    std::string& error);
  // The usage text.
  static std::string usage();
};
