// "orevault simulate": plays a level headless with a simulated player and prints each result.
#pragma once

#include <string_view>
#include <vector>

class SimulateCommand {
 public:
  static constexpr int kExitOk = 0;
  static constexpr int kExitNotFinished = 1;  // a game did not end within the time allowed
  static constexpr int kExitUsage = 2;

  SimulateCommand() = delete;
  // Runs the command with the arguments after "simulate"; the exit code. No window, no sound,
  // and a scratch folder instead of the player's saved game, which is never read or written.
  static int run(const std::vector<std::string_view>& args);
};
