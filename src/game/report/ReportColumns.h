// The set-ups and players of the levels report, one column each. Basic: what a new player has
// (vehicle 0, no props). Best: the top vehicle (two claws that break baffles) and a stock of
// every prop. Co-operative: the same for two players.
#pragma once

#include <array>

struct ReportColumn {
  const char* setup;  // the set-up's name in the keys: "basic", "best", "coop"
  const char* mode;   // as "orevault simulate --mode" takes it
  int vehicle;
  int props;           // stock of each prop
  const char* player;  // the skill of the player model
};

inline constexpr std::array<ReportColumn, 5> kReportColumns = {{
    {"basic", "single", 0, 0, "casual"},
    {"basic", "single", 0, 0, "skilled"},
    {"basic", "single", 0, 0, "expert"},
    {"best", "single", 5, 4, "expert"},
    {"coop", "coop", 5, 4, "skilled"},
}};

// The keys reports have always carried, "win_<setup>", each the rate of one column.
struct PlainKey {
  const char* key;
  std::size_t column;
};
inline constexpr std::array<PlainKey, 3> kPlainKeys = {{
    {"win_basic", 1},
    {"win_best", 3},
    {"win_coop", 4},
}};

// The column whose median margin the table shows: a skilled player with a new player's kit.
inline constexpr std::size_t kMarginColumn = 1;
