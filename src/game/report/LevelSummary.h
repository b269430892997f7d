// One level slot as the levels report shows it: its layout, target, the money lying on its
// field and the bot's win rates.
#pragma once

#include <array>
#include <string>

class LevelTable;

struct LevelSummary {
  // The three bot set-ups of the report, in their column order.
  static constexpr int kSetups = 3;
  static constexpr std::array<const char*, kSetups> kSetupNames = {"win_basic", "win_best",
                                                                   "win_coop"};

  int slot = 0;
  int map = 0;
  int level = 0;
  int target = 0;
  int fieldValue = 0;
  std::array<double, kSetups> winRate{};
  const LevelTable* table = nullptr;

  // The slot's layout and target from `table`, which must outlive the summary; rates are 0.
  static LevelSummary of(const LevelTable& table, int slot);
  // What a hook can bring in from the field: every item's table value, lucky bags at their
  // least and explosives and baffles at nothing.
  static int fieldValueOf(const LevelTable& table, int slot);

  // One JSON object: slot, map, level, count, codes, positions, target, field_value, the rates.
  std::string toJson() const;
  // One row of the table, under tableHeader().
  std::string toRow() const;
  static std::string tableHeader();
};
