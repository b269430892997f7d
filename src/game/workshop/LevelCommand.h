// "orevault level --code CODE": reads a level code and prints its fairness report as one line
// of JSON, the figures the workshop shows: the player model's games of it by a casual, a skilled
// and an expert player with a new player's kit, 100 seeds each, and the verdict.
#pragma once

#include <string_view>
#include <vector>

class LevelCommand {
 public:
  static constexpr int kExitOk = 0;
  static constexpr int kExitGamesFailed = 1;  // a game did not end within the time allowed
  static constexpr int kExitUsage = 2;
  static constexpr int kExitRefused = 3;  // the code is not a good level

  LevelCommand() = delete;
  // Runs the command with the arguments after "level"; the exit code. With --progress, one
  // line per game before the report: {"game":1,"of":300,"player":"casual","won":true,...}.
  static int run(const std::vector<std::string_view>& args);
};
