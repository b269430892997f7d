// Runs the built game as a child process, from an argument vector and never through a shell,
// and reports how long it ran and the most memory it held.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct ChildRun {
  bool exitedCleanly = false;  // started, and exited with code 0
  double wallMs = 0.0;         // from just before the start to the exit
  double cpuMs = 0.0;          // processor time the child used, user and system
  double peakRssMb = 0.0;      // the child's peak resident memory
};

// Starts the game with the arguments, its output and errors thrown away, and waits for it.
ChildRun runGame(const std::vector<std::string>& args);

}  // namespace bench
