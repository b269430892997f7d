// Generation steps register themselves here, so every kind of resource lives in its own module
// and main() only runs the table.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

struct Step {
  std::string name;                                  // sorts the steps; shown in messages
  bool (*run)(const std::filesystem::path& outDir);  // false stops the build with an error
};

// Adds a step; returns true so a module can register with a namespace-scope constant.
bool registerStep(Step step);

// Every registered step, sorted by name.
std::vector<Step> registeredSteps();

}  // namespace assetgen
