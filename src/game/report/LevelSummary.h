// One level slot as the levels report shows it: its layout, target, the money lying on its
// field and, for each column of the report, the games' win rate and margin.
#pragma once

#include <array>
#include <string>

#include "game/report/ReportColumns.h"
#include "game/report/WinStatistics.h"

class LevelTable;

struct LevelSummary {
  int slot = 0;
  int map = 0;
  int level = 0;
  int target = 0;
  int fieldValue = 0;
  std::array<WinStatistics, kReportColumns.size()> results{};
  // The same games split by whether the level was played under fog.
  std::array<WinStatistics, kReportColumns.size()> clear{};
  std::array<WinStatistics, kReportColumns.size()> fogged{};
  const LevelTable* table = nullptr;

  // The slot's layout and target from `table`, which must outlive the summary; no games yet.
  static LevelSummary of(const LevelTable& table, int slot);
  // What a hook can bring in from the field: every item's table value, lucky bags at their
  // least and explosives and baffles at nothing.
  static int fieldValueOf(const LevelTable& table, int slot);

  // Counts one game of a column, over all games and under its weather.
  void add(std::size_t column, bool won, double margin, bool underFog);

  // One JSON object: slot, map, level, count, codes, positions, target, field_value, the plain
  // rates, then "win_", "ci_" and "margin_" of each column ("win_basic_skilled"), the same rate
  // and interval over clear and over fogged games ("win_clear_basic_skilled",
  // "ci_fog_basic_skilled") and the share of its games played under fog ("fog_share_basic_skilled").
  std::string toJson() const;
  // One row of the table, under tableHeader().
  std::string toRow() const;
  static std::string tableHeader();
};
