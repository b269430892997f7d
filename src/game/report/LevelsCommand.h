// "orevault levels": every level slot with its layout, target and field value, and for each
// set-up and player of the report the simulated player's win rate over the seeds, its 95 %
// interval and the median money over target, the games played by child processes.
#pragma once

#include <string_view>
#include <vector>

class LevelsCommand {
 public:
  static constexpr int kExitOk = 0;
  static constexpr int kExitGamesFailed = 1;  // some games did not run or did not end
  static constexpr int kExitUsage = 2;

  LevelsCommand() = delete;
  // Runs the command with the arguments after "levels"; the exit code. Prints the report to
  // stdout and, on a terminal, a progress line to stderr.
  static int run(const std::vector<std::string_view>& args);
};
