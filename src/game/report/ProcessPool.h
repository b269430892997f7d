// Runs many child programs at once, a fixed number at a time, and collects what each printed.
#pragma once

#include <functional>
#include <string>
#include <vector>

class ProcessPool {
 public:
  struct Outcome {
    bool started = false;  // the program could be started
    int exitCode = -1;     // its exit code; -1 when it did not exit normally
    std::string output;    // everything it wrote to its standard output
  };

  // `jobs` children at a time, at least one.
  explicit ProcessPool(int jobs);

  // Runs every argument vector (program path first) without a shell, stderr discarded, and
  // returns their outcomes in the order given. `progress` is called with the number finished
  // after each child ends.
  std::vector<Outcome> run(const std::vector<std::vector<std::string>>& commands,
                           const std::function<void(std::size_t)>& progress) const;

 private:
  int jobs_;
};
