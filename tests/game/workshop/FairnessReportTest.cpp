// The verdict in words follows the kindest player who still wins the level, and the props
// column is asked for only when the expert wins (nearly) nothing with a new player's kit.
#include <gtest/gtest.h>

#include <array>

#include "game/workshop/FairnessReport.h"
#include "support/CaseNames.h"

namespace {

// Turns win counts into played games, adds them to a FairnessReport and checks the verdict, the
// JSON and whether the props column is due. The report works from the games added so far, so the
// number it expects can grow while the columns fill.
struct VerdictCase {
  const char* name;
  std::array<int, 4> wins;  // of 100 games: casual, skilled, expert, expert with props
  bool propsPlayed;
  Verdict verdict;
};

// GoogleTest finds this by argument lookup, so it stays in the namespace of VerdictCase; failures
// then print the case's name.
void PrintTo(const VerdictCase& one, std::ostream* out) {
  *out << one.name;
}

FairnessReport reportOf(const VerdictCase& one) {
  FairnessReport report;
  for (std::size_t column = 0; column < 4; ++column) {
    // Leaves the props column without games, as when the first three columns have already settled
    // the verdict.
    if (column == kPropsColumn && !one.propsPlayed) break;
    for (int game = 0; game < 100; ++game) {
      // The first wins[column] games are the won ones: with 40, games 0 to 39 bring 1200 against
      // the target of 1000 and the other 60 bring 800.
      const bool won = game < one.wins[column];
      report.add(column, won, won ? 1200 : 800, 1000);
    }
  }
  return report;
}

class VerdictTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictTest, NamesTheLevel) {
  const FairnessReport report = reportOf(GetParam());
  // One expert win in 100 still calls for the props column, ten or more do not.
  EXPECT_EQ(report.needsProps(100), GetParam().propsPlayed);
  // Complete means 300 games without the props column and 400 with it.
  EXPECT_TRUE(report.complete(100));
  EXPECT_EQ(report.verdict(), GetParam().verdict);
  EXPECT_NE(report.toJson().find(std::string("\"verdict\":\"") +
                                 FairnessReport::verdictWords(GetParam().verdict) + "\""),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, VerdictTest,
    ::testing::Values(
        VerdictCase{"most casual players win", {80, 95, 100, 0}, false, Verdict::Gentle},
        VerdictCase{
            "skilled players win more often than not", {40, 60, 90, 0}, false, Verdict::Fair},
        VerdictCase{"experts win now and then", {0, 10, 20, 0}, false, Verdict::Hard},
        VerdictCase{
            "an expert wins only with the best kit", {0, 0, 0, 30}, true, Verdict::OnlyWithProps},
        VerdictCase{"one lucky basic win", {0, 0, 1, 0}, true, Verdict::Hard},
        VerdictCase{"nobody wins", {0, 0, 0, 0}, true, Verdict::CannotBeWon}),
    ovtest::CaseName());

TEST(FairnessReportTest, CountsTheGamesStillToComeAsTheyBecomeKnown) {
  FairnessReport report;
  EXPECT_EQ(report.gamesExpected(100), 300);
  EXPECT_FALSE(report.complete(100));
  for (std::size_t column = 0; column < 3; ++column)
    for (int game = 0; game < 100; ++game) report.add(column, false, 100, 1000);
  // The expert column now stands at no win in 100, which makes the props column due: 300 + 100
  // games, of which 300 are played.
  EXPECT_EQ(report.gamesExpected(100), 400);
  EXPECT_FALSE(report.complete(100));
  EXPECT_EQ(report.gamesPlayed(), 300);
}

}  // namespace
