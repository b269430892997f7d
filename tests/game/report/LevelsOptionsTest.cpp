// The levels report's options: defaults, each option read, and a clear message for bad input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/report/LevelsOptions.h"

namespace {

// The default job count depends on the machine's cores, so it is held to a range, while the seed
// count is exact.
TEST(LevelsOptionsTest, DefaultsAreAHundredSeedsATableAndOneGamePerCoreAtMostSix) {
  LevelsOptions options;
  std::string error;
  ASSERT_TRUE(LevelsOptions::parse({}, options, error)) << error;
  EXPECT_EQ(options.seeds, 100);
  EXPECT_FALSE(options.json);
  EXPECT_GE(options.jobCount(), 1);
  EXPECT_LE(options.jobCount(), LevelsOptions::kMaxDefaultJobs);
}

TEST(LevelsOptionsTest, ReadsEveryOption) {
  LevelsOptions options;
  std::string error;
  // The 9 asked for comes back from jobCount() unchanged.
  ASSERT_TRUE(LevelsOptions::parse({"--json", "--seeds", "3", "--jobs", "9"}, options, error))
      << error;
  EXPECT_TRUE(options.json);
  EXPECT_EQ(options.seeds, 3);
  EXPECT_EQ(options.jobCount(), 9);
}

// The four lines fail in different ways: a value missing at the end, a number below the range, a
// number with a letter after it, and an option that is not known.
TEST(LevelsOptionsTest, RefusesBadInputWithAMessageNamingIt) {
  const struct {
    std::vector<std::string_view> args;
    std::string message;
  } cases[] = {
      {{"--seeds"}, "--seeds wants a value"},
      {{"--seeds", "0"}, "--seeds wants a whole number from 1 to 1000, not '0'"},
      {{"--jobs", "4x"}, "--jobs wants a whole number from 1 to 64, not '4x'"},
      {{"--slot", "3"}, "unknown option '--slot'"},
  };
  for (const auto& bad : cases) {
    LevelsOptions options;
    // 7 is neither the default of 100 nor a value in the cases, so a reset or a half-applied line
    // would show.
    options.seeds = 7;
    std::string error;
    EXPECT_FALSE(LevelsOptions::parse(bad.args, options, error));
    EXPECT_EQ(error, bad.message);
    EXPECT_EQ(options.seeds, 7) << "a refused line leaves the options as they were";
  }
}

}  // namespace
