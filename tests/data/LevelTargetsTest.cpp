// Level targets: the gold a level asks for, checked against worked examples of the formula.
#include <gtest/gtest.h>

#include <string>

#include "data/LevelTargets.h"

namespace {

struct TargetCase {
  int map;
  int level;
  unsigned target;
};

void PrintTo(const TargetCase& c, std::ostream* os) {
  *os << "map " << c.map << " level " << c.level;
}

class LevelTargetsTest : public testing::TestWithParam<TargetCase> {};

TEST_P(LevelTargetsTest, TargetIsTheTruncatedSinglePrecisionProduct) {
  const TargetCase& c = GetParam();
  EXPECT_EQ(levelTargetMoney(c.map, c.level), c.target);
}

// Widening the factor to double first would give 740.99997 and 13679.9996, truncated to 740 and
// 13679: the product must be rounded to single precision before it is truncated.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, LevelTargetsTest,
                         testing::Values(TargetCase{0, 0, 741}, TargetCase{1, 22, 8887},
                                         TargetCase{3, 5, 13680}, TargetCase{2, 22, 1148}),
                         [](const auto& info) {
                           return "map" + std::to_string(info.param.map) + "_level" +
                                  std::to_string(info.param.level);
                         });

}  // namespace
