// The worth of a won level: the score from the money over the target, its halving on a level won
// before, and the best result that is kept.
#include <gtest/gtest.h>

#include <ostream>

#include "data/LevelReward.h"
#include "data/LevelTargets.h"
#include "support/CaseNames.h"

namespace {

struct ScoreCase {
  const char* what;
  unsigned earned;
  int map;
  int level;
  unsigned score;
};

void PrintTo(const ScoreCase& c, std::ostream* out) {
  *out << c.what;
}

class LevelRewardScoreTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(LevelRewardScoreTest, ScoresTheMoneyOverTheTarget) {
  const ScoreCase& c = GetParam();
  EXPECT_EQ(LevelReward::winScore(c.earned, levelTargetMoney(c.map, c.level), c.map), c.score)
      << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelRewardScoreTest,
    ::testing::Values(
        // 159 over 741 is 21.5 % of the target, 61 % of the first map's 35 % margin.
        ScoreCase{"the worked example", 900, 0, 0, 61},
        ScoreCase{"exactly the target", 741, 0, 0, 10},
        ScoreCase{"just over the target", 742, 0, 0, 10},
        // Twice the target is far past the whole margin.
        ScoreCase{"far over the target", 1482, 0, 0, 100},
        // 741 + 0.35 * 741 = 1000.35: one short of the full margin still truncates to 99.
        ScoreCase{"just under the cap", 1000, 0, 0, 99},
        // The last map's margin is only 10 %: 710 over 13680 is 5.2 % of the target.
        ScoreCase{"a small margin fills fast", 13680 + 710, 3, 5, 51}),
    ovtest::CaseName());

TEST(LevelRewardTest, AWinWithNoTargetToBeatScoresTheMinimumOrTheMaximum) {
  EXPECT_EQ(LevelReward::winScore(0, 0, 0), LevelReward::kMinScore);
  EXPECT_EQ(LevelReward::winScore(5, 0, 0), LevelReward::kMaxScore);
}

TEST(LevelRewardTest, TheWorkedExamplePays61ThenHalfAndKeepsTheBest) {
  const unsigned score = LevelReward::winScore(900, 741, 0);
  const unsigned first = LevelReward::payment(score, false);
  EXPECT_EQ(first, 61u);
  const unsigned best = LevelReward::bestResult(0, first);
  EXPECT_EQ(best, 61u);
  const unsigned again = LevelReward::payment(score, true);
  EXPECT_EQ(again, 30u);
  EXPECT_EQ(LevelReward::bestResult(best, again), 61u);
}

TEST(LevelRewardTest, ExactlyTheTargetPaysTenAndRecordsTwenty) {
  const unsigned paid = LevelReward::payment(LevelReward::winScore(741, 741, 0), false);
  EXPECT_EQ(paid, 10u);
  EXPECT_EQ(LevelReward::bestResult(0, paid), 20u);
}

TEST(LevelRewardTest, ALevelWonBeforePaysAtMostFifty) {
  EXPECT_EQ(LevelReward::payment(LevelReward::kMaxScore, true), 50u);
  EXPECT_EQ(LevelReward::payment(LevelReward::kMinScore, true), 5u);
  // A replay's own result is recorded only when it beats the best.
  EXPECT_EQ(LevelReward::bestResult(20, 50), 50u);
  EXPECT_EQ(LevelReward::bestResult(80, 50), 80u);
  EXPECT_EQ(LevelReward::bestResult(0, 5), 20u);
}

}  // namespace
