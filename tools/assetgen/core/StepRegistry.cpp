#include "core/StepRegistry.h"

#include <algorithm>

namespace assetgen {
namespace {

std::vector<Step>& steps() {
  // Built on first use: modules register during static initialisation in any order.
  static std::vector<Step> instance;
  return instance;
}

}  // namespace

bool registerStep(Step step) {
  steps().push_back(std::move(step));
  return true;
}

std::vector<Step> registeredSteps() {
  std::vector<Step> sorted = steps();
  std::sort(sorted.begin(), sorted.end(),
            [](const Step& a, const Step& b) { return a.name < b.name; });
  return sorted;
}

}  // namespace assetgen
