// A slot as the levels report shows it: the money on its field, its JSON object and its row.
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
  EXPECT_EQ(LevelSummary::fieldValueOf(LevelTable::builtIn(), 29), 25 + 10 + 100 + 50 + 50 +
                                                                       50 + 300 + 300 + 10);
}

TEST(LevelSummaryTest, JsonCarriesTheLayoutTargetValueAndRates) {
  LevelSummary summary = LevelSummary::of(LevelTable::builtIn(), 0);
  summary.winRate = {0.85, 1.0, 0.5};
  EXPECT_EQ(summary.toJson(),
            "{\"slot\":0,\"map\":0,\"level\":0,\"count\":9,"
            "\"codes\":[1,4,22,23,24,25,27,102,104],"
            "\"positions\":[[640,189],[135,192],[667,383],[836,132],[322,356],[497,301],"
            "[115,447],[861,345],[365,113]],"
            "\"target\":741,\"field_value\":1235,"
            "\"win_basic\":0.85,\"win_best\":1.00,\"win_coop\":0.50}");
}

TEST(LevelSummaryTest, RowLinesUpUnderTheHeader) {
  LevelSummary summary = LevelSummary::of(LevelTable::builtIn(), 74);
  summary.winRate = {0.0, 1.0, 1.0};
  EXPECT_EQ(summary.toRow(), "  74   3     5    24  13680  14400   1.05   0.00   1.00   1.00");
  EXPECT_EQ(summary.toRow().size(), LevelSummary::tableHeader().size());
}

}  // namespace
