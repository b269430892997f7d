// A slot as the levels report shows it: the money on its field, its JSON object (fogged and clear
// games apart) and its row.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/LevelTable.h"
#include "game/report/LevelSummary.h"

namespace {

TEST(LevelSummaryTest, FieldValueCountsBagsAtTheirLeastAndExplosivesAtNothing) {
  // The first reference level: a bag (15), a stone (20) and valuables worth 1200.
  EXPECT_EQ(LevelSummary::fieldValueOf(LevelTable::builtIn(), 0), 1235);
  // The diamond level: 24 diamonds.
  EXPECT_EQ(LevelSummary::fieldValueOf(LevelTable::builtIn(), 74), 24 * 600);
  // A reference level with a baffle and a jewel (nothing each) and a cart (10).
  EXPECT_EQ(LevelSummary::fieldValueOf(LevelTable::builtIn(), 29),
            25 + 10 + 100 + 50 + 50 + 50 + 300 + 300 + 10);
}

// Games for one column: `wins` won of `games`, margins rising from 0.5 in steps of 0.1.
WinStatistics played(int wins, int games) {
  WinStatistics result;
  for (int i = 0; i < games; ++i) result.add(i < wins, 0.5 + 0.1 * i);
  return result;
}

TEST(LevelSummaryTest, JsonCarriesTheLayoutTargetValueAndEachColumn) {
  LevelSummary summary = LevelSummary::of(LevelTable::builtIn(), 0);
  summary.results = {played(0, 4), played(2, 4), played(4, 4), played(3, 4), played(1, 4)};
  const std::string json = summary.toJson();
  EXPECT_EQ(json.substr(0, json.find(",\"win_clear_basic_casual\"")),
            "{\"slot\":0,\"map\":0,\"level\":0,\"count\":9,"
            "\"codes\":[1,4,22,23,24,25,27,102,104],"
            "\"positions\":[[640,189],[135,192],[667,383],[836,132],[322,356],[497,301],"
            "[115,447],[861,345],[365,113]],"
            "\"target\":741,\"field_value\":1235,"
            "\"win_basic\":0.50,\"win_best\":0.75,\"win_coop\":0.25,"
            "\"win_basic_casual\":0.00,\"ci_basic_casual\":[0.000,0.490],"
            "\"margin_basic_casual\":0.65");
  for (const char* key :
       {"\"win_basic_skilled\":0.50,\"ci_basic_skilled\":[0.150,0.850],"
        "\"margin_basic_skilled\":0.65",
        "\"win_basic_expert\":1.00,\"ci_basic_expert\":[0.510,1.000],"
        "\"margin_basic_expert\":0.65",
        "\"win_best_expert\":0.75,\"ci_best_expert\":[0.301,0.954],"
        "\"margin_best_expert\":0.65",
        "\"win_coop_skilled\":0.25,\"ci_coop_skilled\":[0.046,0.699],"
        "\"margin_coop_skilled\":0.65"})
    EXPECT_NE(json.find(key), std::string::npos) << key;
  EXPECT_EQ(json.back(), '}');
}

TEST(LevelSummaryTest, FoggedAndClearGamesAreReportedApart) {
  LevelSummary summary = LevelSummary::of(LevelTable::builtIn(), 30);
  // Skilled, basic: 3 of 4 clear games won, 1 of 4 under fog.
  for (int i = 0; i < 8; ++i) summary.add(1, i % 4 < (i < 4 ? 3 : 1), 1.0, i >= 4);
  const std::string json = summary.toJson();
  for (const char* key : {"\"win_basic_skilled\":0.50,", "\"win_clear_basic_skilled\":0.75,",
                          "\"ci_clear_basic_skilled\":[0.301,0.954]",
                          "\"win_fog_basic_skilled\":0.25,", "\"ci_fog_basic_skilled\":[0.046,0.699]",
                          "\"fog_share_basic_skilled\":0.50",
                          "\"win_fog_basic_casual\":0.00,\"ci_fog_basic_casual\":[0.000,1.000]",
                          "\"fog_share_basic_casual\":0.00"})
    EXPECT_NE(json.find(key), std::string::npos) << key << " in " << json;
}

TEST(LevelSummaryTest, RowLinesUpUnderTheHeader) {
  LevelSummary summary = LevelSummary::of(LevelTable::builtIn(), 74);
  summary.results = {played(0, 2), played(0, 2), played(1, 2), played(2, 2), played(2, 2)};
  EXPECT_EQ(summary.toRow(),
            "  74   3     5    24  13680  14400   1.05   0.00   0.00   0.50   1.00   1.00    0.55");
  EXPECT_EQ(summary.toRow().size(), LevelSummary::tableHeader().size());
}

TEST(WinStatisticsTest, WilsonIntervalsOfAHundredGames) {
  const struct {
    int wins;
    double low, high;
  } cases[] = {
      {0, 0.0, 0.0370},  // no win still leaves a few percent possible
      {50, 0.4038, 0.5962},
      {100, 0.9630, 1.0},
  };
  for (const auto& c : cases) {
    const WinStatistics::Interval interval = WinStatistics::wilson(c.wins, 100);
    EXPECT_NEAR(interval.low, c.low, 5e-4) << c.wins;
    EXPECT_NEAR(interval.high, c.high, 5e-4) << c.wins;
  }
  EXPECT_DOUBLE_EQ(WinStatistics::wilson(0, 0).high, 1.0) << "no games say nothing";
}

TEST(WinStatisticsTest, MedianMarginOfOddAndEvenCounts) {
  WinStatistics result;
  EXPECT_EQ(result.medianMargin(), 0.0);
  for (double margin : {2.0, 0.5, 1.0}) result.add(margin >= 1.0, margin);
  EXPECT_DOUBLE_EQ(result.medianMargin(), 1.0);
  EXPECT_DOUBLE_EQ(result.winRate(), 2.0 / 3.0);
  result.add(false, 0.2);
  EXPECT_DOUBLE_EQ(result.medianMargin(), 0.75);
}

}  // namespace
